// The table of the materials of one material group, read from the database, with a picture of the
// selected material's texture beside it.
#pragma once

#include "codes/MaterialGroup.h"
#include "model/EntityCollection.h"

#include <QWidget>

class IMaterial;
class QLabel;
class QTableWidget;

class CSelectMaterialWidget : public QWidget
{
    Q_OBJECT

  public:
    // The columns, as flags of fillTable.
    enum Column
    {
        ColumnName = 1,
        ColumnThickness = 2,
        ColumnWidth = 4,
        ColumnLength = 8,
        ColumnNotes = 16,
    };

    explicit CSelectMaterialWidget(QWidget* parent = nullptr);
    ~CSelectMaterialWidget() override;

    // The group's materials in the order of every material list, in the flagged columns.
    void fillTable(eMaterialGroup materialGroup, int columns);
    // Null (0) when nothing is selected.
    IMaterial* getSelectedMaterial() const;
    int getSelectedMaterialId() const;
    // Selects the first row of the material; nothing when no row has it.
    void selectMaterial(int databaseId);

    QTableWidget* tableWidget() const { return m_table; }
    QLabel* labelPreview() const { return m_preview; }

  public slots:
    void onSelectionChanged();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    EntityCollection<IMaterial> m_materials;
    std::vector<IMaterial*> m_rows;
    QTableWidget* m_table;
    QLabel* m_preview;
};
