// The views a picture report prints and how many of them share a page.
#pragma once

#include <QDomDocument>
#include <QDomElement>

class CReportViewSelection
{
  public:
    CReportViewSelection() = default;
    // Defaults, then what the "views" element holds.
    explicit CReportViewSelection(const QDomElement& element);
    // Sets the flags the element names (never clears one) and takes a valid grid.
    void read(const QDomElement& element);
    QDomElement write(QDomDocument& document) const;

    bool getFront() const { return m_front; }
    void setFront(bool on) { m_front = on; }
    bool getBack() const { return m_back; }
    void setBack(bool on) { m_back = on; }
    bool getTop() const { return m_top; }
    void setTop(bool on) { m_top = on; }
    bool getBottom() const { return m_bottom; }
    void setBottom(bool on) { m_bottom = on; }
    bool getLeft() const { return m_left; }
    void setLeft(bool on) { m_left = on; }
    bool getRight() const { return m_right; }
    void setRight(bool on) { m_right = on; }
    int getColumns() const { return m_columns; }
    void setColumns(int columns) { m_columns = columns; }
    int getRows() const { return m_rows; }
    void setRows(int rows) { m_rows = rows; }

  private:
    bool m_front = false;
    bool m_back = false;
    bool m_top = false;
    bool m_bottom = false;
    bool m_left = false;
    bool m_right = false;
    int m_columns = 1;
    int m_rows = 1;
};
