// The pop-up list of one column's values: unchecking values and applying hides their rows through
// an undoable filter command.
#pragma once

#include <QEventLoop>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QListWidget;
class QListWidgetItem;
class SHFilter;
class SHModel;

class SHFilterWidget : public QWidget
{
    Q_OBJECT

  public:
    enum eResult
    {
        Open = 0,
        Applied = 1,
        Cancelled = 2
    };
    // List item types of the entries.
    static constexpr int SelectAllType = 0;
    static constexpr int LabelType = 1101;
    static constexpr int ValueType = 1102;

    SHFilterWidget(SHFilter* filter, QWidget* parent, Qt::WindowFlags flags, SHModel* model);

    void setFilter(SHFilter* filter) { m_filter = filter; }
    void setValues(const QStringList& values) { m_values = values; }
    // Shows the list and waits (in a local event loop) until it is applied or cancelled.
    int runPopup();
    QListWidget* list() const { return m_list; }
    int result() const { return m_result; }

  public slots:
    void onApplyFilterClicked();
    void onCancelFilterClicked();
    void onItemChanged(QListWidgetItem* item);

  protected:
    bool event(QEvent* event) override;

  private:
    void rebuildList();
    void finish(int result);

    QListWidget* m_list;
    int m_result = Open;
    SHFilter* m_filter;
    SHModel* m_model;
    QStringList m_values;
    QPointer<QEventLoop> m_loop;
    bool m_rebuilding = false;
};
