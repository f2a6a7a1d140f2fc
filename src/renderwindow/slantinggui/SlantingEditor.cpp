// The slanting editor: edge handles, corner frame, angle triangles, the edge pick and the checked slant.
#include "renderwindow/slantinggui/SlantingEditor.h"

#include "codes/KindValue.h"

#include "platform/UserMessages.h"
#include "renderwindow/engine/OgreEngine.h"
#include "renderwindow/geometry/LengthTolerance.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/slantinggui/SlantRecords.h"
#include "renderwindow/slantinggui/SlantingWidget.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/ViewLayout.h"
#include "renderwindow/widgets/FractionSpinBoxRW.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreHardwareBufferManager.h>
#include <OGRE/OgreManualObject.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreSubEntity.h>
#include <OGRE/OgreSubMesh.h>
#include <OGRE/OgreTechnique.h>
#include <OGRE/OgreViewport.h>

#include <QObject>

#include <algorithm>
#include <cmath>

namespace
{
const char* const FrameMaterial = "SlantingEditorMaterial";
const char* const PlaneMaterial = "SlantingPlaneMaterial";
constexpr Ogre::uint32 HandleQueryFlags = 1024;
constexpr Ogre::uint32 FrameQueryFlags = 256;
constexpr Ogre::uint8 FrameQueue = 60;
constexpr Ogre::uint8 HandleQueue = 105;
// The handles' sphere mesh: radius 3, 16 rings and 16 segments, shared by every editor.
const char* const SphereMesh = "SlantingEditorSphere";
constexpr float SphereRadius = 3.0f;

Ogre::MeshPtr sphereMesh()
{
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    if (!groups.resourceGroupExists("SlantingEditor"))
        groups.createResourceGroup("SlantingEditor");
    Ogre::MeshManager& meshes = Ogre::MeshManager::getSingleton();
    if (Ogre::MeshPtr existing = meshes.getByName(SphereMesh, "SlantingEditor"))
        return existing;
    const int rings = 16, segments = 16;
    std::vector<float> positions;
    for (int r = 0; r <= rings; ++r)
    {
        const float phi = float(M_PI) * float(r) / float(rings);
        for (int s = 0; s <= segments; ++s)
        {
            const float theta = 2.0f * float(M_PI) * float(s) / float(segments);
            positions.insert(positions.end(),
                             {SphereRadius * std::sin(phi) * std::cos(theta), SphereRadius * std::cos(phi),
                              SphereRadius * std::sin(phi) * std::sin(theta)});
        }
    }
    std::vector<Ogre::uint16> indices;
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s)
        {
            const Ogre::uint16 a = Ogre::uint16(r * (segments + 1) + s), b = Ogre::uint16(a + segments + 1);
            indices.insert(indices.end(),
                           {a, b, Ogre::uint16(a + 1), Ogre::uint16(a + 1), b, Ogre::uint16(b + 1)});
        }
    Ogre::MeshPtr mesh = meshes.createManual(SphereMesh, "SlantingEditor");
    Ogre::SubMesh* sub = mesh->createSubMesh();
    sub->useSharedVertices = false;
    sub->vertexData = new Ogre::VertexData();
    sub->vertexData->vertexDeclaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    Ogre::HardwareBufferManager& buffers = Ogre::HardwareBufferManager::getSingleton();
    Ogre::HardwareVertexBufferSharedPtr vertexBuffer = buffers.createVertexBuffer(
        12, positions.size() / 3, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
    vertexBuffer->writeData(0, positions.size() * sizeof(float), positions.data(), true);
    sub->vertexData->vertexBufferBinding->setBinding(0, vertexBuffer);
    sub->vertexData->vertexCount = positions.size() / 3;
    sub->indexData->indexBuffer =
        buffers.createIndexBuffer(Ogre::HardwareIndexBuffer::IT_16BIT, indices.size(),
                                  Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
    sub->indexData->indexBuffer->writeData(0, indices.size() * sizeof(Ogre::uint16), indices.data(), true);
    sub->indexData->indexCount = indices.size();
    mesh->_setBounds(Ogre::AxisAlignedBox(-SphereRadius, -SphereRadius, -SphereRadius, SphereRadius,
                                          SphereRadius, SphereRadius));
    mesh->_setBoundingSphereRadius(SphereRadius);
    mesh->load();
    return mesh;
}

const Ogre::ColourValue FrameColour(0, 0, 1, 1);
const Ogre::ColourValue SelectedColour(0.6f, 0.6f, 0, 1);
const Ogre::ColourValue SlantedColour(0, 0.6f, 0, 1);
const Ogre::ColourValue HorizontalPlaneColour(1, 0.9f, 0.9f, 1);
const Ogre::ColourValue VerticalPlaneColour(0.9f, 1, 0.9f, 1);

int g_frameCounter = 0;

Ogre::SceneManager* sceneManager()
{
    OgreEngine* engine = OgreEngine::getInstance();
    return engine ? engine->getSceneManager() : nullptr;
}

void ensureVertexColourMaterial(const char* name, bool depth)
{
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    if (materials.getByName(name, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME))
        return;
    Ogre::MaterialPtr material =
        materials.create(name, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    pass->setLightingEnabled(false);
    pass->setDepthWriteEnabled(depth);
    pass->setDepthCheckEnabled(depth);
    pass->setCullingMode(Ogre::CULL_NONE);
    Ogre::TextureUnitState* unit = pass->createTextureUnitState();
    unit->setColourOperationEx(Ogre::LBX_SOURCE1, Ogre::LBS_DIFFUSE, Ogre::LBS_DIFFUSE);
    unit->setAlphaOperation(Ogre::LBX_SOURCE1, Ogre::LBS_DIFFUSE, Ogre::LBS_DIFFUSE);
    material->load();
}

// A handle's own material: drawn on top in one manual colour.
Ogre::MaterialPtr handleMaterial(const std::string& name)
{
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    Ogre::MaterialPtr material =
        materials.create(name, Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    pass->setLightingEnabled(false);
    pass->setDepthWriteEnabled(false);
    pass->setDepthCheckEnabled(false);
    pass->createTextureUnitState();
    material->load();
    return material;
}

// The unit outward axis of an edge in scene axes, and the thickness axis, by orientation.
Ogre::Vector3 outwardAxis(ThicknessAxis orientation, int edge)
{
    static const Ogre::Vector3 axes[3][4] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 0, 1}, {-1, 0, 0}},
        {{0, 0, -1}, {0, 1, 0}, {0, 0, 1}, {0, -1, 0}},
        {{0, -1, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}},
    };
    return axes[std::max(0, std::min(2, kindValue(orientation)))][edge & 3];
}

int thicknessAxis(ThicknessAxis orientation)
{
    return orientation == ThicknessAxis::Horizontal ? 1 : (orientation == ThicknessAxis::Vertical ? 0 : 2);
}
} // namespace

SlantingEditor::SlantingEditor(Object* object) : m_object(object), m_board(dynamic_cast<Board*>(object))
{
    rebuildGeometry(true, nullptr);
}

SlantingEditor::~SlantingEditor()
{
    Ogre::SceneManager* scene = sceneManager();
    if (!scene)
        return;
    if (m_frame)
        scene->destroyManualObject(m_frame);
    if (m_frameNode)
        scene->destroySceneNode(m_frameNode);
    for (size_t i = 0; i < m_handles.size(); ++i)
    {
        const std::string material = m_handles[i]->getSubEntity(0)->getMaterialName();
        scene->destroyEntity(m_handles[i]);
        scene->destroySceneNode(m_handleNodes[i]);
        Ogre::MaterialManager::getSingleton().remove(material,
                                                     Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
    }
    for (Ogre::ManualObject* plane : m_planeObjects)
        if (plane)
        {
            Ogre::SceneNode* node = plane->getParentSceneNode();
            scene->destroyManualObject(plane);
            if (node)
                scene->destroySceneNode(node);
        }
    // The panel belongs to the main window once docked.
}

void SlantingEditor::setView(OgreView* view)
{
    if (!m_view || !m_view->isActive())
        m_view = view;
}

QWidget* SlantingEditor::getPanel()
{
    return m_panel;
}

void SlantingEditor::showPanel()
{
    if (!m_panel)
        m_panel = new SlantingWidget(this);
    enableResetButton();
    if (m_board)
    {
        const BoardShape& shape = m_board->getShape();
        m_edge = shape.getSlantEdge() % 4;
        m_arc = shape.isSlantArc();
        m_trimEdges = shape.isSlantTrimEdges();
        m_trimSelected = shape.isSlantTrimOpposite();
    }
    m_panel->refresh();
}

void SlantingEditor::enableResetButton()
{
    if (m_panel)
        m_panel->setResetEnabled(true);
}

void SlantingEditor::refreshPanel()
{
    if (m_panel && m_edge >= 0 && m_edge <= 3)
    {
        m_cachedBox.setNull();
        rebuildGeometry(false, nullptr);
        m_panel->loadFromEditor();
    }
}

void SlantingEditor::setMaterialFit(BoardGrain grain, MaterialGrain materialGrain,
                                    const Ogre::Vector3& sheetSize)
{
    m_materialFit.grain = grain;
    m_materialFit.materialGrain = materialGrain;
    m_materialFit.sheetSize = sheetSize;
}

bool SlantingEditor::needsResetWarning(int edge, float a, float b, float) const
{
    if (!m_board)
        return false;
    const BoardShape& shape = m_board->getShape();
    if (shape.getSlantSkew() == 0.0f && shape.getSlantRise() == 0.0f)
        return false;
    return (edge % 4) != (shape.getSlantEdge() % 4) && (a != 0.0f || b != 0.0f);
}

bool SlantingEditor::onMousePress(const Ogre::Ray& ray, Ogre::Camera* camera)
{
    m_drag = Drag();
    scaleHandlesToScreen(camera);
    OgreEngine* engine = OgreEngine::getInstance();
    int picked = -1;
    if (Ogre::Entity* entity = engine ? engine->pickEntityByRay(ray, HandleQueryFlags) : nullptr)
        for (size_t i = 0; i < m_handles.size(); ++i)
            if (m_handles[i] == entity)
                picked = int(i);
    if (picked < 0)
        return false;
    if (picked == m_edge)
    {
        // The selected edge's handle: a drag along the edge slants the board.
        beginDrag(ray);
        return false;
    }
    float horizontal = 0.0f, vertical = 0.0f;
    if (m_panel)
        m_panel->anglesToOffsets(horizontal, vertical);
    if (needsResetWarning(picked, horizontal, vertical, 0.0f))
    {
        const platform::MessageButton answer = platform::warning(
            nullptr, QObject::tr("Warning"),
            QObject::tr("Board was already slanted.\nSlanting other edge will reset the board and will apply "
                        "slanting on the selected edge"),
            platform::Ok | platform::Cancel);
        if (answer != platform::Ok)
            return false;
    }
    m_edge = picked;
    if (m_panel)
    {
        m_panel->onResetClicked();
        m_panel->refresh();
    }
    enableResetButton();
    rebuildGeometry(true, nullptr);
    beginDrag(ray);
    return true;
}

Ogre::Vector3 SlantingEditor::handleFor(float horizontal, float vertical) const
{
    std::vector<Ogre::Vector3> rings[2];
    m_board->getShape().previewSlantedBoxCorners(rings[0], rings[1], Ogre::Vector2(horizontal, vertical),
                                                 m_edge, m_arc, m_trimEdges, m_trimSelected);
    const size_t n = std::min(rings[0].size(), rings[1].size());
    if (n < 4)
        return Ogre::Vector3::ZERO;
    const size_t i = size_t(m_edge) % n, next = (i + 1) % n;
    Ogre::Vector3 p = ((rings[0][i] + rings[0][next]) * 0.5f + (rings[1][i] + rings[1][next]) * 0.5f) * 0.5f;
    if (Ogre::SceneNode* parentNode = m_board->getParentSceneNode())
        p = parentNode->_getFullTransform() * p;
    return p;
}

float SlantingEditor::widthAcrossEdge() const
{
    // The panel measures its angles on the unslanted box: the edge before the selected one spans it.
    const BoardShape& shape = m_board->getShape();
    const Ogre::Vector3 size = shape.isSlanted(true) ? shape.getSlantRecord().sizeAtSlant : shape.getLocalSize();
    std::vector<Ogre::Vector3> rings[2];
    BoardShape::computeSlantedBoxCorners(m_edge % 4, false, false, false, 0.0f, 0.0f, size.x, size.y, size.z,
                                         shape.getOrientation(), shape.getPosition(), rings[0], rings[1]);
    if (rings[0].size() < 4)
        return 0.0f;
    const size_t e = size_t(m_edge % 4);
    return rings[0][e].distance(rings[0][(e + 3) % 4]);
}

void SlantingEditor::beginDrag(const Ogre::Ray& ray)
{
    m_drag = Drag();
    if (!m_board || !m_panel || m_arc || m_edge < 0 || !m_panel->mSpinBoxHorAngle->isEnabled())
        return;
    m_panel->anglesToOffsets(m_drag.horizontal, m_drag.vertical);
    m_drag.width = widthAcrossEdge();
    if (m_drag.width <= 0.0f)
        return;
    // The handle's motion for one unit of horizontal offset, in the plane of the screen.
    const Ogre::Vector3 here = handleFor(m_drag.horizontal, m_drag.vertical);
    const Ogre::Vector3 normal = ray.getDirection().normalisedCopy();
    Ogre::Vector3 perOffset = handleFor(m_drag.horizontal + 1.0f, m_drag.vertical) - here;
    perOffset -= normal * normal.dotProduct(perOffset);
    if (perOffset.squaredLength() < 1e-8f)
        return; // the edge is seen end on: a drag cannot move along it
    m_drag.plane = Ogre::Plane(normal, here);
    const std::pair<bool, Ogre::Real> hit = ray.intersects(m_drag.plane);
    if (!hit.first)
        return;
    m_drag.start = ray.getPoint(hit.second);
    m_drag.perOffset = perOffset;
    m_drag.startAngle = m_panel->mSpinBoxHorAngle->value();
    m_drag.active = true;
}

bool SlantingEditor::onMouseMove(const Ogre::Ray& ray)
{
    if (!m_drag.active || !m_panel)
        return false;
    const std::pair<bool, Ogre::Real> hit = ray.intersects(m_drag.plane);
    if (!hit.first)
        return false;
    const Ogre::Vector3 moved = ray.getPoint(hit.second) - m_drag.start;
    const float offset =
        m_drag.horizontal + moved.dotProduct(m_drag.perOffset) / m_drag.perOffset.squaredLength();
    // The panel's angle for that offset, within its range; the panel previews it.
    const double angle = std::max(-89.0, std::min(89.0, std::atan(double(offset) / double(m_drag.width)) *
                                                             180.0 / M_PI));
    const double rounded = std::round(angle * 100.0) / 100.0;
    if (rounded == m_panel->mSpinBoxHorAngle->value())
        return false;
    m_panel->mSpinBoxHorAngle->setValue(rounded);
    return true;
}

bool SlantingEditor::onMouseRelease()
{
    if (!m_drag.active)
        return false;
    const bool moved = m_panel && m_panel->mSpinBoxHorAngle->value() != m_drag.startAngle;
    m_drag = Drag();
    if (!moved)
        return false;
    // One Apply: one checked slant, one command.
    m_panel->onApplyClicked();
    return true;
}

void SlantingEditor::scaleHandlesToScreen(Ogre::Camera* camera)
{
    if (!camera || !camera->getViewport() || camera->getViewport()->getActualWidth() <= 0)
        return;
    const Ogre::Matrix4 m = camera->getProjectionMatrix() * camera->getViewMatrix();
    const Ogre::Matrix4 inverse = m.inverse();
    const float w = float(camera->getViewport()->getActualWidth());
    for (Ogre::SceneNode* node : m_handleNodes)
    {
        const Ogre::Vector3 p = node->getPosition();
        Ogre::Vector3 screen = m * p;
        screen.x += m_handleScreenSize / w;
        const float d = p.distance(inverse * screen);
        node->setScale(Ogre::Vector3(d / m_handleRadius));
    }
}

void SlantingEditor::rebuildGeometry(int preview, void* offsets)
{
    rebuildGeometry(preview != 0, static_cast<const Ogre::Vector3*>(offsets));
}

void SlantingEditor::rebuildGeometry(bool preview, const Ogre::Vector3* offsets)
{
    if (!m_board)
        return;
    if (preview)
        updateCorners(offsets);
    else
    {
        const Ogre::AxisAlignedBox box = m_board->getShape().getBoundingBox(true);
        if (box != m_cachedBox)
        {
            m_cachedBox = box;
            updateCorners(nullptr);
            if (m_panel)
            {
                m_panel->buildReferenceCorners();
                m_panel->loadFromEditor();
            }
        }
    }
    buildFrame();
    placeHandles();
    buildAnglePlanes();
}

void SlantingEditor::updateCorners(const Ogre::Vector3* offsets)
{
    const BoardShape& shape = m_board->getShape();
    m_rings[0].clear();
    m_rings[1].clear();
    if (offsets)
    {
        shape.previewSlantedBoxCorners(m_rings[0], m_rings[1], Ogre::Vector2(offsets->x, offsets->y), m_edge,
                                       m_arc, m_trimEdges, m_trimSelected);
        m_shownVertical = offsets->y;
    }
    else
    {
        shape.getSlantedBoxCorners(m_rings[0], m_rings[1]);
        m_arc = shape.isSlantArc();
        m_trimEdges = shape.isSlantTrimEdges();
        m_trimSelected = shape.isSlantTrimOpposite();
        m_shownVertical = shape.getSlantRise();
    }
}

void SlantingEditor::buildFrame()
{
    Ogre::SceneManager* scene = sceneManager();
    if (!scene || m_rings[0].size() < 2)
        return;
    if (!m_frame)
    {
        ensureVertexColourMaterial(FrameMaterial, true);
        m_name = "SlantingEditor_" + std::to_string(g_frameCounter++);
        m_frame = scene->createManualObject(m_name);
        m_frame->setDynamic(true);
        m_frame->setQueryFlags(FrameQueryFlags);
        m_frame->setRenderQueueGroup(FrameQueue);
        m_frameNode = scene->getRootSceneNode()->createChildSceneNode();
        m_frameNode->attachObject(m_frame);
    }
    // The parent's transform takes the corners, kept relative to the parent, into the world.
    Ogre::SceneNode* parentNode = m_board->getParentSceneNode();
    if (parentNode)
    {
        m_frameNode->setPosition(parentNode->_getDerivedPosition());
        m_frameNode->setOrientation(parentNode->_getDerivedOrientation());
    }
    const bool first = m_frame->getSections().empty();
    if (first)
        m_frame->begin(FrameMaterial, Ogre::RenderOperation::OT_LINE_LIST);
    else
        m_frame->beginUpdate(0);
    auto segment = [&](const Ogre::Vector3& a, const Ogre::Vector3& b)
    {
        m_frame->position(a);
        m_frame->colour(FrameColour);
        m_frame->position(b);
        m_frame->colour(FrameColour);
    };
    for (const std::vector<Ogre::Vector3>& ring : m_rings)
        for (size_t j = 0; j < ring.size(); ++j)
            segment(ring[j], ring[(j + 1) % ring.size()]);
    for (size_t j = 0; j < m_rings[0].size() && j < m_rings[1].size(); ++j)
        segment(m_rings[0][j], m_rings[1][j]);
    m_frame->end();
    m_frameNode->setVisible(true);
}

void SlantingEditor::placeHandles()
{
    Ogre::SceneManager* scene = sceneManager();
    const size_t n = std::min(m_rings[0].size(), m_rings[1].size());
    if (!scene || n < 4)
        return;
    if (m_handles.empty())
        for (size_t i = 0; i < 4; ++i)
        {
            const std::string name = m_name + "_Handle_" + std::to_string(i);
            Ogre::Entity* entity = scene->createEntity(name, sphereMesh());
            entity->setMaterial(handleMaterial(name));
            entity->setQueryFlags(HandleQueryFlags);
            entity->setRenderQueueGroup(HandleQueue);
            Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode();
            node->attachObject(entity);
            m_handles.push_back(entity);
            m_handleNodes.push_back(node);
            m_handleColours.push_back(FrameColour);
        }
    Ogre::SceneNode* parentNode = m_board->getParentSceneNode();
    const BoardShape& shape = m_board->getShape();
    const bool slanted = shape.getSlantSkew() != 0.0f || shape.getSlantRise() != 0.0f;
    for (size_t i = 0; i < m_handles.size(); ++i)
    {
        const size_t next = (i + 1) % m_handles.size();
        Ogre::Vector3 p =
            ((m_rings[0][i] + m_rings[0][next]) * 0.5f + (m_rings[1][i] + m_rings[1][next]) * 0.5f) * 0.5f;
        if (parentNode)
            p = parentNode->_getFullTransform() * p;
        m_handleNodes[i]->setPosition(p);
        Ogre::ColourValue colour = FrameColour;
        if (int(i) == m_edge)
            colour = SelectedColour;
        else if (slanted && shape.getSlantEdge() % 4 == int(i))
            colour = SlantedColour;
        m_handleColours[i] = colour;
        Ogre::Pass* pass = m_handles[i]->getSubEntity(0)->getMaterial()->getTechnique(0)->getPass(0);
        pass->getTextureUnitState(0)->setColourOperationEx(Ogre::LBX_SOURCE1, Ogre::LBS_MANUAL,
                                                           Ogre::LBS_CURRENT, colour);
        m_handles[i]->setVisible(true);
    }
}

void SlantingEditor::buildAnglePlanes()
{
    Ogre::SceneManager* scene = sceneManager();
    const int n = int(std::min(m_rings[0].size(), m_rings[1].size()));
    if (!scene || n < 4 || m_edge < 0)
        return;
    const int e = m_edge % n;
    const int o = (e + 2) % 4;
    const std::vector<Ogre::Vector3>& f = m_shownVertical >= 0.0f ? m_rings[0] : m_rings[1];
    const Ogre::Vector3 P = (f[e] + f[(e + 1) % n]) * 0.5f;
    const Ogre::Vector3 Q = (f[o] + f[(o + 1) % n]) * 0.5f;
    const ThicknessAxis orientation = m_board->getOrientation();
    const Ogre::Vector3 normal = outwardAxis(orientation, e);
    Ogre::Vector3 R = P;
    const int t = thicknessAxis(orientation);
    R[size_t(t)] = Q[size_t(t)];
    const Ogre::Vector3 u = (R - Q).normalisedCopy();
    // Straight across from Q at the board's own length: the planes end at the chosen edge and do not
    // stand out past the board (twice the length reached out of the cabinet, to the edge of a view).
    const Ogre::Vector3 T = Q + normal * normal.dotProduct(R - Q);
    auto cosine = [](const Ogre::Vector3& a, const Ogre::Vector3& b)
    {
        const float la = a.length(), lb = b.length();
        return la > 0.0f && lb > 0.0f ? a.dotProduct(b) / (la * lb) : 1.0f;
    };
    const float cosAlpha = cosine(u, T - Q);
    const Ogre::Vector3 R2 = Q + u * ((T - Q).length() / (std::fabs(cosAlpha) > 1e-6f ? cosAlpha : 1.0f));
    const float cosBeta = cosine(u, P - Q);
    const Ogre::Vector3 S =
        Q + (P - Q).normalisedCopy() * ((R2 - Q).length() / (std::fabs(cosBeta) > 1e-6f ? cosBeta : 1.0f));
    const Ogre::Vector3 corners[2][3] = {{Q, T, R2}, {Q, S, R2}};
    const Ogre::ColourValue colours[2] = {HorizontalPlaneColour, VerticalPlaneColour};
    const char* names[2] = {"_HorizontalAnglePlane", "_VerticalAnglePlane"};
    ensureVertexColourMaterial(PlaneMaterial, true);
    Ogre::SceneNode* parentNode = m_board->getParentSceneNode();
    for (int i = 0; i < 2; ++i)
    {
        for (int k = 0; k < 3; ++k)
            m_planes[i][k] = corners[i][k];
        if (!m_planeObjects[i])
        {
            m_planeObjects[i] = scene->createManualObject(m_name + names[i]);
            m_planeObjects[i]->setDynamic(true);
            m_planeObjects[i]->setQueryFlags(FrameQueryFlags);
            scene->getRootSceneNode()->createChildSceneNode()->attachObject(m_planeObjects[i]);
            m_planeObjects[i]->begin(PlaneMaterial, Ogre::RenderOperation::OT_TRIANGLE_LIST);
        }
        else
            m_planeObjects[i]->beginUpdate(0);
        for (int k = 0; k < 3; ++k)
        {
            m_planeObjects[i]->position(corners[i][k]);
            m_planeObjects[i]->colour(colours[i]);
        }
        m_planeObjects[i]->end();
        if (parentNode)
        {
            m_planeObjects[i]->getParentSceneNode()->setPosition(parentNode->_getDerivedPosition());
            m_planeObjects[i]->getParentSceneNode()->setOrientation(parentNode->_getDerivedOrientation());
        }
        m_planeObjects[i]->setVisible(true);
    }
}

Ogre::Vector3 SlantingEditor::getHandlePosition(int edge) const
{
    return edge >= 0 && edge < int(m_handleNodes.size()) ? m_handleNodes[size_t(edge)]->getPosition()
                                                         : Ogre::Vector3::ZERO;
}

Ogre::ColourValue SlantingEditor::getHandleColour(int edge) const
{
    return edge >= 0 && edge < int(m_handleColours.size()) ? m_handleColours[size_t(edge)]
                                                           : Ogre::ColourValue();
}

Ogre::Entity* SlantingEditor::getHandleEntity(int edge) const
{
    return edge >= 0 && edge < int(m_handles.size()) ? m_handles[size_t(edge)] : nullptr;
}

bool SlantingEditor::applyAndVerify(int edge, bool arc, bool trim, bool trimSelected, float vertical,
                                    float horizontal, float third)
{
    if (!m_board)
        return false;
    const BoardSlantRecord saved = m_board->getShape().getSlantRecord();
    m_board->getShape().applySlanting(edge, arc, trim, trimSelected, vertical, horizontal, third);
    const bool accepted = verifyAndEmitSlantingChanged();
    if (!accepted)
        m_board->getShape().getSlantRecord() = saved;
    return accepted;
}

bool SlantingEditor::isInsideParent() const
{
    const BoardShape& shape = m_board->getShape();
    if (shape.getSlantSkew() == 0.0f && shape.getSlantRise() == 0.0f && shape.getSlantThird() == 0.0f)
        return true;
    const Object* parent = m_board->getParent();
    if (!parent)
        return true;
    // The parent's size in scene axes (y up), like the slanted corners.
    const Ogre::Vector3 model = parent->getSize();
    const Ogre::Vector3 size(model.x, model.z, model.y);
    const Ogre::AxisAlignedBox box = shape.getBoundingBox(true);
    for (size_t axis = 0; axis < 3; ++axis)
        if (box.getMinimum()[axis] < -geometry::LengthTolerance ||
            box.getMaximum()[axis] > size[axis] + geometry::LengthTolerance)
            return false;
    return true;
}

bool SlantingEditor::verifyAndEmitSlantingChanged()
{
    if (!m_board)
        return false;
    const BoardShape& shape = m_board->getShape();
    const bool inside = isInsideParent();
    const bool fits = m_materialFit.fits(m_board->getOrientation(), shape.getLocalSize());
    const Ogre::Vector3 size = shape.getLocalSize();
    const bool positive = size.x > 0.0f && size.y > 0.0f && size.z > 0.0f;
    if (inside && fits && positive)
    {
        emit slantingChanged(slantrecords::fromShape(shape));
        // Every view shows the slanted board, not only the one that rendered the edit.
        if (ViewLayout* layout = m_view ? m_view->getLayout() : nullptr)
            for (View* view : layout->getViews())
                if (auto* ogreView = qobject_cast<OgreView*>(view))
                    ogreView->requestRedraw();
        return true;
    }
    std::string message;
    if (inside)
        message = !fits ? "Board does not fit into the material selected."
                        : "Cannot create boards with negative dimensions.";
    else
    {
        const Object* parent = m_board->getParent();
        const ObjectKind kind = parent ? parent->getObjectKind() : ObjectKind::None;
        const char* word = kind == ObjectKind::Door       ? "door"
                           : kind == ObjectKind::Drawer   ? "drawer"
                           : kind == ObjectKind::Hardware ? "hardware"
                                                          : "assembly";
        message = std::string("Board goes outside the ") + word + ".";
    }
    const BoardSlantRecord record = shape.getSlantRecord();
    m_board->getShape().restoreBeforeSlanting(record);
    m_board->rebuild(Object::GeometryChanged);
    warn(message);
    return false;
}

void SlantingEditor::warn(const std::string& text) const
{
    if (OgreEngine* engine = OgreEngine::getInstance())
        engine->showWarning("Warning", text);
}
