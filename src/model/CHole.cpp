// A hole in a board edge or surface, with its optional rim profile.
#include "model/CHole.h"
#include "codes/KindValue.h"

#include "codes/EntityTypes.h"
#include "dataaccess/AttributeIdentifier.h"
#include "dataaccess/CContouringService.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CHoleService.h"
#include "geometryrules/ContourParameters.h"
#include "model/CContouring.h"
#include "model/IItemDelegate.h"

#include <algorithm>

CHole::CHole(const CHole& other)
    : CEntityBase<IHole>(other), IClonable<IHole>(), IVerifiable(), m_edgeId(other.m_edgeId),
      m_surfaceId(other.m_surfaceId), m_name(other.m_name), m_diameter(other.m_diameter),
      m_depth(other.m_depth), m_contouringId(other.m_contouringId), m_auxiliaryId(other.m_auxiliaryId),
      m_units(other.m_units), m_round(other.m_round), m_rotationAngle(other.m_rotationAngle),
      m_alternativeShape(other.m_alternativeShape), m_auxiliaryIndex(other.m_auxiliaryIndex),
      m_notes(other.m_notes), m_sceneValue(other.m_sceneValue), m_sceneFlag(other.m_sceneFlag)
{
    std::copy(other.m_size, other.m_size + 3, m_size);
    std::copy(other.m_position, other.m_position + 3, m_position);
}

CHole::~CHole()
{
    delete m_contouring;
}

EntityType CHole::getEntityType() const
{
    return EntityType::Hole;
}

void CHole::setSize(const double* values)
{
    if (values)
        std::copy(values, values + 3, m_size);
}

void CHole::setPosition(const double* values)
{
    if (values)
        std::copy(values, values + 3, m_position);
}

CContouring* CHole::getContouring(bool take)
{
    if (!take)
        return m_contouring;
    CContouring* taken = m_contouring;
    m_contouring = nullptr;
    setContouringId(0);
    if (taken && taken->getDatabaseId() > 0)
    {
        // The row stays with the hole until its next save deletes it; the caller's object is new.
        m_detached.add(taken->clone(false, true));
        taken->setDatabaseId(0);
    }
    return taken;
}

void CHole::setContouring(CContouring* contouring)
{
    if (m_contouring != contouring)
    {
        m_detached.add(m_contouring);
        m_contouring = contouring;
    }
    if (m_contouring && m_detached.holdsRowOf(m_contouring))
        m_contouring->setDatabaseId(0);
    setContouringId(m_contouring ? m_contouring->getDatabaseId() : 0);
}

bool CHole::loadChildren(IDatabase* database, bool)
{
    if (getContouringId() == 0)
        return true;
    bool found = false;
    IContouring* loaded =
        CDatabaseServiceManager::ContouringService()->getById(database, getContouringId(), found);
    auto* profile = dynamic_cast<CContouring*>(loaded);
    if (!profile)
        delete loaded;
    if (!found || !profile)
        return false;
    // A reload replaces the profile in memory; its row is the one just read, so nothing is detached.
    delete m_contouring;
    m_contouring = profile;
    setContouringId(profile->getDatabaseId());
    return true;
}

bool CHole::save(IDatabase* database, int parentId, EntityType parentType)
{
    // A hole belongs to one face: an id of the other kind left over (a hole moved between faces, the
    // face key a surface writes when it puts holes back) would load it under a second face.
    if (parentType == EntityType::Edge)
    {
        setEdgeId(parentId);
        setSurfaceId(0);
    }
    else if (parentType == EntityType::Surface)
    {
        setSurfaceId(parentId);
        setEdgeId(0);
    }
    if (!m_detached.deleteFromDatabase(database))
        return false;
    if (m_contouring)
    {
        if (!m_contouring->save(database, 0, EntityType::None))
            return false;
        setContouringId(m_contouring->getDatabaseId());
        m_detached.forgetRowOf(m_contouring);
    }
    return CDatabaseServiceManager::HoleService()->save(database, *this);
}

bool CHole::deleteFromDatabase(IDatabase* database)
{
    if (!m_detached.deleteFromDatabase(database))
        return false;
    if (getDatabaseId() <= 0)
        return true;
    if (!CDatabaseServiceManager::HoleService()->deleteById(database, getDatabaseId()))
        return false;
    // The profile belongs to the hole alone: its row goes with it.
    return !m_contouring || m_contouring->deleteFromDatabase(database);
}

bool CHole::prepareForImport(ImportNameMap& context)
{
    if (m_contouring)
        m_contouring->prepareForImport(context);
    setContouringId(0);
    m_detached.clear();
    setDatabaseId(0);
    return true;
}

bool CHole::traverse(IItemDelegate* delegate)
{
    if (m_contouring && delegate)
        delegate->visit(m_contouring);
    return true;
}

ItemKind CHole::getItemKind() const
{
    const IEntity* parent = getParent();
    if (!parent)
        return ItemKind::None;
    switch (parent->getItemKind())
    {
    case ItemKind::Edge:
        return ItemKind::HoleInEdge;
    case ItemKind::Surface:
        return ItemKind::HoleInSurface;
    default:
        return ItemKind::None;
    }
}

bool CHole::makeIdentifier(ItemIdentifier* identifier) const
{
    AttributeIdentifier scratch;
    if (!identifier)
        identifier = &scratch;
    const IEntity* parent = getParent();
    if (!parent || !parent->makeIdentifier(identifier))
        return false;
    identifier->path.push_back(getCollectionKey());
    if (auto* attribute = dynamic_cast<AttributeIdentifier*>(identifier))
    {
        attribute->attributeLevelCount = 1;
        attribute->attributeKind = getItemKind();
    }
    return true;
}

IHole* CHole::clone(bool deep, bool keepDatabaseIds) const
{
    auto* copy = new CHole(*this);
    if (!keepDatabaseIds)
        copy->setDatabaseId(0);
    if (m_contouring)
        copy->setContouring(dynamic_cast<CContouring*>(m_contouring->clone(deep, keepDatabaseIds)));
    else if (!keepDatabaseIds)
        copy->setContouringId(0);
    return copy;
}

bool CHole::verify(IEntity*, ICommand*, ItemKind, std::list<std::string>* messages)
{
    // A profile of type 0 is no profile (as on an edge); it is not held against the depth.
    if (!m_contouring || m_contouring->contouringType() == eContouringType::None)
        return true;
    helpers::ProfileArrays arrays;
    helpers::getContourParameterArrays(m_contouring->contouringType(), m_contouring->getParameters(), arrays,
                                       m_contouring->isFlippedX(), m_contouring->isFlippedY());
    // The rim profile has to fit the hole's depth as an edge profile fits its edge.
    if (helpers::isProfileValid(static_cast<float>(getDepth()), arrays.meshKind, arrays))
        return true;
    if (messages)
        messages->push_back("Contouring Parameters are incorrectly set-up.");
    return false;
}
