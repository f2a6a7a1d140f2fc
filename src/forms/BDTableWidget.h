// The board attributes table with its model, filled from one board. The board is kept as its
// identifier and looked up again at every refresh, so a board that a command deleted or replaced is
// never read through a stale pointer.
#pragma once

#include "dataaccess/ItemIdentifier.h"
#include "model/ElementChangeSource.h"
#include "renderwindow/engine/SelectionManager.h"

#include <QWidget>

class BDItem;
class BDModel;
class BDTableView;
class CBoard;
class QVBoxLayout;

class BDTableWidget : public QWidget
{
    Q_OBJECT

  public:
    explicit BDTableWidget(QWidget* parent = nullptr);
    ~BDTableWidget() override;

    // Refills the rows from the board (nothing without one) and remembers its identifier and source.
    void fill(const CBoard* board, const ItemIdentifier& identifier, eElementChangeSource source);
    // Fills again from the board the remembered identifier names now; empties the table when it
    // names none.
    void refresh();
    void clear();

    BDTableView* view() const { return m_view; }
    BDModel* model() const { return m_model; }
    const ItemIdentifier& identifier() const { return m_identifier; }

  signals:
    void onSelectedItemChanged(BDItem* item, const ItemIdentifier& identifier, eElementChangeSource source);

  public slots:
    void onSelectionChanged(BDItem* current, BDItem* previous);
    void onSelectionChanged(const SelectionManager::ActionData& data);

  private:
    void repaintRows();
    // Makes the row of the board's current face the view's current row again, without picking it: a
    // refill or a reset loses the current row, and a view that gets the focus without one makes its
    // first row (Edge1) current, so the next edit would land on the wrong face. With highlight the row
    // is also marked as a pick marks it (a refill makes new, unmarked rows).
    void keepCurrentFace(bool highlight);

    BDTableView* m_view;
    BDModel* m_model;
    QVBoxLayout* m_layout;
    ItemIdentifier m_identifier;
    eElementChangeSource m_source = eElementChangeSource::ecsNone;
    bool m_filled = false;
    bool m_keepingFace = false;
};
