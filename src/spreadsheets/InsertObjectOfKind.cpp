// Inserts from the spreadsheets.
#include "spreadsheets/InsertObjectOfKind.h"

#include "commands/CInsertObjectCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/IController.h"
#include "forms/PanelHooks.h"
#include "helpers/showErrorList.h"
#include "model/CBoard.h"
#include "model/CControlPoint.h"
#include "spreadsheets/SHKinds.h"

#include <QWidget>

namespace
{
bool runInsert(ItemKind kind, std::list<std::string>& messages, QWidget* parent)
{
    if (getController()->executeCommand(createInsertStandardCommands(kind, std::string(), nullptr),
                                        &messages))
        return true;
    showErrorList(parent, messages);
    return false;
}
} // namespace

template <ItemKind Kind> bool insertObjectOfKind(std::list<std::string>& messages, QWidget* parent)
{
    return runInsert(Kind, messages, parent);
}

template bool insertObjectOfKind<ItemKind::Assembly>(std::list<std::string>&, QWidget*);
template bool insertObjectOfKind<ItemKind::HardwareInAssembly>(std::list<std::string>&, QWidget*);
template bool insertObjectOfKind<ItemKind::DoorInAssembly>(std::list<std::string>&, QWidget*);
template bool insertObjectOfKind<ItemKind::DrawerInAssembly>(std::list<std::string>&, QWidget*);
template bool insertObjectOfKind<ItemKind::HardwareInDoor>(std::list<std::string>&, QWidget*);
template bool insertObjectOfKind<ItemKind::HardwareInDrawer>(std::list<std::string>&, QWidget*);

bool insertBoardOfKind(std::list<std::string>& messages, ItemKind kind, QWidget* parent)
{
    if (!isBoardKind(kind))
        return false;
    if (!panelhooks::hasOrientationDialog())
        return runInsert(kind, messages, parent);
    // The new board's orientation, material, sizes and name are chosen first; a refused insert
    // shows why and asks again with the values entered.
    panelhooks::OrientationDialogEntries entries;
    entries.orientation = 0;
    entries.materialId = -1;
    for (;;)
    {
        if (!panelhooks::runOrientationDialog(parent, entries))
            return false;
        CBoard board;
        board.setName(entries.name);
        board.setThicknessDirection(entries.orientation);
        board.setGrainDirection(entries.grainDirection);
        board.setMaterialId(entries.materialId);
        board.setDimensions(entries.dimensions);
        // The outline: the rectangle of the face the dialog sized.
        int xAxis = 1, yAxis = 2;
        CBoard::getOutlineAxes(board.thicknessAxis(), xAxis, yAxis);
        const double a = entries.dimensions[xAxis], b = entries.dimensions[yAxis];
        const double corners[4][2] = {{0.0, 0.0}, {a, 0.0}, {a, b}, {0.0, b}};
        const std::vector<CControlPoint*> points = board.getControlPoints();
        for (std::size_t i = 0; i < points.size() && i < 4; ++i)
        {
            points[i]->setX(corners[i][0]);
            points[i]->setY(corners[i][1]);
        }
        if (getController()->executeCommand(createInsertStandardCommands(kind, entries.name, &board), &messages))
            return true;
        showErrorList(parent, messages);
        messages.clear();
    }
}

bool insertItemOfKind(ItemKind kind, QWidget* parent)
{
    std::list<std::string> messages;
    switch (kind)
    {
    case ItemKind::Assembly:
        return insertObjectOfKind<ItemKind::Assembly>(messages, parent);
    case ItemKind::HardwareInAssembly:
        return insertObjectOfKind<ItemKind::HardwareInAssembly>(messages, parent);
    case ItemKind::DoorInAssembly:
        return insertObjectOfKind<ItemKind::DoorInAssembly>(messages, parent);
    case ItemKind::DrawerInAssembly:
        return insertObjectOfKind<ItemKind::DrawerInAssembly>(messages, parent);
    case ItemKind::HardwareInDoor:
        return insertObjectOfKind<ItemKind::HardwareInDoor>(messages, parent);
    case ItemKind::HardwareInDrawer:
        return insertObjectOfKind<ItemKind::HardwareInDrawer>(messages, parent);
    default:
        return insertBoardOfKind(messages, kind, parent);
    }
}
