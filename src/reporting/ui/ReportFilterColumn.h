// One column of a bound report as the wizard's filter builder sees it: its caption, its SQL type,
// every distinct value seen, and whether all of them read as numbers.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <set>

namespace reporting
{
class ReportFilterColumn
{
  public:
    ReportFilterColumn(const QString& caption, const QVariant& type) : m_caption(caption), m_type(type) {}

    void addValue(const QString& text);
    const QString& caption() const { return m_caption; }
    const std::set<QString>& values() const { return m_values; }
    bool isNumeric() const { return m_numeric; }
    // The values in text order, or as distinct integers in numeric order when they all are.
    QStringList valueList() const;

  private:
    QString m_caption;
    QVariant m_type;
    std::set<QString> m_values;
    bool m_numeric = true;
};
} // namespace reporting
