// The shared data of every entity: parent, collection key and common flag.
#include "dataaccess/IEntity.h"

IEntity::IEntity() : m_parent(nullptr), m_collectionKey(-1), m_commonFlag(false) {}

IEntity::IEntity(const IEntity& other)
    : m_parent(other.m_parent), m_collectionKey(other.m_collectionKey), m_commonFlag(false)
{
}

IEntity& IEntity::operator=(const IEntity& other)
{
    m_parent = other.m_parent;
    m_collectionKey = other.m_collectionKey;
    return *this;
}

IEntity::~IEntity() = default;

void IEntity::setCommonFlag(bool flag)
{
    m_commonFlag = flag;
}

bool IEntity::getCommonFlag() const
{
    return m_commonFlag;
}

IEntity* IEntity::setParent(IEntity* parent)
{
    m_parent = parent;
    return this;
}
