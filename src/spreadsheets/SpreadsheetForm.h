// The project spreadsheet panel: part of the open project as rows (the whole tree, the current
// level's children, or one kind of the current element's children), kept in step with ModelChanged,
// with cell edits applied as update commands and row actions as one undoable step each.
#pragma once

#include "dataaccess/ItemIdentifier.h"
#include "forms/CAbstractForm.h"
#include "spreadsheets/ISHView.h"
#include "spreadsheets/SHItem.h"

#include <QColor>
#include <QList>

#include <vector>

class CBoard;
class QLabel;
class CNestedCommands;
class IEntity;
class ICommand;
class ISHItem;
class SHItem;
class SHModel;

class SpreadsheetForm : public CAbstractForm
{
    Q_OBJECT

  public:
    SpreadsheetForm(QWidget* parent, int mode);
    ~SpreadsheetForm() override;

    ICommand* createUpdateCommand() override;
    bool verifyInput() override;
    void updateFromModel(IModel* model, eElementChangeSource source, ActionDetails* details) override;
    bool isRelevantChange(eElementChangeSource source) override;
    void showErrors(std::list<std::string>& messages) override;
    void clearErrors() override;
    bool clearsStateOnUpdate(eElementChangeSource source, ActionDetails* details) override;
    using CAbstractForm::onBlinking;
    void onBlinking(bool state) override;

    void refreshView();
    void clearRows();
    void setContentKind(ItemKind kind) { m_contentKind = kind; }
    // Lists the current assembly's items of the content kind (the object-dependent spreadsheet); with
    // always false only when another assembly became current or nothing is listed.
    void showAssemblyContent(bool always);
    ItemKind getContentKind() const { return m_contentKind; }
    void setBusy(bool busy);
    bool isBusy() const { return m_busy; }
    void changeLevelForRows(const std::vector<SHItem*>& rows);
    void applyRowOrigin(SHItem* row);

    SHModel* model() const { return m_model; }
    ISHView* view() const { return m_view; }
    QWidget* viewWidget() const;
    SHItem* getCurrentRow() const { return m_currentRow; }
    SHItem* getErrorRow() const { return m_errorRow; }
    // The line above the rows that says why the last edit was refused; hidden while none is held.
    QLabel* refusalMessage() const { return m_refusal; }
    const ItemIdentifier& getShownObject() const { return m_shownObject; }
    // The distinct rows of the view's selected indexes, in selection order.
    std::vector<SHItem*> selectedRows() const;

    static bool isWidthAxisConsistent(const SHItem& row);
    static bool isHeightAxisConsistent(const SHItem& row);
    static bool isDepthAxisConsistent(const SHItem& row);

  signals:
    void EnteredNotVerifiedState(std::list<std::string>& messages);
    void LeftNotVerifiedState();

  public slots:
    // The rows the user picked in the view become the project's picked items.
    void onViewPicked(QList<ItemIdentifier> identifiers);
    void onViewDeselectedAll();
    // Draws the project's selection: its picked rows selected, the current item's row current.
    void showSelection();
    void SelectedItemChanged(ISHItem* selected, ISHItem* deselected);
    void onDeleteItems(std::vector<SHItem*> rows);
    void onCloneItems(std::vector<SHItem*> rows);
    void onCloneAndMirrorItems(std::vector<SHItem*> rows);
    void onAssemblyMergeItems(std::vector<SHItem*> rows);
    void onRotateItems(std::vector<SHItem*> rows, eRotationAngles angle);
    void onOrientationItems(std::vector<SHItem*> rows, ThicknessAxis orientation);
    void onShrinkStretchAssemblyItem(SHItem* row);
    void onHideItems(std::vector<SHItem*> rows);
    void onToggleItemsOrigin(std::vector<SHItem*> rows);
    void onUnHideItems(std::vector<SHItem*> rows);
    void onColorBoard(std::vector<SHItem*> rows, QColor colour);
    void dataChanged(ISHItem* topLeft, ISHItem* bottomRight);
    void checkCell(SHCell::eCellType type);
    void onAbsoluteCoordSysChanged(bool inProjectRelative);

  private:
    // Row building.
    // The row of the identifier, added (at the position given, else last) when the mode shows it.
    SHItem* ensureRow(const ItemIdentifier& identifier, int position = -1);
    bool showsRow(const ItemIdentifier& identifier) const;
    // Where a new row of the entity goes among the parent's rows: after the rows of the siblings
    // that come before it in the project, so that rows come back at their places.
    int insertPosition(QStandardItem* parent, const IEntity& entity) const;
    // Inside a run of announcements the rows of inserted elements are added together when it ends
    // (or before any other announcement), and the views are told once.
    void queueInsert(const ItemIdentifier& identifier, bool restored);
    void insertQueuedRows();
    void addAssemblySubtree(const ItemIdentifier& identifier, IEntity* assembly);
    void addHardwareSubtree(const ItemIdentifier& identifier, IEntity* hardware);
    void addDoorOrDrawerSubtree(const ItemIdentifier& identifier, IEntity* container);
    void fillContainerRow(const ItemIdentifier& identifier, IEntity* container);
    void fillBoardRow(const ItemIdentifier& identifier, CBoard* board = nullptr);
    void fillRowValues(SHItem* row, const double* location, const double* dimensions, bool imperial);
    void finishRow(SHItem* row);
    void fillElementRow(const ItemIdentifier& identifier, IEntity* entity);
    void addSubtree(const ItemIdentifier& identifier, IEntity* entity);
    void rebuildAll();
    void showObject(const ItemIdentifier* identifier, ItemKind childKind);
    void listChildren(IEntity* container, ItemKind childKind);

    // Announcement handling.
    void handleAction(IModel* model, eElementChangeSource source, ActionDetails* details);
    // An undone removal makes boards and hardware of drawers current from the assembly level.
    void insertRowFor(IModel* model, ItemKind kind, const ItemIdentifier& identifier, bool undoOfRemoval);
    void updateRowFor(IModel* model, const ItemIdentifier& identifier);
    void levelStep(IModel* model);
    void updateEnabledState(IModel* model, eElementChangeSource source, ActionDetails* details);

    // Selection.
    void makeRowCurrent(SHItem* row, ISHItem* deselected);
    void switchLevel(EditingLevel level);
    void removeRow(const ItemIdentifier& identifier);
    void runDirect(ICommand* command);
    bool takesViewPicks() const;

    // Cell edits.
    void markAxisCells(SHItem& row, int type, bool valid);
    void refreshAxisCells(SHItem& row, int type);
    bool isAxisConsistent(const SHItem& row, int type) const;
    ICommand* buildUpdateCommand(SHItem& row);
    // Row operations.
    bool warnIfEmpty(bool empty, const QString& title);
    void runRowCommand(CNestedCommands* nested, const std::vector<SHItem*>& rows, bool showRefusal);
    // Hides or shows the boards of the rows one update each; the refusals are shown together.
    void setRowsHidden(const std::vector<SHItem*>& rows, bool hidden);

    SHItem* m_errorRow = nullptr;
    QLabel* m_refusal = nullptr;
    // The messages of the last refused edit, and how many edits were refused.
    std::list<std::string> m_lastRefusal;
    int m_refusalCount = 0;
    bool m_updatingFromModel = false;
    bool m_showingSelection = false;
    // While the view hands its own pick to the project's selection, which it already shows.
    bool m_handingOver = false;
    SHModel* m_model;
    ISHView* m_view = nullptr;
    bool m_busy = false;
    bool m_nonValueEdit = false;
    SHItem* m_currentRow = nullptr;
    bool m_relativeCoordinates = false;
    ItemKind m_contentKind = ItemKind::None;
    ItemIdentifier m_shownObject;
    // The elements whose rows are to be added; restored: brought back by an undo of their removal.
    struct QueuedInsert
    {
        ItemIdentifier identifier;
        bool restored = false;
    };
    std::vector<QueuedInsert> m_queuedInserts;
};
