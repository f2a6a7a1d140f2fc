// The hole spreadsheet panel: every hole of one board, edges first, kept in step with the hole and
// board announcements; selecting a row makes its hole current, and holes are edited, cloned with
// spacing or deleted from the table's menu.
#pragma once

#include "dataaccess/AttributeIdentifier.h"
#include "forms/CAbstractForm.h"

#include "spreadsheets/HSItem.h"
class HSModel;
class HSView;
class IEntity;

class HSForm : public CAbstractForm
{
    Q_OBJECT

  public:
    HSForm(QWidget* parent, eElementChangeSource currentSource);
    ~HSForm() override;

    ICommand* createUpdateCommand() override { return nullptr; }
    void updateFromModel(IModel* model, eElementChangeSource source, ActionDetails* details) override;
    bool verifyInput() override { return true; }
    bool isRelevantChange(eElementChangeSource source) override;

    void fillFromBoard(IEntity* board, bool force);
    // Removes every row and forgets the board.
    void clearTable();

    HSView* view() const { return m_view; }
    HSModel* holeModel() const { return m_model; }
    const ItemIdentifier& getBoardIdentifier() const { return m_boardIdentifier; }
    const AttributeIdentifier& getCurrentHole() const { return m_currentHole; }

  signals:
    // The hole set-up dialog is opened by its owner for the hole (with cloneAndSpace for cloning).
    void holeDialogRequested(const AttributeIdentifier& hole, bool cloneAndSpace);

  public slots:
    void onEditHole();
    void onCloneAndSpaceHole();
    void onDeleteHole();
    void clearViewSelection();
    void onSelectionChanged(HSItem* current, HSItem* previous);
    void setCurrentSource(eElementChangeSource source) { m_currentSource = source; }

  protected:
    void hideEvent(QHideEvent* event) override;

  private:
    void addHoleRow(const AttributeIdentifier& identifier);
    const AttributeIdentifier* currentRowHole() const;

    bool m_updating = false;
    eElementChangeSource m_currentSource;
    ItemIdentifier m_boardIdentifier;
    HSView* m_view;
    HSModel* m_model;
    AttributeIdentifier m_currentHole;
};
