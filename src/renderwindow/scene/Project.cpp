// The project object: the root of the scene's object tree.
#include "renderwindow/scene/Project.h"

#include "renderwindow/scene/SceneMesh.h"

#include <OGRE/Ogre.h>

Project::Project() : Object(nullptr, KindProject) {}

int Project::getPartCount() const
{
    return m_entity ? static_cast<int>(m_entity->getMesh()->getNumSubMeshes()) : 0;
}

int Project::getPartIndex(int subMesh) const
{
    return subMesh < getPartCount() ? subMesh - 5 : NoPart;
}

void Project::setPartHighlight(int part, bool on, const Ogre::ColourValue& colour)
{
    // Each room part is one sub-mesh of 24 vertices.
    const int subMesh = part + 5;
    if (!m_entity || subMesh < 0 || subMesh >= getPartCount())
        return;
    Ogre::SubMesh* sub = m_entity->getMesh()->getSubMesh(static_cast<unsigned short>(subMesh));
    if (sub->useSharedVertices || !sub->vertexData)
        return;
    const Ogre::ColourValue value = on ? colour : Ogre::ColourValue::White;
    // Colour just that sub-mesh's own vertices.
    const Ogre::VertexElement* element =
        sub->vertexData->vertexDeclaration->findElementBySemantic(Ogre::VES_DIFFUSE);
    if (!element)
        return;
    const Ogre::uint32 packed = Ogre::VertexElement::convertColourValue(value, element->getType());
    Ogre::HardwareVertexBufferSharedPtr buffer =
        sub->vertexData->vertexBufferBinding->getBuffer(element->getSource());
    Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_NORMAL);
    auto* base = static_cast<unsigned char*>(lock.pData);
    for (size_t v = 0; v < std::min<size_t>(24, sub->vertexData->vertexCount); ++v)
    {
        Ogre::uint32* target = nullptr;
        element->baseVertexPointerToElement(base + v * buffer->getVertexSize(), &target);
        *target = packed;
    }
}
