// The material table: in database mode the editor of every stored material (rows of materials that
// stored projects use are partly locked); in selection mode the model's materials of some groups,
// read-only, those used and chosen last in the open project first.
#pragma once

#include "materialtables/TWTableWidget.h"

#include <QDateTime>
#include <QString>

#include <map>
#include <set>
#include <vector>

class IMaterial;
class QStandardItem;

class MaterialTableWidget : public TWTableWidget
{
    Q_OBJECT

  public:
    enum Column
    {
        ColGroup = 0,
        ColType = 1,
        ColName = 2,
        ColGrain = 3,
        ColTexture = 4,
        ColUsed = 5,
        ColTransparency = 6,
        ColSystem = 7,
        ColThickness = 8,
        ColWidth = 9,
        ColLength = 10,
        ColSaleUnit = 11,
        ColCost = 12,
        ColCurrency = 13,
        ColCostDate = 14,
        ColOnHand = 15,
        ColSupplier = 16,
        ColNotes = 17,
        ColChoiceTime = 18,
        ColumnCount = 19
    };
    enum Mode
    {
        ModeUnloaded = -1,
        ModeSelection = 0,
        ModeDatabase = 1
    };
    static constexpr int KeyRole = Qt::UserRole;

    explicit MaterialTableWidget(QWidget* parent = nullptr);

    // Database mode: every stored material, with the projects that use each.
    void loadMaterials();
    // Selection mode: the model's materials whose group code g has bit (1 << g) set in the mask.
    void collectUsedMaterials(int groupMask);
    void showMaterials(const std::vector<const IMaterial*>& materials);
    void setEditMode(int mode);
    int mode() const { return m_mode; }

    void addNewRow();
    void duplicateSelectedRow();
    void deleteSelectedRows();
    // Whether any selected row's material is used by a stored project.
    bool isSelectedMaterialUsed() const;
    bool isMaterialUsed(int id, bool currentProjectOnly) const;
    bool validate();
    // Writes the removed ids and every row in one transaction; false (database unchanged) on failure.
    bool saveChanges();
    const std::set<int>& removedIds() const { return m_removedIds; }

    int getSelectedMaterialId() const;
    void selectMaterial(int id);
    void scrollToSelection();
    // The row of the material chosen last in the open project; -1 when none was chosen.
    int lastChosenRow() const;
    // Scrolls to the selected row, or without one to the material chosen last.
    void showChosenRow();
    int rowOfMaterial(int id) const;

    // The order of every material list: group text ascending, then type text descending, then the
    // lower-case name descending.
    static bool listsBefore(const IMaterial& a, const IMaterial& b);
    // A length of a row: inch fractions for Imperial rows when the value is a whole number of 64ths,
    // else a decimal (a 10 mil veneer is 0.01, not a rounded 0).
    static QString lengthText(double value, bool imperial);
    static bool isWholeSixtyFourths(double value);

    void readRowRecord(int row, IMaterial& record) const;
    void writeRowRecord(int row, const IMaterial& record);

  public slots:
    void adjustTextureIconsWidth(int logicalIndex, int oldSize, int newSize);
    void adjustTextureIconsHeight(int logicalIndex, int oldSize, int newSize);
    void enableSorting();
    void sortByColumn(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void buildRow(int row, const IMaterial& record);
    void setCell(int row, int column, const QString& text, const QVariant& sortKey, int id);
    QVariant cellValue(int row, int column) const;
    QString cellText(int row, int column) const;
    QDateTime choiceTime(int id) const;
    int appendEmptyRow();
    static bool isLockedColumn(int column);
    // A cell of a material that stored projects use, fixed in database mode.
    bool isLockedCell(const QModelIndex& index) const;
    // Shows the locked cell's reason as a tool tip over it.
    void showLockReason(const QModelIndex& index);

    std::set<int> m_removedIds;
    std::map<int, QString> m_usageTexts;
    std::map<int, bool> m_usedInCurrentProject;
    bool m_busy = false;
    int m_mode = ModeUnloaded;
};
