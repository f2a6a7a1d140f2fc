/*
 * Translates the visible OGRE scene into meshes, materials, textures, lights and a camera of the
 * ray tracer, then hands the renderer to a window or widget. The calls build on each other:
 * prepareScene empties the renderer and sets the scale, exportCamera uses that scale and records
 * whether the view is mirrored, and the render calls export the geometry with both. Each object is
 * described by clearing the renderer's parameters, setting new ones and creating it. The render
 * parameters therefore come last, since the render itself reads whatever is then set.
 */
#include "CPhotoRenderer.h"

#include "ImageBuffer.h"
#include "PhotoRenderViews.h"
#include "renderwindow/geometry/LengthTolerance.h"
#include "yafrayInterface_t.h"

#include "renderwindow/engine/EngineMaterial.h"
#include "renderwindow/engine/ISceneObject.h"
#include "renderwindow/engine/OgreEngine.h"
#include "renderwindow/engine/ViewSettings.h"
#include "renderwindow/scene/ExactBoardMeshes.h"
#include "renderwindow/scene/Object.h"
#include "renderwindow/scene/Project.h"

#include <OGRE/Ogre.h>

#include <QImage>
#include <QPixmap>
#include <QThread>
#include <QWidget>

#include <algorithm>

namespace
{
CPhotoRenderer* g_instance = nullptr;

const char* const HiddenMaterial = "SystemProjectHiddenMaterial";

const ViewSettings& settings()
{
    return *OgreEngine::getInstance()->getViewSettings();
}

bool isContainerKind(ObjectKind kind)
{
    return kind == ObjectKind::Assembly || kind == ObjectKind::Door || kind == ObjectKind::Drawer ||
           kind == ObjectKind::Hardware;
}

// Whether boards draw the node: its own or those of its doors, drawers and hardware.
bool holdsBoards(const Object& node)
{
    // Descends through children of any kind, so a board inside a drawer of an assembly counts for
    // the assembly as well.
    for (const Object* child : node.getChildren())
        if (child && (child->getObjectKind() == ObjectKind::Board || holdsBoards(*child)))
            return true;
    return false;
}

// The visible entities of the scene, in the scene manager's order.
template <typename F> void forEachVisibleEntity(F&& visit)
{
    Ogre::SceneManager* manager = OgreEngine::getInstance()->getSceneManager();
    if (!manager)
        return;
    for (const auto& entry : manager->getMovableObjects("Entity"))
    {
        // The cast relies on the manager listing only Ogre::Entity objects under the type name
        // "Entity".
        auto* entity = static_cast<Ogre::Entity*>(entry.second);
        if (entity->isInScene() && entity->isVisible())
            visit(entity);
    }
}

void setColor(yafaray::yafrayInterface_t& r, const char* name, const Ogre::ColourValue& c)
{
    r.paramsSetColor(name, c.r, c.g, c.b, c.a);
}

// The quality's interpolation parameter and which half of the scale it lies in.
float lerp(float a, float b, float t)
{
    return a * (1.0f - t) + b * t;
}
} // namespace

CPhotoRenderer::CPhotoRenderer() = default;

CPhotoRenderer::~CPhotoRenderer()
{
    // The last own render window is the renderer's and draws through it: it goes first.
    delete renderWindow;
    renderWindow = nullptr;
    materialCache.clear();
    exportedTextures.clear();
}

CPhotoRenderer* CPhotoRenderer::createInstance()
{
    if (!g_instance)
    {
        // The instance is kept only if initialize succeeds; otherwise the pointer returns to null
        // and a later call tries again.
        g_instance = new CPhotoRenderer();
        if (!g_instance->initialize())
        {
            delete g_instance;
            g_instance = nullptr;
        }
    }
    return g_instance;
}

void CPhotoRenderer::destroyInstance()
{
    delete g_instance;
    g_instance = nullptr;
}

CPhotoRenderer* CPhotoRenderer::getInstance()
{
    return g_instance;
}

bool CPhotoRenderer::initialize()
{
    renderer = std::make_unique<yafaray::yafrayInterface_t>();
    renderer->loadPlugins("./plugins");
    return true;
}

void CPhotoRenderer::prepareScene()
{
    // clearAll destroys the renderer's materials and textures, so the material pointers and both
    // caches are reset with it. A cached pointer left over would be handed to the triangles of the
    // next export.
    renderer->clearAll();
    defaultMaterial = nullptr;
    hardwareMaterial = nullptr;
    materialCache.clear();
    exportedTextures.clear();

    Ogre::AxisAlignedBox box;
    forEachVisibleEntity([&](Ogre::Entity* entity) { box.merge(entity->getWorldBoundingBox(true)); });
    sceneScale = 1.0f;
    // With no visible entity the box stays empty, which is not finite, and the scale remains 1.
    if (box.isFinite())
    {
        const Ogre::Vector3 size = box.getMaximum() - box.getMinimum();
        const float m = std::max(size.x, std::max(size.y, size.z));
        // The longest side of the scene is brought to the configured size: a side of 2000 with a
        // scene size of 10 gives 0.005. A side within the length tolerance keeps the scale at 1,
        // which avoids dividing by almost nothing.
        sceneScale = m > geometry::LengthTolerance ? settings().sceneSize / m : 1.0f;
        // Written as a negated comparison so that it catches a value that is not a number as well
        // as zero and negative scales.
        if (!(sceneScale > 0.0f))
            sceneScale = 1.0f;
    }
}

// Must follow prepareScene, whose scale it applies to the eye point, and come before exportScene,
// which reads the mirror state set here.
void CPhotoRenderer::exportCamera(Ogre::Camera* camera)
{
    const ViewSettings& vs = settings();
    yafaray::yafrayInterface_t& r = *renderer;
    r.paramsClearAll();
    r.paramsSetFloat("aperture", 0.0);
    r.paramsSetFloat("bokeh_rotation", 0.0);
    r.paramsSetString("bokeh_type", "disk1");
    r.paramsSetFloat("dof_distance", 0.0);
    r.paramsSetFloat("focal", 1.0);
    r.paramsSetInt("resx", vs.renderWidth);
    r.paramsSetInt("resy", vs.renderHeight);

    float vw = float(vs.renderWidth), vh = float(vs.renderHeight);
    if (Ogre::Viewport* viewport = camera->getViewport())
    {
        vw = float(viewport->getActualWidth());
        vh = float(viewport->getActualHeight());
    }
    float rw = float(vs.renderWidth);
    const float rh = float(vs.renderHeight);
    // Both widths are divisors below, so each is at least 1.
    vw = std::max(vw, 1.0f);
    rw = std::max(rw, 1.0f);
    // Replaces the focal length set above. The flatter of the viewport and the image decides: a
    // viewport of 1600 by 900 and a square image give 1.2 * min(0.5625, 1) = 0.675.
    r.paramsSetFloat("focal", 1.2f * std::min(vh / vw, rh / rw));

    Ogre::Vector3 up = camera->getRealUp();
    Ogre::Vector3 dir = camera->getRealDirection();
    const Ogre::Vector3 from = camera->getRealPosition() * sceneScale;
    // The real position and directions used here leave the reflection out, so the camera stays
    // where it is and the export mirrors the geometry instead.
    reflected = camera->isReflected();
    const Ogre::Plane& plane = camera->getReflectionPlane();
    const Ogre::Vector3 p = plane.normal * plane.d;
    // Twice the plane's position along z, in renderer units; exportEntity then maps z to
    // mirrorOffset - z. For a normal of (0, 0, 1) and d = -5 the plane lies at z = 5, so at scale
    // 1 the offset is 10 and a point at z = 2 goes to 8. This mapping presumes a plane facing
    // along z.
    mirrorOffset = -p.z * sceneScale * 2.0f;
    up.normalise();
    dir.normalise();
    // The renderer takes the up and target values as points, not directions, so each is placed one
    // unit from the eye.
    up = from + up;
    const Ogre::Vector3 to = from + dir;
    r.paramsSetString("type", "perspective");
    r.paramsSetPoint("from", from.x, from.y, from.z);
    r.paramsSetPoint("to", to.x, to.y, to.z);
    r.paramsSetPoint("up", up.x, up.y, up.z);
    r.createCamera("cam");
}

// Two straight ramps that meet at a quality of 0.25: 0 gives 1 sample, 0.25 gives 8, 0.625 gives
// 20 and 1 gives 32. A negative quality stands for rendering by the view settings and gives a
// fixed 8.
int CPhotoRenderer::sunSamples(float quality)
{
    quality = std::min(quality, 1.0f);
    if (quality < 0.0f)
        return 8;
    if (quality <= 0.25f)
        return int(lerp(1.0f, 8.0f, 4.0f * quality));
    return int(lerp(8.0f, 32.0f, (quality - 0.25f) / 0.75f));
}

void CPhotoRenderer::exportScene(float quality, bool simplified)
{
    // The renderer gets the exact hole circles and profile arcs, not the views' coarser ones.
    const ExactBoardMeshes exact(OgreEngine::getInstance()->getSceneManager());
    // Capped at the top only. Negative values must pass through, because sunSamples treats them as
    // a case of its own.
    quality = std::min(quality, 1.0f);
    const ViewSettings& vs = settings();
    yafaray::yafrayInterface_t& r = *renderer;
    // Empties the geometry but keeps named objects. Those created below replace their namesakes; a
    // sun left by an earlier full export is removed by prepareScene, not by a simplified export.
    r.startScene(0);

    if (!simplified)
    {
        r.paramsClearAll();
        r.paramsSetFloat("angle", 25.0);
        r.paramsSetColor("color", 1.0f, 1.0f, 1.0f, 1.0f);
        r.paramsSetFloat("power", 1.0);
        r.paramsSetInt("samples", sunSamples(quality));
        r.paramsSetString("type", "sunlight");
        r.paramsSetPoint("from", 0.0, 1000.0, 0.0);
        // After the negation the vector is (-0.65, 0.75, -0.5), with a positive height, before it
        // is brought to unit length.
        Ogre::Vector3 direction = -Ogre::Vector3(0.65f, -0.75f, 0.5f);
        direction.normalise();
        // Mirrored geometry needs a mirrored sun, or the shadows would fall the other way from
        // those in the view.
        if (reflected)
            direction.z = -direction.z;
        r.paramsSetPoint("direction", direction.x, direction.y, direction.z);
        r.createLight("sun");
    }

    r.paramsClearAll();
    setColor(r, "color", vs.backgroundColour);
    r.paramsSetFloat("power", 1.0);
    r.paramsSetString("type", "constant");
    r.createBackground("world_background");

    r.paramsClearAll();
    r.paramsSetBool("caustics", false);
    r.paramsSetBool("do_AO", true);
    // The distance is in the renderer's scaled units, so its reach relative to the scene follows
    // the configured scene size. The simplified scene, which has no sun, gets twice the reach,
    // twice the samples and a slightly brighter colour.
    r.paramsSetFloat("AO_distance", simplified ? 4.0 : 2.0);
    r.paramsSetInt("AO_samples", simplified ? 64 : 32);
    if (simplified)
        r.paramsSetColor("AO_color", 1.1f, 1.1f, 1.1f, 1.0f);
    else
        r.paramsSetColor("AO_color", 1.0f, 1.0f, 1.0f, 1.0f);
    r.paramsSetInt("raydepth", vs.rayDepth);
    r.paramsSetBool("transpShad", true);
    r.paramsSetInt("shadowDepth", 3);
    r.paramsSetString("type", "directlighting");
    r.createIntegrator("default");

    r.paramsClearAll();
    r.paramsSetString("type", "none");
    r.createIntegrator("volintegr");

    r.paramsClearAll();
    r.paramsSetColor("color", 0.5f, 0.5f, 1.0f, 1.0f);
    r.paramsSetColor("mirror_color", 1.0f, 1.0f, 1.0f, 1.0f);
    r.paramsSetFloat("IOR", 1.0);
    r.paramsSetFloat("diffuse_reflect", 1.0);
    r.paramsSetFloat("emit", 0.0);
    r.paramsSetBool("fresnel_effect", false);
    r.paramsSetFloat("specular_reflect", 0.0);
    r.paramsSetFloat("translucency", 0.0);
    r.paramsSetFloat("transmit_filter", 1.0);
    r.paramsSetFloat("transparency", 0.0);
    r.paramsSetString("type", "shinydiffusemat");
    // Created before any entity is exported, since exportMaterial returns it for entities that
    // have no OGRE material.
    defaultMaterial = r.createMaterial("default");

    bool exported = false;
    forEachVisibleEntity(
        [&](Ogre::Entity* entity)
        {
            // Entities without a scene object or kind are left out of the picture. Boxes of
            // assemblies, doors, drawers and hardware are also passed over here, as they would
            // cover the parts inside them.
            ISceneObject* object = ISceneObject::fromMovable(entity);
            if (!object || object->getObjectKind() == ObjectKind::None ||
                isContainerKind(object->getObjectKind()))
                return;
            exportEntity(entity);
            exported = true;
        });
    // One exported entity is enough to end here; the boxes below are drawn only when nothing else
    // was.
    if (exported)
    {
        exportHardwareBoxes();
        return;
    }
    // Only boxes of assemblies, doors, drawers and hardware are shown: render those.
    forEachVisibleEntity(
        [&](Ogre::Entity* entity)
        {
            ISceneObject* object = ISceneObject::fromMovable(entity);
            if (!object || !isContainerKind(object->getObjectKind()) || entity->getNumSubEntities() == 0)
                return;
            Ogre::SubEntity* sub = entity->getSubEntity(0);
            // exportEntity reads the material from the sub-entity, so the box wears the
            // hidden-project material just for the export. Its former name is restored straight
            // after, which leaves the view as it was.
            const std::string former = sub->getMaterialName();
            sub->setMaterialName(HiddenMaterial, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
            exportEntity(entity);
            sub->setMaterialName(former, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
        });
}

void CPhotoRenderer::exportHardwareBoxes()
{
    yafaray::yafrayInterface_t& r = *renderer;
    forEachVisibleEntity(
        [&](Ogre::Entity* entity)
        {
            Object* object = Object::from(ISceneObject::fromMovable(entity));
            // Hardware that holds boards is represented by those boards, so its box is not drawn.
            // The entity must also be the object's own, not another one that leads back to the
            // same object.
            if (!object || object->getObjectKind() != ObjectKind::Hardware || object->getEntity() != entity ||
                holdsBoards(*object))
                return;
            // Created on first need and then shared by all hardware boxes. prepareScene sets the
            // pointer back to null, as the material is destroyed with the renderer's scene.
            if (!hardwareMaterial)
            {
                // Brushed metal, as most fittings are.
                r.paramsClearAll();
                r.paramsSetColor("color", 0.9f, 0.9f, 0.9f, 1.0f);
                r.paramsSetColor("diffuse_color", 0.5f, 0.51f, 0.53f, 1.0f);
                r.paramsSetFloat("diffuse_reflect", 0.7f);
                r.paramsSetFloat("glossy_reflect", 0.3f);
                r.paramsSetFloat("exponent", 80.0f);
                r.paramsSetBool("as_diffuse", false);
                r.paramsSetBool("anisotropic", false);
                r.paramsSetFloat("exp_u", 25.0);
                r.paramsSetFloat("exp_v", 25.0);
                r.paramsSetString("type", "glossy");
                hardwareMaterial = r.createMaterial("Hardware");
            }
            // Sub-mesh 0 is the item's box.
            exportEntity(entity, hardwareMaterial, 1);
        });
}

// Exports each usable sub-mesh as a mesh of its own. A given material overrides the ones on the
// sub-entities, and subEntities limits how many sub-meshes are taken, counted from the first.
void CPhotoRenderer::exportEntity(Ogre::Entity* entity, yafaray::material_t* material, size_t subEntities)
{
    yafaray::yafrayInterface_t& r = *renderer;
    subEntities = std::min(subEntities, size_t(entity->getNumSubEntities()));
    ISceneObject* object = ISceneObject::fromMovable(entity);
    const Project* project = nullptr;
    if (object && object->getObjectKind() == ObjectKind::Project)
    {
        project = dynamic_cast<const Project*>(object);
        // With the walls hidden, sub-mesh 0 alone remains of the project.
        if (project && !project->isWallsVisible())
            subEntities = std::min<size_t>(subEntities, 1);
    }
    Ogre::Node* node = entity->getParentNode();
    // An entity without a parent node is exported at the origin, unrotated and unscaled.
    const Ogre::Quaternion O = node ? node->_getDerivedOrientation() : Ogre::Quaternion::IDENTITY;
    const Ogre::Vector3 P = node ? node->_getDerivedPosition() : Ogre::Vector3::ZERO;
    const Ogre::Vector3 S = node ? node->_getDerivedScale() : Ogre::Vector3::UNIT_SCALE;
    const Ogre::MeshPtr& mesh = entity->getMesh();

    for (size_t i = 0; i < subEntities && i < mesh->getNumSubMeshes(); ++i)
    {
        // The walls the view leaves out (auto-hidden, or standing for the room's own) stay out of the picture.
        if (project && i > 0 && !project->isRoomPartDrawn(int(i)))
            continue;
        Ogre::SubMesh* sub = mesh->getSubMesh(unsigned(i));
        Ogre::VertexData* vertexData = sub->vertexData;
        Ogre::IndexData* indexData = sub->indexData;
        // The reading code below needs a sub-mesh with its own vertices and an indexed triangle
        // list; strips, shared vertices and empty buffers are passed over.
        if (sub->useSharedVertices || !vertexData || vertexData->vertexCount == 0 || !indexData ||
            indexData->indexCount == 0 || sub->operationType != Ogre::RenderOperation::OT_TRIANGLE_LIST)
            continue;
        yafaray::material_t* subMaterial =
            material ? material : exportMaterial(entity->getSubEntity(unsigned(i))->getMaterial());
        const int vertexCount = int(vertexData->vertexCount);
        const int triangleCount = int(indexData->indexCount / 3);

        const Ogre::VertexElement* position =
            vertexData->vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION, 0);
        const Ogre::VertexElement* normal =
            vertexData->vertexDeclaration->findElementBySemantic(Ogre::VES_NORMAL, 0);
        const Ogre::VertexElement* uv =
            vertexData->vertexDeclaration->findElementBySemantic(Ogre::VES_TEXTURE_COORDINATES, 0);
        if (!position)
            continue;
        // Normals are read through the same moving pointer as the positions, so they must share
        // the buffer. Normals stored elsewhere are dropped and the mesh is shaded flat.
        if (normal && normal->getSource() != position->getSource())
            normal = nullptr;

        r.paramsClearAll();
        r.startGeometry();
        unsigned int id = 0;
        using Shading = yafaray::yafrayInterface_t::MeshShading;
        r.startTriMesh(id, vertexCount, triangleCount, false, uv != nullptr,
                       normal ? Shading::Smooth : Shading::Flat);

        Ogre::HardwareVertexBufferSharedPtr buffer =
            vertexData->vertexBufferBinding->getBuffer(position->getSource());
        auto* base = static_cast<unsigned char*>(buffer->lock(Ogre::HardwareBuffer::HBL_READ_ONLY));
        // Vertex data may begin part way into the buffer; the pointer then advances by the whole
        // vertex size, since other elements can lie between two positions.
        base += vertexData->vertexStart * buffer->getVertexSize();
        for (int v = 0; v < vertexCount; ++v, base += buffer->getVertexSize())
        {
            float* p = nullptr;
            position->baseVertexPointerToElement(base, &p);
            // Object scale, rotation and position come first, then the scene scale that
            // exportCamera applied to the eye. The mirror step below works on the scaled z, which
            // is why its offset is scaled too.
            const Ogre::Vector3 q = (O * (Ogre::Vector3(p[0], p[1], p[2]) * S) + P) * sceneScale;
            r.addVertex(q.x, q.y, reflected ? mirrorOffset - q.z : q.z);
            if (normal)
            {
                float* n = nullptr;
                normal->baseVertexPointerToElement(base, &n);
                const Ogre::Vector3 m = O * Ogre::Vector3(n[0], n[1], n[2]);
                // A normal is a direction, so mirroring turns its z round without adding the
                // offset.
                r.addNormal(m.x, m.y, reflected ? -m.z : m.z);
            }
        }
        buffer->unlock();

        if (uv)
        {
            // The position buffer is unlocked before this lock, because texture coordinates often
            // lie in the same buffer and OGRE does not allow a second lock on a locked one.
            Ogre::HardwareVertexBufferSharedPtr uvBuffer =
                vertexData->vertexBufferBinding->getBuffer(uv->getSource());
            auto* uvBase = static_cast<unsigned char*>(uvBuffer->lock(Ogre::HardwareBuffer::HBL_READ_ONLY));
            uvBase += vertexData->vertexStart * uvBuffer->getVertexSize();
            for (int v = 0; v < vertexCount; ++v, uvBase += uvBuffer->getVertexSize())
            {
                float* t = nullptr;
                uv->baseVertexPointerToElement(uvBase, &t);
                // OGRE counts v downwards from the top of the image, while the renderer's v grows
                // upwards. Negating is enough because textures repeat: 0.25 becomes -0.25, which
                // is sampled as 0.75, a quarter of the way down.
                r.addUV(t[0], -t[1]);
            }
            uvBuffer->unlock();
        }

        Ogre::HardwareIndexBufferSharedPtr indices = indexData->indexBuffer;
        const bool wide = indices->getType() == Ogre::HardwareIndexBuffer::IT_32BIT;
        const void* data = indices->lock(Ogre::HardwareBuffer::HBL_READ_ONLY);
        // Indices may be 16 or 32 bits wide and may begin part way into the buffer. The lambda
        // reads the locked memory, so it must not be called after the unlock below.
        auto index = [&](size_t k) -> int
        {
            const size_t at = indexData->indexStart + k;
            return wide ? int(static_cast<const Ogre::uint32*>(data)[at])
                        : int(static_cast<const Ogre::uint16*>(data)[at]);
        };
        for (int t = 0; t < triangleCount; ++t)
        {
            const int i0 = index(size_t(t) * 3), i1 = index(size_t(t) * 3 + 1), i2 = index(size_t(t) * 3 + 2);
            // Mirroring turns each triangle's winding round, so two corners are swapped to keep
            // its front on the same side. Vertices and texture coordinates were added in step, so
            // the same numbers serve for both; without coordinates the renderer ignores the second
            // set.
            if (reflected)
                r.addTriangle(i0, i2, i1, i0, i2, i1, subMaterial);
            else
                r.addTriangle(i0, i1, i2, i0, i1, i2, subMaterial);
        }
        indices->unlock();
        // Closing the mesh drops triangles whose indices lie past the vertices sent, so it has to
        // follow the last triangle.
        r.endTriMesh();
        r.endGeometry();
    }
}

// Converts a material once per prepared scene, cached by its OGRE name. Materials unknown to the
// engine are described from their first OGRE pass instead of an engine record.
yafaray::material_t* CPhotoRenderer::exportMaterial(const Ogre::MaterialPtr& ogreMaterial)
{
    if (!ogreMaterial)
        return defaultMaterial;
    const std::string key = ogreMaterial->getName();
    auto cached = materialCache.find(key);
    if (cached != materialCache.end())
        return cached->second;

    OgreEngine* engine = OgreEngine::getInstance();
    const EngineMaterial* record = engine->findMaterial(key);
    const bool temporary = record == nullptr;
    // A copy: completing the bump texture for the export leaves the engine's record as it is.
    EngineMaterial d = record ? *record : EngineMaterial(EngineMaterialKind::Default, key);
    if (temporary)
    {
        Ogre::Technique* technique =
            ogreMaterial->getNumTechniques() ? ogreMaterial->getTechnique(0) : nullptr;
        Ogre::Pass* pass = technique && technique->getNumPasses() ? technique->getPass(0) : nullptr;
        if (pass)
        {
            // An empty texture name is not taken over, so the material then counts as untextured
            // unless its default record names a texture.
            if (pass->getNumTextureUnitStates() > 0 &&
                !pass->getTextureUnitState(0)->getTextureName().empty())
                d.texture = pass->getTextureUnitState(0)->getTextureName();
            d.colour = pass->getDiffuse();
            d.specularColour = pass->getSpecular();
            d.exponent = pass->getShininess();
            // OGRE stores opacity in the diffuse alpha and the renderer wants the opposite: an
            // alpha of 0.25 gives a transparency of 0.75.
            d.transparency = 1.0f - pass->getDiffuse().a;
        }
    }
    d.prepareBump();
    const bool hasTexture = !d.texture.empty();
    const bool hasBump = !d.bumpTexture.empty();
    // Names from an engine record are resolved by the engine first, whereas names read from an
    // OGRE pass are used as they stand.
    const std::string textureName = temporary ? d.texture : engine->resolveTextureName(d.texture);
    const std::string bumpName = temporary ? d.bumpTexture : engine->resolveTextureName(d.bumpTexture);
    // Textures go first for two reasons: exportTexture clears the renderer's parameters, which
    // would wipe a half-described material, and createMaterial is given the textures that exist at
    // that moment.
    if (hasTexture)
    {
        std::shared_ptr<QPixmap> pixmap = temporary ? nullptr : engine->getTexturePixmap(d.texture);
        exportTexture(textureName, pixmap.get());
    }
    if (hasBump)
    {
        std::shared_ptr<QPixmap> pixmap = temporary ? nullptr : engine->getTexturePixmap(d.bumpTexture);
        exportTexture(bumpName, pixmap.get());
    }

    yafaray::yafrayInterface_t& r = *renderer;
    r.paramsClearAll();
    const Ogre::ColourValue& c = d.colour;
    // The factor applies to the diffuse colour of glossy and plain materials. The glass filter
    // colour and the specular colours are passed on unchanged.
    const float dr = c.r * colorFactor, dg = c.g * colorFactor, db = c.b * colorFactor;
    switch (d.getRenderClass())
    {
    case EngineMaterial::RenderClass::Glass:
        r.paramsSetColor("absorption", 1.0f, 1.0f, 1.0f, 1.0f);
        setColor(r, "filter_color", c);
        r.paramsSetColor("mirror_color", 1.0f, 1.0f, 1.0f, 1.0f);
        r.paramsSetFloat("absorption_dist", 1.0);
        r.paramsSetFloat("dispersion_power", 0.0);
        r.paramsSetFloat("transmit_filter", 1.0);
        r.paramsSetFloat("IOR", d.ior);
        r.paramsSetBool("fake_shadows", false);
        r.paramsSetString("type", "glass");
        break;
    case EngineMaterial::RenderClass::Glossy:
        setColor(r, "color", d.specularColour);
        r.paramsSetColor("diffuse_color", dr, dg, db, c.a);
        r.paramsSetFloat("diffuse_reflect", d.diffuseReflect);
        r.paramsSetFloat("glossy_reflect", d.specularReflect);
        r.paramsSetFloat("exponent", d.exponent);
        // An index of refraction of 0 means no coating. Any other value is passed on and selects
        // the coated type below; in the plain case it switches the Fresnel effect on.
        if (d.ior != 0.0f)
            r.paramsSetFloat("IOR", d.ior);
        r.paramsSetBool("as_diffuse", false);
        r.paramsSetBool("anisotropic", false);
        r.paramsSetFloat("exp_u", 25.0);
        r.paramsSetFloat("exp_v", 25.0);
        r.paramsSetString("type", d.ior != 0.0f ? "coated_glossy" : "glossy");
        break;
    default:
        r.paramsSetColor("color", dr, dg, db, c.a);
        setColor(r, "mirror_color", d.specularColour);
        r.paramsSetFloat("diffuse_reflect", d.diffuseReflect);
        r.paramsSetFloat("specular_reflect", d.specularReflect);
        r.paramsSetBool("fresnel_effect", d.ior != 0.0f);
        r.paramsSetFloat("IOR", d.ior);
        r.paramsSetFloat("emit", 0.0);
        r.paramsSetFloat("translucency", 0.0);
        r.paramsSetFloat("transmit_filter", 0.0);
        r.paramsSetFloat("transparency", d.transparency);
        r.paramsSetString("type", "shinydiffusemat");
        break;
    }

    if (hasTexture || hasBump)
    {
        // These names must match the layer nodes described below. They belong to the material
        // itself, so they are set before paramsStartList, after which the setters write to list
        // entries.
        if (hasTexture)
            r.paramsSetString("diffuse_shader", "diff_layer0");
        if (hasBump)
            r.paramsSetString("bump_shader", "bump_layer0");
        // Writes two list entries: a layer node, then, after paramsPushList, the mapper that feeds
        // it. The node's input and the mapper's name must be the same string, and the texture name
        // must be the one given to exportTexture.
        auto layer = [&](const char* nodeName, const char* mapName, const std::string& texture, bool bump)
        {
            r.paramsSetString("element", "shader_node");
            r.paramsSetString("name", nodeName);
            r.paramsSetString("input", mapName);
            r.paramsSetString("type", "layer");
            r.paramsSetFloat("colfac", colorFactor);
            r.paramsSetBool("color_input", true);
            r.paramsSetColor("def_col", 1.0f, 1.0f, 1.0f, 1.0f);
            r.paramsSetFloat("def_val", 1.0);
            r.paramsSetBool("do_color", true);
            r.paramsSetBool("do_scalar", false);
            r.paramsSetBool("negative", false);
            r.paramsSetBool("noRGB", false);
            r.paramsSetBool("stencil", false);
            r.paramsSetInt("mode", 0);
            r.paramsSetColor("upper_color", 0.0f, 0.0f, 0.0f, 1.0f);
            r.paramsSetFloat("upper_value", 1.0);
            r.paramsSetBool("use_alpha", true);
            r.paramsSetFloat("valfac", 1.0);
            r.paramsPushList();
            r.paramsSetString("mapping", "plain");
            r.paramsSetString("name", mapName);
            r.paramsSetString("texco", "uv");
            r.paramsSetString("type", "texture_mapper");
            r.paramsSetString("texture", texture.c_str());
            r.paramsSetPoint("offset", 0.0, 0.0, 0.0);
            r.paramsSetPoint("scale", 1.0, 1.0, 1.0);
            r.paramsSetInt("proj_x", 1);
            r.paramsSetInt("proj_y", 2);
            r.paramsSetInt("proj_z", 3);
            if (bump)
                r.paramsSetFloat("bump_strength", d.bumpStrength);
        };
        r.paramsStartList();
        if (hasTexture)
            layer("diff_layer0", "map0", textureName, false);
        if (hasBump)
        {
            // Starts a new entry for the bump layer, which would otherwise write over the mapper
            // of the diffuse layer. With both textures the list holds diff_layer0, map0,
            // bump_layer0 and map1.
            if (hasTexture)
                r.paramsPushList();
            layer("bump_layer0", "map1", bumpName, true);
        }
        // Closes the list but keeps its entries, which createMaterial reads along with the main
        // parameters.
        r.paramsEndList();
    }

    yafaray::material_t* material = r.createMaterial(d.name.c_str());
    materialCache[key] = material;
    return material;
}

void CPhotoRenderer::exportTexture(const std::string& name, const QPixmap* pixmap)
{
    // Materials often share a texture, so each name is exported once until prepareScene empties
    // the record.
    if (exportedTextures.count(name))
        return;
    Ogre::FileInfoListPtr files = Ogre::ResourceGroupManager::getSingleton().findResourceFileInfo(
        Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME, name, false);
    const bool haveFile = files && !files->empty();
    // With neither a file nor a pixmap there is nothing to load. The name is not recorded, so
    // another material using it tries again.
    if (!haveFile && !pixmap)
        return;
    const std::string filename =
        haveFile ? files->front().archive->getName() + "/" + files->front().filename : std::string();
    yafaray::yafrayInterface_t& r = *renderer;
    r.paramsClearAll();
    r.paramsSetString("clipping", "repeat");
    r.paramsSetString("type", "image");
    r.paramsSetString("filename", filename.c_str());
    r.paramsSetFloat("cropmax_x", 1.0);
    r.paramsSetFloat("cropmax_y", 1.0);
    r.paramsSetFloat("cropmin_x", 0.0);
    r.paramsSetFloat("cropmin_y", 0.0);
    r.paramsSetFloat("gamma", 1.0);
    r.paramsSetInt("xrepeat", 1);
    r.paramsSetInt("yrepeat", 1);
    r.paramsSetBool("calc_alpha", false);
    r.paramsSetBool("normalmap", false);
    r.paramsSetBool("use_alpha", true);
    r.paramsSetString("interpolate", "bicubic");
    std::unique_ptr<ImageBuffer> buffer;
    // When a pixmap is at hand the renderer takes its pixels and turns to the file name only if
    // they are unusable.
    if (pixmap)
    {
        buffer.reset(createImageBuffer(*pixmap));
        r.paramsSetVoid("image_ptr", buffer.get());
    }
    r.createTexture(name.c_str());
    // The texture holds its own copy of the pixels by now, so the buffer can be released.
    buffer.reset();
    exportedTextures[name] = name;
}

// Copies the pixmap into plain RGBA bytes. The caller owns the result; if the pixmap yields no
// image, the buffer comes back as it was constructed.
ImageBuffer* CPhotoRenderer::createImageBuffer(const QPixmap& pixmap)
{
    auto* buffer = new ImageBuffer(pixmap.width(), pixmap.height());
    QImage image = pixmap.toImage();
    if (image.isNull())
        return buffer;
    // The rows are read as QRgb values below, which requires one of these two 32-bit layouts.
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    const int w = std::min(image.width(), buffer->width), h = std::min(image.height(), buffer->height);
    for (int y = 0; y < h; ++y)
    {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
        {
            uint8_t* out = buffer->pixel(x, y);
            out[0] = uint8_t(qRed(row[x]));
            out[1] = uint8_t(qGreen(row[x]));
            out[2] = uint8_t(qBlue(row[x]));
            out[3] = uint8_t(qAlpha(row[x]));
        }
    }
    return buffer;
}

int CPhotoRenderer::getThreadCount()
{
    return std::max(1, QThread::idealThreadCount());
}

// Two ramps that meet at a quality of 0.25. Increment, minimum samples and passes are 1, 1, 1 at
// 0, then 1, 4, 3 at 0.25, then 2, 10, 4 at 0.625, and 4, 16, 5 at 1; fractions are cut off.
void CPhotoRenderer::setRenderParameters(float quality, bool)
{
    quality = std::clamp(quality, 0.0f, 1.0f);
    int increment, minimum, passes;
    if (quality <= 0.25f)
    {
        const float t = 4.0f * quality;
        increment = 1;
        minimum = int(lerp(1.0f, 4.0f, t));
        passes = int(lerp(1.0f, 3.0f, t));
    }
    else
    {
        const float t = (quality - 0.25f) / 0.75f;
        increment = int(lerp(1.0f, 4.0f, t));
        minimum = int(lerp(4.0f, 16.0f, t));
        passes = int(lerp(3.0f, 5.0f, t));
    }
    yafaray::yafrayInterface_t& r = *renderer;
    // Removes what the last exported object left behind. For the same reason this must run after
    // exportScene, whose own clearing would wipe the render parameters.
    r.paramsClearAll();
    r.paramsSetInt("AA_inc_samples", increment);
    r.paramsSetInt("AA_minsamples", minimum);
    r.paramsSetInt("AA_passes", passes);
    r.paramsSetFloat("AA_pixelwidth", settings().aaPixelWidth);
    r.paramsSetFloat("AA_threshold", settings().aaThreshold);
    r.paramsSetString("filter_type", "box");
    setCommonRenderParameters();
}

// The counterpart of setRenderParameters that takes sampling and filter from the view settings
// instead of deriving them from a quality.
void CPhotoRenderer::setDefaultRenderParameters()
{
    const ViewSettings& vs = settings();
    yafaray::yafrayInterface_t& r = *renderer;
    r.paramsClearAll();
    r.paramsSetInt("AA_inc_samples", vs.aaIncSamples);
    r.paramsSetInt("AA_minsamples", vs.aaMinSamples);
    r.paramsSetInt("AA_passes", vs.aaPasses);
    r.paramsSetFloat("AA_pixelwidth", vs.aaPixelWidth);
    r.paramsSetFloat("AA_threshold", vs.aaThreshold);
    r.paramsSetString("filter_type", vs.getFilterTypeName().c_str());
    setCommonRenderParameters();
}

// Adds to the sampling values already set and must not clear them. The camera, integrator and
// background names have to match those used by exportCamera and exportScene; without the first two
// the renderer refuses to render.
void CPhotoRenderer::setCommonRenderParameters()
{
    const ViewSettings& vs = settings();
    yafaray::yafrayInterface_t& r = *renderer;
    r.paramsSetString("background_name", "world_background");
    r.paramsSetString("camera_name", "cam");
    r.paramsSetString("integrator_name", "default");
    r.paramsSetString("volintegrator_name", "volintegr");
    r.paramsSetBool("clamp_rgb", false);
    r.paramsSetBool("z_channel", true);
    r.paramsSetInt("xstart", 0);
    r.paramsSetInt("ystart", 0);
    r.paramsSetInt("width", vs.renderWidth);
    r.paramsSetInt("height", vs.renderHeight);
    r.paramsSetInt("threads", getThreadCount());
    r.paramsSetFloat("gamma", 1.0);
    r.setDrawParams(false);
}

void CPhotoRenderer::runWindow(bool startNow)
{
    const photoviews::RenderViews& views = photoviews::installed();
    // The previous window is deleted before a new one is made, so there is at most one. If no
    // window factory is installed, the pointer stays null and the callers show nothing.
    delete renderWindow;
    renderWindow = nullptr;
    if (!views.createWindow)
        return;
    renderWindow =
        views.createWindow(renderer.get(), settings().renderWidth, settings().renderHeight, 0, 0, startNow);
}

void CPhotoRenderer::renderInWindow(float quality, bool simplified, bool startNow)
{
    // The old window still draws through the renderer, so it goes before exportScene empties the
    // geometry.
    delete renderWindow;
    renderWindow = nullptr;
    exportScene(quality, simplified);
    setRenderParameters(quality, simplified);
    runWindow(startNow);
    if (renderWindow && photoviews::installed().execWindow)
        photoviews::installed().execWindow(renderWindow);
}

// Returns the result of running the window, or 0 when no window could be made or run.
int CPhotoRenderer::renderInWindowWithSettings(bool startNow)
{
    delete renderWindow;
    renderWindow = nullptr;
    // The negative quality selects the fixed sun sampling; the other sampling values come from the
    // view settings.
    exportScene(-1.0f, false);
    setDefaultRenderParameters();
    runWindow(startNow);
    if (renderWindow && photoviews::installed().execWindow)
        return photoviews::installed().execWindow(renderWindow);
    return 0;
}

// Renders into a widget of the caller and leaves the renderer's own window alone. The scene and
// parameters are complete before the widget is set up, because startNow may begin the render at
// once.
void CPhotoRenderer::renderInWidget(float quality, bool simplified, QWidget* widget, bool startNow)
{
    exportScene(quality, simplified);
    setRenderParameters(quality, simplified);
    if (photoviews::installed().setupWidget)
        photoviews::installed().setupWidget(widget, renderer.get(), settings().renderWidth,
                                            settings().renderHeight, 0, 0, startNow);
}

void CPhotoRenderer::renderInWidgetWithSettings(QWidget* widget, bool startNow)
{
    // Same order as for the window: geometry first, then the parameters that the render reads.
    exportScene(-1.0f, false);
    setDefaultRenderParameters();
    if (photoviews::installed().setupWidget)
        photoviews::installed().setupWidget(widget, renderer.get(), settings().renderWidth,
                                            settings().renderHeight, 0, 0, startNow);
}
