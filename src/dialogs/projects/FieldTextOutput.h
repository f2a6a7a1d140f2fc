// Address texts of a form copied to the clipboard or printed as a small HTML document.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Each text followed by a line feed.
QString fieldTextsAsLines(const QStringList& texts);
// One single-cell table per text, escaped, each followed by a line break.
QString fieldTextsAsHtml(const QStringList& texts);
// Clears the clipboard and gives it the lines.
void copyFieldTexts(const QStringList& texts);
// The "Print Document" dialog (print to file offered); prints the HTML document when accepted.
void printFieldTexts(QWidget* parent, const QStringList& texts);
