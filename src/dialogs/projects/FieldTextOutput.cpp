// Copy and print of address fields.
#include "FieldTextOutput.h"

#include <QApplication>
#include <QClipboard>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

QString fieldTextsAsLines(const QStringList& texts)
{
    QString lines;
    for (const QString& text : texts)
        lines += text + QLatin1Char('\n');
    return lines;
}

QString fieldTextsAsHtml(const QStringList& texts)
{
    QString html;
    for (const QString& text : texts)
        html += QStringLiteral("<table width=\"100%\" border=0 cellspacing=0>\n<tr><td>") +
                text.toHtmlEscaped() + QStringLiteral("\n</td></tr></table><br>\n");
    return html;
}

void copyFieldTexts(const QStringList& texts)
{
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear(QClipboard::Clipboard);
    clipboard->setText(fieldTextsAsLines(texts), QClipboard::Clipboard);
}

void printFieldTexts(QWidget* parent, const QStringList& texts)
{
    const QString html = fieldTextsAsHtml(texts);
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setWindowTitle(QObject::tr("Print Document"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    QTextDocument document;
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    document.setPageSize(QSizeF(page.width(), page.height()));
    document.adjustSize();
    document.setHtml(html);
    document.print(&printer);
}
