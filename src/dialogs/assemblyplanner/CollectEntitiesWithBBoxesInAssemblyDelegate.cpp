// The box collector of shrinking and stretching.
#include "dialogs/assemblyplanner/CollectEntitiesWithBBoxesInAssemblyDelegate.h"

#include "dialogs/assemblyplanner/ShrinkStretchGeometry.h"

#include "codes/ItemKind.h"
#include "codes/JoineryType.h"
#include "model/CBoard.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CEdge.h"
#include "model/CHardware.h"
#include "model/CHole.h"
#include "model/CJoinery.h"

namespace
{
// Turns visited entities of the gathered kinds into pairs of pointer and box. visit chooses the
// box routine by item kind: containers, edges and holes go through placedBox, which adds the
// parents' locations to a corner, while boards use boardBox. An edge counts only with segment
// joinery, or with contouring and no joinery. An entity whose box cannot be worked out is still
// kept, with a box of no size at the origin.
bool isCollectedEdge(const CEdge& edge)
{
    if (edge.hasJoinery())
        return joinery::isSegment(edge.getJoinery()->joineryType());
    return edge.hasContouring();
}

Ogre::AxisAlignedBox placedBox(const IEntity* parent, const double location[3], const double size[3])
{
    // Only the corner is converted, since the frames differ by a shift alone and sizes are the
    // same in all of them. An edge corner at 50 on a board at 20 in a door at 300 comes out at
    // 370.
    double corner[3] = {location[0], location[1], location[2]};
    shrinkstretch::toAssemblyCoordinates(parent, corner);
    return shrinkstretch::makeBox(corner, size);
}

template <class T> Ogre::AxisAlignedBox containerBox(IEntity* entity)
{
    const auto* item = dynamic_cast<const T*>(entity);
    if (!item)
        return Ogre::AxisAlignedBox(Ogre::Vector3::ZERO, Ogre::Vector3::ZERO);
    return placedBox(entity->getParent(), item->getLocation(), item->getDimensions());
}
} // namespace

bool CollectEntitiesWithBBoxesInAssemblyDelegate::visit(IEntity* entity)
{
    if (!entity)
        return true;
    const ItemKind kind = entity->getItemKind();
    const Ogre::AxisAlignedBox zero(Ogre::Vector3::ZERO, Ogre::Vector3::ZERO);
    if (isBoardKind(kind))
        m_entities.emplace_back(entity, shrinkstretch::boardBox(dynamic_cast<const CBoard*>(entity)));
    else if (isHardwareKind(kind))
        m_entities.emplace_back(entity, containerBox<IHardware>(entity));
    else if (kind == ItemKind::DoorInAssembly)
        m_entities.emplace_back(entity, containerBox<IDoor>(entity));
    else if (kind == ItemKind::DrawerInAssembly)
        m_entities.emplace_back(entity, containerBox<IDrawer>(entity));
    else if (kind == ItemKind::Edge)
    {
        const auto* edge = dynamic_cast<const CEdge*>(entity);
        if (!edge || !isCollectedEdge(*edge))
            return true;
        double corner[3] = {0.0, 0.0, 0.0};
        double size[3] = {0.0, 0.0, 0.0};
        // The false asks for the profiled part only. The corner comes back in the board's axes,
        // and the edge's parent is that board, so placedBox adds the board's location too.
        if (!shrinkstretch::edgeSegment(edge, corner, size, false))
        {
            m_entities.emplace_back(entity, zero);
            return true;
        }
        m_entities.emplace_back(entity, placedBox(entity->getParent(), corner, size));
    }
    else if (isHoleKind(kind))
    {
        const auto* hole = dynamic_cast<const CHole*>(entity);
        double corner[3] = {0.0, 0.0, 0.0};
        double size[3] = {0.0, 0.0, 0.0};
        if (!hole || !shrinkstretch::holeBox(hole, corner, size))
        {
            m_entities.emplace_back(entity, zero);
            return true;
        }
        // The walk starts at the hole's face, which has no location of its own; the first one
        // added is the board's, which suits a box in board axes.
        m_entities.emplace_back(entity, placedBox(entity->getParent(), corner, size));
    }
    return true;
}
