// Clone and Space: the step, the composite of clone commands and the dialog run.
#include "forms/CloneAndSpace.h"

#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CCloneObjectCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/IController.h"
#include "dataaccess/ItemIdentifier.h"
#include "forms/PanelHooks.h"
#include "forms/PanelSupport.h"
#include "geometryrules/BoardPlacement.h"
#include "helpers/showErrorList.h"
#include "model/ElementChangeSource.h"

#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CHardware.h"
#include "model/IModel.h"
#include <QWidget>

namespace
{
template <class T> const T* as(const IEntity& element)
{
    return dynamic_cast<const T*>(&element);
}

template <class T> bool containerLocation(const IEntity& element, double location[3])
{
    const T* item = as<T>(element);
    if (!item)
        return false;
    for (int i = 0; i < 3; ++i)
        location[i] = item->getLocation()[i];
    return true;
}

template <class T> bool containerSize(const IEntity& element, int axis, double& size)
{
    const T* item = as<T>(element);
    if (!item)
        return false;
    size = item->getDimensions()[axis];
    return true;
}

void parentOriginOf(const IEntity& element, double origin[3])
{
    origin[0] = origin[1] = origin[2] = 0.0;
    if (const auto* board = as<CBoard>(element))
        board->getParentOrigin(origin[0], origin[1], origin[2]);
    else if (const auto* door = as<CDoor>(element))
        door->getParentOrigin(origin[0], origin[1], origin[2]);
    else if (const auto* drawer = as<CDrawer>(element))
        drawer->getParentOrigin(origin[0], origin[1], origin[2]);
    else if (const auto* hardware = as<CHardware>(element))
        hardware->getParentOrigin(origin[0], origin[1], origin[2]);
}

bool fractionDisplayOf(const IEntity& element)
{
    if (const auto* board = as<CBoard>(element))
        return board->isDisplayImperial();
    if (const auto* assembly = as<CAssembly>(element))
        return assembly->getDisplayUnits();
    if (const auto* door = as<CDoor>(element))
        return door->getDisplayUnits();
    if (const auto* drawer = as<CDrawer>(element))
        return drawer->getDisplayUnits();
    if (const auto* hardware = as<CHardware>(element))
        return hardware->getDisplayUnits();
    return false;
}

std::string nameOf(const IEntity& element)
{
    if (const auto* board = as<CBoard>(element))
        return board->getName();
    if (const auto* assembly = as<CAssembly>(element))
        return assembly->getName();
    if (const auto* door = as<CDoor>(element))
        return door->getName();
    if (const auto* drawer = as<CDrawer>(element))
        return drawer->getName();
    if (const auto* hardware = as<CHardware>(element))
        return hardware->getName();
    return {};
}
} // namespace

bool cloneSourceLocation(const IEntity& element, double location[3])
{
    if (const auto* board = as<CBoard>(element))
    {
        double dimensions[3];
        board->getLocationAndDimensions(location, dimensions);
        return true;
    }
    return containerLocation<CAssembly>(element, location) || containerLocation<CDoor>(element, location) ||
           containerLocation<CDrawer>(element, location) || containerLocation<CHardware>(element, location);
}

double cloneSourceExtent(const IEntity& element, int axis)
{
    if (axis < 0 || axis > 2)
        return 0.0;
    if (const auto* board = as<CBoard>(element))
        return board->getRealDimension(axis);
    double size = 0.0;
    if (containerSize<CAssembly>(element, axis, size) || containerSize<CDoor>(element, axis, size) ||
        containerSize<CDrawer>(element, axis, size) || containerSize<CHardware>(element, axis, size))
        return size;
    return 0.0;
}

std::optional<EditingLevel> cloneTargetLevel(ItemKind itemKind)
{
    switch (itemKind)
    {
    case ItemKind::Assembly:
        return EditingLevel::Project;
    case ItemKind::HardwareInAssembly:
    case ItemKind::DoorInAssembly:
    case ItemKind::DrawerInAssembly:
        return EditingLevel::Assembly;
    case ItemKind::HardwareInDoor:
        return EditingLevel::Door;
    case ItemKind::HardwareInDrawer:
        return EditingLevel::Drawer;
    default:
        return std::nullopt;
    }
}

bool cloneAndSpace(const IEntity& element, const ItemIdentifier& identifier, ItemKind itemKind, int count,
                   double direction[3], double spacing, const double endPoint[3], QString name,
                   bool endPointOption, std::list<std::string>& messages)
{
    double location[3] = {0.0, 0.0, 0.0};
    cloneSourceLocation(element, location);
    double step = 0.0;
    if (endPointOption)
    {
        double v[3];
        helpers::vecSubtract3(endPoint, location, v);
        step = count > 0 ? helpers::vecLength3(v) / count : 0.0;
        for (int i = 0; i < 3; ++i)
            direction[i] = v[i];
    }
    else
    {
        step = spacing;
        if (direction[1] != 0.0)
            step += cloneSourceExtent(element, 1);
        else if (direction[2] != 0.0)
            step += cloneSourceExtent(element, 2);
        else if (direction[0] != 0.0)
            step += cloneSourceExtent(element, 0);
    }
    helpers::vecNormalise3(direction);

    auto* composite = new CNestedCommands;
    IController* controller = getController();
    const std::optional<EditingLevel> targetLevel = cloneTargetLevel(itemKind);
    if (targetLevel && controller->getModel()->getLevel() != *targetLevel)
        composite->addCommand(createChangeLevelCommand(*targetLevel));
    for (int i = 1; i <= count; ++i)
        composite->addCommand(createCloneObjectCommand(identifier, direction, name, i * step, i));
    return controller->executeCommand(composite, &messages);
}

bool runCloneAndSpace(QWidget* panel, const IEntity& element, const ItemIdentifier& identifier,
                      ItemKind itemKind)
{
    panelhooks::CloneDialogInput input;
    input.name = QString::fromStdString(nameOf(element));
    cloneSourceLocation(element, input.location);
    for (int axis = 0; axis < 3; ++axis)
        input.size[axis] = cloneSourceExtent(element, axis);
    parentOriginOf(element, input.parentOrigin);
    input.imperial = panelsupport::isImperial(getController()->getModel());
    input.fractions = fractionDisplayOf(element);

    panelhooks::CloneDialogResult result;
    if (!panelhooks::runCloneDialog(panel, input, result))
        return false;
    std::list<std::string> messages;
    const int count = std::max(1, result.count);
    if (cloneAndSpace(element, identifier, itemKind, count, result.direction, result.spacing, result.endPoint,
                      result.name, result.endPointSpacing, messages))
        return true;
    showErrorList(panel, messages);
    return false;
}
