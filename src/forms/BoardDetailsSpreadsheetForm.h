// The panel of the board attributes table in the object-dependent spreadsheet dock: it fills the table
// from the current board and makes a picked edge or surface row the board's current face.
#pragma once

#include "forms/CAbstractForm.h"

class BDItem;
class BDTableWidget;
class ItemIdentifier;

class BoardDetailsSpreadsheetForm : public CAbstractForm
{
    Q_OBJECT

  public:
    explicit BoardDetailsSpreadsheetForm(QWidget* parent = nullptr);

    BDTableWidget* table() const { return m_table; }

    ICommand* createUpdateCommand() override { return nullptr; }
    void updateFromModel(IModel* model, eElementChangeSource source, ActionDetails* details) override;
    bool verifyInput() override { return true; }
    bool isRelevantChange(eElementChangeSource source) override;

  signals:
    void onMultipleSelectionChanged(bool multiple);

  public slots:
    void updateBoard();
    void onSelectedItemChanged(BDItem* item, const ItemIdentifier& identifier, eElementChangeSource source);

  private:
    BDTableWidget* m_table;
    bool m_bRefreshing = false;
};
