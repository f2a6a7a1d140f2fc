// A board face with its holes and surfacing.
#include "model/CSurface.h"
#include "codes/KindValue.h"
#include "model/ContainerSupport.h"

#include "codes/EntityTypes.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CHoleService.h"
#include "dataaccess/CSurfaceService.h"
#include "dataaccess/CSurfacingService.h"
#include "dataaccess/FaceIdentifier.h"
#include "model/CBoard.h"
#include "model/CHole.h"
#include "model/CSurfacing.h"
#include "model/ChildCollectionOperations.h"
#include "model/LoadChildrenDelegate.h"
#include "model/TreeItemDelegate.h"

CSurface::CSurface() : CHoleMixinCollection(this), m_childCollections{&CHoleMixinCollection::getCollection()}
{
}

CSurface::CSurface(const CSurface& other)
    : CEntityBase<ISurface>(other), IClonable<ISurface>(),
      CHoleMixinCollection(this), m_childCollections{&CHoleMixinCollection::getCollection()}
{
    copyProperties(other);
}

CSurface::~CSurface()
{
    delete m_surfacing;
}

void CSurface::copyProperties(const CSurface& other)
{
    setDatabaseId(other.getDatabaseId());
    setBoardId(other.getBoardId());
    m_surfacingId = other.getSurfacingId();
    setParent(other.getParent());
    setCollectionKey(other.getCollectionKey());
}

EntityType CSurface::getEntityType() const
{
    return EntityType::Surface;
}

void CSurface::setSurfacingId(int value)
{
    m_surfacingId = value;
    if (m_surfacing)
        m_surfacing->setDatabaseId(value);
}

CSurfacing* CSurface::getSurfacing(bool take)
{
    if (!take)
        return m_surfacing;
    CSurfacing* taken = m_surfacing;
    m_surfacing = nullptr;
    m_surfacingId = 0;
    if (taken && taken->getDatabaseId() > 0)
    {
        m_detached.add(taken->clone(false, true));
        taken->setDatabaseId(0);
    }
    return taken;
}

void CSurface::setSurfacing(CSurfacing* surfacing)
{
    if (m_surfacing != surfacing)
    {
        m_detached.add(m_surfacing);
        m_surfacing = surfacing;
    }
    if (!m_surfacing || m_detached.holdsRowOf(m_surfacing))
        setSurfacingId(0);
    else
        m_surfacingId = m_surfacing->getDatabaseId();
}

bool CSurface::loadChildren(IDatabase* database, bool notify)
{
    PreloadedHoles preloaded = std::move(m_preloadedHoles);
    m_preloadedHoles.reset();
    // What is read replaces what is in memory; rows set aside before are the stored ones again.
    m_detached.clear();
    if (getSurfacingId() != 0)
    {
        bool found = false;
        ISurfacing* loaded =
            CDatabaseServiceManager::SurfacingService()->getById(database, getSurfacingId(), found);
        auto* surfacing = dynamic_cast<CSurfacing*>(loaded);
        if (!surfacing)
            delete loaded;
        if (!found || !surfacing)
            return false;
        delete m_surfacing;
        m_surfacing = surfacing;
        m_surfacingId = surfacing->getDatabaseId();
    }
    clearCollections(m_childCollections);
    if (getDatabaseId() <= 0)
        return true;
    if (!loadFaceHoles(std::move(preloaded), CHoleMixinCollection::getCollection(),
                       [&]
                       {
                           return CDatabaseServiceManager::HoleService()->getBySurfaceId(
                               database, getDatabaseId(), CHoleMixinCollection::getCollection());
                       }))
        return false;
    childops::setParentOfChildren(m_childCollections, this);
    LoadChildrenDelegate load(database, notify);
    return traverseCollections(m_childCollections, &load);
}

bool CSurface::save(IDatabase* database, int boardId, EntityType)
{
    if (!childops::deleteRemovedOnSave(m_childCollections, database))
        return false;
    if (!m_detached.deleteFromDatabase(database))
        return false;
    if (m_surfacing)
    {
        if (!m_surfacing->save(database, 0, EntityType::None))
            return false;
        m_surfacingId = m_surfacing->getDatabaseId();
        m_detached.forgetRowOf(m_surfacing);
    }
    setBoardId(boardId);
    if (!CDatabaseServiceManager::SurfaceService()->save(database, *this))
        return false;
    return childops::saveChildCollections(m_childCollections, database, getDatabaseId(), EntityType::Surface);
}

bool CSurface::deleteFromDatabase(IDatabase* database)
{
    if (!m_detached.deleteFromDatabase(database))
        return false;
    if (getDatabaseId() <= 0)
        return true;
    if (m_surfacing)
    {
        if (!m_surfacing->deleteFromDatabase(database))
            return false;
        delete m_surfacing;
        m_surfacing = nullptr;
        m_surfacingId = 0;
    }
    if (!childops::deleteChildCollections(m_childCollections, database))
        return false;
    return CDatabaseServiceManager::SurfaceService()->deleteById(database, getDatabaseId());
}

bool CSurface::prepareForImport(ImportNameMap& context)
{
    if (m_surfacing)
        m_surfacing->prepareForImport(context);
    m_surfacingId = 0;
    m_detached.clear();
    setDatabaseId(0);
    childops::prepareChildCollectionsForImport(m_childCollections, context);
    return true;
}

bool CSurface::traverse(IItemDelegate* delegate)
{
    childops::traverseChildCollections(m_childCollections, delegate);
    if (m_surfacing && delegate)
        TreeItemDelegate(delegate).visit(m_surfacing);
    return true;
}

bool CSurface::makeIdentifier(ItemIdentifier* identifier) const
{
    return containersupport::makeFaceIdentifier(*this, identifier, ItemKind::Surface);
}

void CSurface::mirrorHoles(int axis)
{
    auto* board = dynamic_cast<CBoard*>(getParent());
    if (!board || axis < 0 || axis > 2)
        return;
    const int thicknessAxis = board->getThicknessDirection();
    const double extent = board->getDimensions()[axis];
    int c = 0;
    if (axis == thicknessAxis || axis == 1)
        c = 1;
    else if (axis == 0)
        c = 0;
    else
        c = board->thicknessAxis() != ThicknessAxis::Vertical ? 1 : 0;
    for (const auto& entry : CHoleMixinCollection::getCollection().items())
    {
        IHole* hole = entry.second;
        if (!hole)
            continue;
        double position[3] = {hole->getPosition()[0], hole->getPosition()[1], hole->getPosition()[2]};
        position[c] = hole->isRound() ? extent - position[c] : extent - position[c] - hole->getSize()[c];
        hole->setPosition(position);
    }
}

ISurface* CSurface::clone(bool deep, bool keepDatabaseIds) const
{
    auto* copy = new CSurface(*this);
    if (!keepDatabaseIds)
        copy->setDatabaseId(0);
    if (m_surfacing)
        copy->setSurfacing(dynamic_cast<CSurfacing*>(m_surfacing->clone(deep, keepDatabaseIds)));
    else if (!keepDatabaseIds)
        copy->m_surfacingId = 0;
    if (deep)
    {
        copy->CHoleMixinCollection::getCollection().cloneFrom(CHoleMixinCollection::getCollection(),
                                                              keepDatabaseIds);
        childops::setParentOfChildren(copy->m_childCollections, copy);
    }
    return copy;
}
