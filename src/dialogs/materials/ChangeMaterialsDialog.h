// The "Change Materials " dialog: the open project's boards grouped by container and material, one
// row per group and material, where a new texture, name and price are planned row by row or for all
// rows through the bulk row; OK turns the changed rows into the change-materials plan.
#pragma once

#include "help/CHelpDialog.h"
#include "model/MaterialReplacementList.h"

#include <QDialog>

#include <map>
#include <string>
#include <utility>
#include <vector>

class CBoardMixinCollection;
class CHardwareMixinCollection;
class IBoard;
class IMaterial;
class QCheckBox;
class QComboBox;
class QListWidget;
class QListWidgetItem;
class QTableWidget;

class ChangeMaterialsDialog : public QDialog
{
    Q_OBJECT

  public:
    enum Column
    {
        ColName = 0,
        ColType = 1,
        ColBoards = 2,
        ColOldMaterial = 3,
        ColNewMaterial = 4,
        ColNewName = 5,
        ColPrice = 6,
        ColumnCount = 7
    };
    // The boards of one group per material, in the order the materials were met.
    using BoardGroupMap = std::vector<std::pair<IMaterial*, std::vector<IBoard*>>>;

    explicit ChangeMaterialsDialog(QWidget* parent = nullptr);

    QTableWidget* table() const { return m_table; }
    QListWidget* groupList() const { return m_list; }
    QCheckBox* projectMode() const { return m_checkProject; }
    const std::map<std::string, BoardGroupMap>& groups() const { return m_groups; }
    // The texture box of a row.
    QComboBox* textureBox(int row) const;
    // The plan of the last apply.
    const MaterialReplacementList& lastPlan() const { return m_lastPlan; }

    // "_1" appended, or the last decimal digit d replaced by d + 1.
    static QString bumpName(const QString& name);

  public slots:
    void OnApplyMaterialChanges();
    void OnChangeAssembly(QListWidgetItem* item = nullptr);
    void OnShowBoards();
    void AddBulkRow();
    void OnToggleProjectMode(int state);
    void OnCellChanged(int row, int column);
    void OnBulkTextureChanged(int index);

  private:
    void collectMaterials();
    void collectHardwareGroups(const std::string& prefix, CHardwareMixinCollection& hardware);
    void addGroup(const std::string& name, BoardGroupMap group);
    BoardGroupMap groupBoardsByMaterial(CBoardMixinCollection& boards) const;
    void fillAllGroups();
    void fillMaterialsTable(const std::string& name, bool clear);
    QComboBox* makeTextureBox(bool bulk, int row);

    QCheckBox* m_checkProject;
    QListWidget* m_list;
    QTableWidget* m_table;
    std::map<std::string, BoardGroupMap> m_groups;
    std::vector<std::string> m_shownGroups;
    MaterialReplacementList m_lastPlan;
};
