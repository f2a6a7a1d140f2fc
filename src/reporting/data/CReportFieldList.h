// The captions of the columns a stored configuration shows, in display order.
#pragma once

#include <QStringList>

class CReportFieldList
{
  public:
    CReportFieldList() = default;
    explicit CReportFieldList(const QStringList& captions) : m_captions(captions) {}
    QStringList getCaptions() const { return m_captions; }
    void setCaptions(const QStringList& captions) { m_captions = captions; }

  private:
    QStringList m_captions;
};
