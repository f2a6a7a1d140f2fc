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

#include "lengthinputs/LengthFormat.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CHardware.h"
#include "model/CProject.h"
#include "model/IModel.h"
#include <QStringList>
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

// The box a copy must stay in: the project's size for an assembly, else the dimensions of the door,
// drawer, assembly or hardware item that holds the element; the word names that parent.
bool parentLimit(const ItemIdentifier& identifier, const double*& limit, const char*& word)
{
    IModel* model = getController()->getModel();
    if (identifier.itemKind == ItemKind::Assembly)
    {
        const CProject* project = model->getProject();
        limit = project ? project->getSize() : nullptr;
        word = "the project";
        return limit != nullptr;
    }
    ItemIdentifier parentId = ItemIdentifier::fromItemPart(identifier);
    parentId.moveToParent();
    const IEntity* parent = model->getEntityFromId(&parentId);
    limit = nullptr;
    if (!parent)
        return false;
    if (const auto* assembly = as<CAssembly>(*parent))
    {
        limit = assembly->getDimensions();
        word = "the assembly";
    }
    else if (const auto* door = as<CDoor>(*parent))
    {
        limit = door->getDimensions();
        word = "the door";
    }
    else if (const auto* drawer = as<CDrawer>(*parent))
    {
        limit = drawer->getDimensions();
        word = "the drawer";
    }
    else if (const auto* hardware = as<CHardware>(*parent))
    {
        limit = hardware->getDimensions();
        word = "the hardware item";
    }
    return limit != nullptr;
}

// After a refusal: the first copy whose box leaves its parent, where it would have stood and what the
// parent spans on each axis it leaves. Empty when every copy lies inside (a refusal for another reason).
std::string outsideMessage(const IEntity& element, const ItemIdentifier& identifier, int count,
                           const double direction[3], double step, const QString& name)
{
    const double* limit = nullptr;
    const char* word = "";
    if (!parentLimit(identifier, limit, word))
        return {};
    static const char* const axisNames[3] = {"Bottom", "Left", "Front"};
    const bool imperial = panelsupport::isImperial(getController()->getModel());
    double location[3] = {0.0, 0.0, 0.0};
    cloneSourceLocation(element, location);
    for (int i = 1; i <= count; ++i)
    {
        QStringList outside;
        for (int axis = 0; axis < 3; ++axis)
        {
            const double from = location[axis] + i * step * direction[axis];
            const double to = from + cloneSourceExtent(element, axis);
            constexpr double tolerance = 1e-6;
            if (from >= -tolerance && to <= limit[axis] + tolerance)
                continue;
            outside << QStringLiteral("%1 from %2 to %3, where %4 spans 0 to %5")
                           .arg(QLatin1String(axisNames[axis]), formatLength(from, imperial),
                                formatLength(to, imperial), QLatin1String(word),
                                formatLength(limit[axis], imperial));
        }
        if (outside.isEmpty())
            continue;
        const QString copyName = (name.isEmpty() ? QString::fromStdString(nameOf(element)) : name) +
                                 QStringLiteral("(clone%1)").arg(i);
        return QStringLiteral("The copy \"%1\" would land outside %2: %3.")
            .arg(copyName, QLatin1String(word), outside.join(QStringLiteral("; ")))
            .toStdString();
    }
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
    if (controller->executeCommand(composite, &messages))
        return true;
    const std::string where = outsideMessage(element, identifier, count, direction, step, name);
    if (!where.empty())
        messages.push_back(where);
    return false;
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
