// PDF read-back through poppler's command-line tools.
#include "ReportPdf.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace reporttest
{
namespace
{
// Gives a tool's standard output decoded as UTF-8. A tool that cannot be started, or that runs
// past 60 seconds, gives a null string. The exit code is not looked at, so callers see a failure
// only as missing output.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}
} // namespace

int pdfPageCount(const QString& pdf)
{
    // pdfinfo prints a line such as "Pages:   3", from which 3 is captured. With no such line, as
    // when the tool did not run, the result is -1, which no real document can have.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run(QStringLiteral("pdfinfo"), {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString pdfText(const QString& pdf, int page)
{
    QStringList arguments{QStringLiteral("-layout")};
    // Page 3 becomes "-f 3 -l 3", the same first and last page; page 0 adds no range and so reads
    // the whole document.
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    // The dash as output name sends the text to standard output, where run() collects it.
    arguments << pdf << QStringLiteral("-");
    return run(QStringLiteral("pdftotext"), arguments);
}

QStringList pdfPageTexts(const QString& pdf)
{
    // pdftotext ends every page with a form feed.
    QStringList pages = pdfText(pdf).split(QLatin1Char('\f'));
    // "A\fB\f" splits into "A", "B" and an empty piece, which goes. Only one piece is removed, so
    // a blank last page still counts. Empty output also splits into one empty piece, so a failed
    // read gives an empty list.
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QString pdfPageToPng(const QString& pdf, int page, const QString& prefix)
{
    // With -singlefile pdftoppm adds no page digits of its own, only ".png", so the name built
    // below is the one written.
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-singlefile"),
         QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page), pdf,
         prefix + QLatin1Char('-') + QString::number(page)});
    const QString png = prefix + QLatin1Char('-') + QString::number(page) + QStringLiteral(".png");
    return QFileInfo::exists(png) ? png : QString();
}

std::vector<PdfWord> pdfWords(const QString& pdf, int page)
{
    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                                                           QStringLiteral("-l"), QString::number(page), pdf,
                                                           QStringLiteral("-")});
    // The text is taken as it stands in the HTML, so character entities are not decoded.
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<PdfWord> words;
    for (auto it = word.globalMatch(html); it.hasNext();)
    {
        const QRegularExpressionMatch match = it.next();
        // The height is yMax minus yMin: a box from 100.0 to 112.5 gives 12.5.
        words.push_back({match.captured(5), match.captured(4).toDouble() - match.captured(2).toDouble()});
    }
    return words;
}

QString pictureFolder()
{
    const QString folder = QDir::tempPath() + QStringLiteral("/tarnwick-report-pictures");
    // An existing folder is fine here, so repeated calls give the same path.
    QDir().mkpath(folder);
    return folder;
}
} // namespace reporttest
