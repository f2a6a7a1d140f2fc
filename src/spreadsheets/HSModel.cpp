// The hole spreadsheet model.
#include "spreadsheets/HSModel.h"

#include "codes/Units.h"
#include "commands/IController.h"
#include "dataaccess/IHole.h"
#include "helpers/HolePositions.h"
#include "lengthinputs/LengthFormat.h"
#include "model/CBoard.h"
#include "model/CEdge.h"
#include "model/IModel.h"
#include "platform/DeferredUpdates.h"
#include "renderwindow/views/ViewTypeInfo.h"
#include "spreadsheets/HSItem.h"
#include "spreadsheets/HolePlacement.h"
#include "spreadsheets/SHKinds.h"

#include <vector>

namespace
{
QString number(double value)
{
    return QString::number(value, 'g', 6);
}

// The side of the board the hole's face looks to, with " Edge" or " Surface".
QString faceName(const AttributeIdentifier& identifier, IModel* model)
{
    const ItemIdentifier boardIdentifier = ItemIdentifier::fromItemPart(identifier);
    auto* board = model ? dynamic_cast<CBoard*>(model->getEntityFromId(&boardIdentifier)) : nullptr;
    if (!board)
        return QString();
    const ThicknessAxis orientation = board->thicknessAxis();
    const size_t faceIndex = static_cast<size_t>(std::max(0, identifier.itemLevelCount));
    const int faceKey = faceIndex < identifier.path.size() ? identifier.path[faceIndex] : -1;
    if (identifier.attributeKind == ItemKind::HoleInEdge)
    {
        const FaceIdentifier faceIdentifier = FaceIdentifier::fromFacePart(identifier);
        auto* edge = dynamic_cast<CEdge*>(model->getEntityFromId(&faceIdentifier));
        const Ogre::Vector2 direction = edge ? edge->getVector() : Ogre::Vector2(1, 0);
        return QObject::tr(viewTypeForDirection(orientation, direction).first.c_str()) + QObject::tr(" Edge");
    }
    return QObject::tr(viewTypeForOrientation(orientation, faceKey).first.c_str()) + QObject::tr(" Surface");
}
} // namespace

HSModel::HSModel() : QStandardItemModel(nullptr)
{
    setHorizontalHeaderLabels({tr("Name"), tr("Depth"), tr("Diameter"), tr("B"), tr("Width"), tr("A"),
                               tr("Height"), tr("Units"), QStringLiteral("Surface/Edge"),
                               QStringLiteral("Notes")});
}

HSModel::~HSModel()
{
    platform::DeferredUpdates::forget(this);
}

QVariant HSModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::ToolTipRole && orientation == Qt::Horizontal)
    {
        switch (section)
        {
        case DepthColumn:
            return tr("Depth means the distance the hole is cut into the material");
        case DiameterColumn:
            return tr("For round holes - diameter");
        case BColumn:
            return tr("Distance from left");
        case WidthColumn:
            return tr("Width of hole");
        case AColumn:
            return tr("Distance from bottom of board");
        case HeightColumn:
            return tr("Height of hole");
        default:
            return QVariant();
        }
    }
    return QStandardItemModel::headerData(section, orientation, role);
}

HSItem* HSModel::addHole(const AttributeIdentifier& identifier, const IHole& hole)
{
    auto* row = new HSItem(invisibleRootItem(), identifier);
    setTexts(*row, identifier, hole);
    markIllegalHoles();
    return row;
}

void HSModel::setTexts(HSItem& row, const AttributeIdentifier& identifier, const IHole& hole)
{
    IModel* model = getController()->getModel();
    double a = 0.0, b = 0.0, width = 0.0, height = 0.0, depth = 0.0;
    helpers::computeHolePosition(identifier, hole, a, b, width, height, depth, model);
    row.setText(toQString(hole.getName()));
    row.getCell(AColumn)->setText(number(a));
    row.getCell(BColumn)->setText(number(b));
    row.getCell(UnitsColumn)->setText(units::isImperial(hole.unitSystem()) ? tr("Imperial") : tr("Metric"));
    row.getCell(FaceColumn)->setText(faceName(identifier, model));
    if (hole.isRound())
    {
        row.getCell(DiameterColumn)->setText(number(hole.getDiameter()));
        row.getCell(DepthColumn)->setText(number(hole.getDepth()));
        row.getCell(WidthColumn)->setText(QString());
        row.getCell(HeightColumn)->setText(QString());
    }
    else
    {
        row.getCell(HeightColumn)->setText(number(height));
        row.getCell(WidthColumn)->setText(number(width));
        row.getCell(DepthColumn)->setText(number(depth));
        row.getCell(DiameterColumn)->setText(QString());
    }
    row.getCell(NotesColumn)->setText(toQString(hole.getNotes()));
}

void HSModel::updateHole(const AttributeIdentifier& identifier, const IHole& hole)
{
    for (int i = 0; i < rowCount(); ++i)
        if (HSItem* row = rowAt(i); row && row->getHole() == identifier)
        {
            setTexts(*row, identifier, hole);
            markIllegalHoles();
            return;
        }
    addHole(identifier, hole);
}

void HSModel::removeHole(const AttributeIdentifier& identifier)
{
    for (int i = 0; i < rowCount(); ++i)
        if (HSItem* row = rowAt(i); row && row->getHole() == identifier)
        {
            removeRow(i);
            break;
        }
    markIllegalHoles();
}

void HSModel::markIllegalHoles()
{
    platform::DeferredUpdates::run(this, [this] { markRows(); });
}

void HSModel::markRows()
{
    std::vector<HSItem*> rows;
    std::vector<AttributeIdentifier> holes;
    for (int i = 0; i < rowCount(); ++i)
        if (HSItem* row = rowAt(i))
        {
            rows.push_back(row);
            holes.push_back(row->getHole());
        }
    const std::vector<bool> legal = areHolePlacementsLegal(holes);
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const QBrush brush(legal[i] ? Qt::transparent : Qt::yellow, Qt::SolidPattern);
        for (QStandardItem* item : rows[i]->rowItems())
            item->setBackground(brush);
    }
}

IHSItem* HSModel::itemAt(const QModelIndex& index) const
{
    return index.isValid() ? dynamic_cast<IHSItem*>(itemFromIndex(index)) : nullptr;
}

HSItem* HSModel::rowAt(int row) const
{
    return dynamic_cast<HSItem*>(item(row, 0));
}
