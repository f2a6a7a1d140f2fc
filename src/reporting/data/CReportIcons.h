// The pictures the report dialogs share (sort directions, delete, check mark) and two fixed layout
// values: the number of order-by rows of the report wizard and the page margins of every report.
#pragma once

#include <QIcon>

#include <memory>

class CReportIcons
{
  public:
    // The one set, made and loaded on the first call; never freed.
    static CReportIcons* getInstance();

    QIcon getAscendingIcon() const { return *m_ascending; }
    QIcon getDescendingIcon() const { return *m_descending; }
    QIcon getDeleteIcon() const { return *m_delete; }
    QIcon getCheckmarkIcon() const { return *m_checkmark; }
    int getSortingRowCount() const { return 4; }
    // In device pixels, for QPrinter::setPageMargins in the order left, top, right, bottom.
    void getPageMargins(int& left, int& top, int& right, int& bottom) const;

  private:
    CReportIcons();

    std::unique_ptr<QIcon> m_ascending;
    std::unique_ptr<QIcon> m_descending;
    std::unique_ptr<QIcon> m_delete;
    std::unique_ptr<QIcon> m_checkmark;
};
