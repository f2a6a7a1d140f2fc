// Two small helpers of the drawing lists and the material tables.
#pragma once

#include <QStringList>
#include <QVariant>

#include <string>

class QTableWidget;

// A read-only, selectable cell showing the text, with the data kept in it.
void setTableText(QTableWidget* table, int row, int column, const std::string& text, const QVariant& data);
// True when an element equals the text exactly (case-sensitive).
bool containsString(const QStringList& list, const QString& text);
