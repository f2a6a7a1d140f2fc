// The model of the hole spreadsheet: one row per hole with its name, depth, diameter or width and
// height, position on its face, units, face and notes; illegal holes on a yellow background.
#pragma once

#include "dataaccess/AttributeIdentifier.h"

#include <QStandardItemModel>

class HSItem;
class IHole;
class IHSItem;

class HSModel : public QStandardItemModel
{
    Q_OBJECT

  public:
    enum eColumn
    {
        NameColumn = 0,
        DepthColumn = 1,
        DiameterColumn = 2,
        BColumn = 3,
        WidthColumn = 4,
        AColumn = 5,
        HeightColumn = 6,
        UnitsColumn = 7,
        FaceColumn = 8,
        NotesColumn = 9
    };

    HSModel();
    ~HSModel() override;

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    HSItem* addHole(const AttributeIdentifier& identifier, const IHole& hole);
    void updateHole(const AttributeIdentifier& identifier, const IHole& hole);
    void removeHole(const AttributeIdentifier& identifier);
    // Colours the rows of illegal holes yellow: at once, or once when the run of announcements it is
    // called in ends (each check builds the board with all its holes).
    void markIllegalHoles();
    IHSItem* itemAt(const QModelIndex& index) const;
    HSItem* rowAt(int row) const;

  private:
    void markRows();
    void setTexts(HSItem& row, const AttributeIdentifier& identifier, const IHole& hole);
};
