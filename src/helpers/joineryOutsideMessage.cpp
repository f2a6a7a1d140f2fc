// The joinery placement check of the joinery dialog, against the current level's container.
#include "helpers/joineryOutsideMessage.h"

#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CEdge.h"
#include "model/CHardware.h"
#include "model/IModel.h"
#include "model/JoineryPlacement.h"
#include "model/ModelHooks.h"

#include "platform/UserMessages.h"

#include <QString>

namespace helpers
{
namespace
{
struct Container
{
    const double* location = nullptr;
    const double* dimensions = nullptr;
    const char* word = nullptr;
};

template <class C> Container boxOf(const C* container, const char* word)
{
    if (!container)
        return {};
    return {container->getLocation(), container->getDimensions(), word};
}
} // namespace

bool joineryOutsideMessage(const IJoinery* joinery, IModel* model)
{
    IModel* source = model ? model : modelhooks::currentModel();
    if (!source)
        return true;
    CAssembly* assembly = source->getCurrentAssembly();
    CDoor* door = assembly ? assembly->CDoorMixinCollection::getCurrent(nullptr) : nullptr;
    CDrawer* drawer = assembly ? assembly->CDrawerMixinCollection::getCurrent(nullptr) : nullptr;
    Container container;
    switch (source->getLevel())
    {
    case EditingLevel::BoardInAssembly:
        container = boxOf(assembly, "assembly");
        break;
    case EditingLevel::BoardInDoor:
        container = boxOf(door, "door");
        break;
    case EditingLevel::BoardInHardwareInDoor:
        container =
            boxOf(door ? door->CHardwareMixinCollection::getCurrent(nullptr) : nullptr, "door hardware");
        break;
    case EditingLevel::BoardInDrawer:
        container = boxOf(drawer, "drawer");
        break;
    case EditingLevel::BoardInHardwareInDrawer:
        container = boxOf(drawer ? drawer->CHardwareMixinCollection::getCurrent(nullptr) : nullptr,
                          "drawer hardware");
        break;
    case EditingLevel::BoardInHardware:
        container =
            boxOf(assembly ? assembly->CHardwareMixinCollection::getCurrent(nullptr) : nullptr, "hardware");
        break;
    default:
        break;
    }
    const CBoard* board = source->getCurrentBoard();
    const CEdge* edge = board ? board->CEdgeMixinCollection::getCurrent(nullptr) : nullptr;
    if (!container.word || !board || !edge)
        return true;
    double box[6];
    for (int i = 0; i < 3; ++i)
    {
        box[i] = container.location[i];
        box[3 + i] = container.dimensions[i];
    }
    if (joineryplacement::checkJoineryPlacement(*board, *edge, joinery, box))
        return true;
    platform::information(nullptr, QStringLiteral("Joinery error"),
                          QStringLiteral("Joinery is outside the %1. Please provide another length")
                              .arg(QString::fromUtf8(container.word)));
    return false;
}
} // namespace helpers
