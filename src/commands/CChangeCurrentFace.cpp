// Current edge or surface command.
#include "commands/CChangeCurrentFace.h"

#include "dataaccess/IEntity.h"
#include "model/CEdgeMixinCollection.h"
#include "model/CSurfaceMixinCollection.h"
#include "model/IModel.h"

namespace
{
// Makes the key current in a board's edge or surface collection; returns the face current before.
template <class TCollection> IEntity* swapCurrent(TCollection* faces, int key)
{
    IEntity* previous = faces->getCollection().getCurrent(nullptr);
    faces->setCurrentId(key);
    return previous;
}
} // namespace

CChangeCurrentFace::CChangeCurrentFace(const FaceIdentifier& face) : m_faceIdentifier(face) {}

ActionDetails* CChangeCurrentFace::swap(IModel* model, bool undone)
{
    m_details = std::make_unique<ActionDetails>(ActionDetails::CurrentChanged, &m_faceIdentifier, undone);

    const size_t keyIndex = static_cast<size_t>(m_faceIdentifier.itemLevelCount);
    const int faceKey = keyIndex < m_faceIdentifier.path.size() ? m_faceIdentifier.path[keyIndex] : -1;
    IEntity* board = nullptr;
    if (faceKey == -1)
    {
        const ItemIdentifier item = ItemIdentifier::fromItemPart(m_faceIdentifier);
        board = model->getEntityFromId(&item);
    }
    else if (IEntity* face = model->getEntityFromId(&m_faceIdentifier))
        board = face->getParent();

    IEntity* previous = nullptr;
    if (m_faceIdentifier.faceKind == ItemKind::Edge)
    {
        auto* edges = dynamic_cast<CEdgeMixinCollection*>(board);
        if (!edges)
            return m_details.get();
        previous = swapCurrent(edges, faceKey);
    }
    else
    {
        auto* surfaces = dynamic_cast<CSurfaceMixinCollection*>(board);
        if (!surfaces)
            return m_details.get();
        previous = swapCurrent(surfaces, faceKey);
    }

    if (isNotifying())
    {
        if (!previous || !previous->makeIdentifier(&m_faceIdentifier))
        {
            if (keyIndex < m_faceIdentifier.path.size())
                m_faceIdentifier.path[keyIndex] = -1;
        }
    }
    return m_details.get();
}

ICommand* createChangeCurrentFaceCommand(const FaceIdentifier& face)
{
    return new CChangeCurrentFace(face);
}
