// The editing-level selector: the thirteen editing levels as a tree, the current one marked with a
// green arrow, the levels that cannot be entered for the current element greyed out. Picking a row
// changes the level through one level-change command.
#pragma once

#include "forms/CAbstractForm.h"
#include "model/EditingLevel.h"

#include <map>

class QTreeWidget;
class QTreeWidgetItem;

class HierarchicalLevelsForm : public CAbstractForm
{
    Q_OBJECT

  public:
    explicit HierarchicalLevelsForm(QWidget* parent = nullptr);

    // The row of a level; null for a number without a row.
    QTreeWidgetItem* itemForLevel(EditingLevel level) const;
    QTreeWidget* tree() const { return m_tree; }
    EditingLevel level() const { return m_nLevel; }

    ICommand* createUpdateCommand() override;
    void updateFromModel(IModel* model, eElementChangeSource source, ActionDetails* details) override;
    bool verifyInput() override { return true; }
    bool isRelevantChange(eElementChangeSource) override { return true; }

  public slots:
    void onCurrentItemChanged(QTreeWidgetItem* p_pCurrent, QTreeWidgetItem* p_pPrevious);

  private:
    void updateRowStates(IModel* model);
    void setRow(EditingLevel level, bool enabled, bool expand);
    bool isRowEnabled(EditingLevel level) const;

    QTreeWidget* m_tree = nullptr;
    EditingLevel m_nLevel = EditingLevel::Project;
    std::map<QTreeWidgetItem*, EditingLevel> m_itemToLevel;
    std::map<EditingLevel, QTreeWidgetItem*> m_levelToItem;
    QTreeWidgetItem* m_pPicked = nullptr;
};
