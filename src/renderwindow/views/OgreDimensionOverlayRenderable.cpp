#include "renderwindow/views/OgreDimensionOverlayRenderable.h"

#include "renderwindow/views/PackedColour.h"

#include <OGRE/OgreHardwareBufferManager.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreTechnique.h>
#include <OGRE/OgreTextureUnitState.h>

namespace
{
const char* const kMaterialName = "SystemDimensionMaterial";

Ogre::MaterialPtr dimensionMaterial()
{
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    Ogre::MaterialPtr material =
        materials.getByName(kMaterialName, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    if (material)
        return material;
    material = materials.create(kMaterialName, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    pass->setLightingEnabled(false);
    pass->setDepthCheckEnabled(false);
    pass->setCullingMode(Ogre::CULL_NONE);
    pass->setManualCullingMode(Ogre::MANUAL_CULL_NONE);
    pass->setVertexColourTracking(Ogre::TVC_DIFFUSE);
    Ogre::TextureUnitState* unit = pass->createTextureUnitState();
    unit->setColourOperationEx(Ogre::LBX_SOURCE1, Ogre::LBS_DIFFUSE, Ogre::LBS_DIFFUSE);
    material->load();
    return material;
}

} // namespace

OgreDimensionOverlayRenderable::OgreDimensionOverlayRenderable()
{
    mUseIdentityProjection = true;
    mUseIdentityView = true;
}

OgreDimensionOverlayRenderable::~OgreDimensionOverlayRenderable()
{
    delete m_renderOp.vertexData;
}

const Ogre::LightList& OgreDimensionOverlayRenderable::getLights() const
{
    static const Ogre::LightList none;
    return none;
}

void OgreDimensionOverlayRenderable::initialise()
{
    if (m_initialised)
        return;
    m_material = dimensionMaterial();
    m_renderOp.vertexData = new Ogre::VertexData();
    Ogre::VertexDeclaration* declaration = m_renderOp.vertexData->vertexDeclaration;
    declaration->addElement(PositionSource, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    declaration->addElement(ColourSource, 0, packedColourType(), Ogre::VES_DIFFUSE);
    m_renderOp.operationType = Ogre::RenderOperation::OT_TRIANGLE_LIST;
    m_renderOp.useIndexes = false;
    m_renderOp.vertexData->vertexStart = 0;
    m_renderOp.vertexData->vertexCount = 0;
    m_initialised = true;
    ensureCapacity(12);
}

bool OgreDimensionOverlayRenderable::ensureCapacity(int triangles)
{
    if (!m_initialised || triangles <= m_capacity)
        return false;
    Ogre::HardwareBufferManager& buffers = Ogre::HardwareBufferManager::getSingleton();
    Ogre::VertexDeclaration* declaration = m_renderOp.vertexData->vertexDeclaration;
    Ogre::VertexBufferBinding* binding = m_renderOp.vertexData->vertexBufferBinding;
    const size_t vertices = size_t(triangles) * 3;
    binding->setBinding(PositionSource,
                        buffers.createVertexBuffer(declaration->getVertexSize(PositionSource), vertices,
                                                   Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY, false));
    binding->setBinding(ColourSource,
                        buffers.createVertexBuffer(declaration->getVertexSize(ColourSource), vertices,
                                                   Ogre::HardwareBuffer::HBU_DYNAMIC_WRITE_ONLY, false));
    m_capacity = triangles;
    return true;
}

void OgreDimensionOverlayRenderable::setColour(const Ogre::ColourValue& colour)
{
    if (!m_initialised)
        return;
    Ogre::HardwareVertexBufferSharedPtr buffer =
        m_renderOp.vertexData->vertexBufferBinding->getBuffer(ColourSource);
    auto* values = static_cast<uint32_t*>(buffer->lock(Ogre::HardwareBuffer::HBL_DISCARD));
    const uint32_t value = packedColour(colour);
    for (size_t i = 0; i < size_t(m_capacity) * 3; ++i)
        values[i] = value;
    buffer->unlock();
}
