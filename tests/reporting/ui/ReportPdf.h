// Reading back the PDFs the report tests write: page count, text, and pages as PNG pictures.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace reporttest
{
int pdfPageCount(const QString& pdf);
// The text of one page (1-based), or of every page with page 0.
QString pdfText(const QString& pdf, int page = 0);
// The text of every page, in page order.
QStringList pdfPageTexts(const QString& pdf);
// Writes page (1-based) as prefix-N.png beside the prefix; the PNG's path, empty on failure.
QString pdfPageToPng(const QString& pdf, int page, const QString& prefix);
// The words of one page (1-based) with the height of their boxes, in points.
struct PdfWord
{
    QString text;
    double height = 0.0;
};
std::vector<PdfWord> pdfWords(const QString& pdf, int page);
// The folder where tests leave pictures to look at.
QString pictureFolder();
} // namespace reporttest
