// Orbit, fly, zoom towards the pointer, fit and zoom to a rectangle for the perspective view.
#include "renderwindow/views/ModelViewCamera.h"

#include "codes/ItemKind.h"
#include "renderwindow/engine/OgreEngine.h"
#include "renderwindow/scene/Object.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreRoot.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreViewport.h>

#include <algorithm>

namespace
{
float g_lastZoomFactor = 1.0f;
// Iterative placements stop here whatever happens, so a degenerate scene cannot hang the view.
constexpr int MaxSteps = 20000;
constexpr Ogre::uint32 BoardMask = objectKindBits(ObjectKind::Board);
// The type flags of a movable object factory that scene queries do not reach.
constexpr Ogre::uint32 NoTypeFlags = 0;

void projectedExtent(const Ogre::Matrix4& matrix, const std::vector<Ogre::Vector3>& points, float limit,
                     float& width, float& height)
{
    Ogre::Vector2 lo(1e30f, 1e30f), hi(-1e30f, -1e30f);
    bool outside = false;
    for (const Ogre::Vector3& p : points)
    {
        const Ogre::Vector3 s = matrix * p;
        lo.makeFloor(Ogre::Vector2(s.x, s.y));
        hi.makeCeil(Ogre::Vector2(s.x, s.y));
        if (s.x < -limit || s.x > limit || s.y < -limit || s.y > limit)
            outside = true;
    }
    width = outside ? 100.0f : hi.x - lo.x;
    height = hi.y - lo.y;
}
} // namespace

ModelViewCamera::ModelViewCamera(Ogre::Camera* camera) : ViewCamera(camera) {}

ModelViewCamera::ModelViewCamera(const ModelViewCamera& other)
    : ViewCamera(other), m_flyMode(other.m_flyMode), m_yaw(other.m_yaw), m_pitch(other.m_pitch),
      m_roll(other.m_roll), m_distance(other.m_distance)
{
}

ModelViewCamera::~ModelViewCamera() = default;

float ModelViewCamera::lastZoomFactor()
{
    return g_lastZoomFactor;
}

void ModelViewCamera::reset()
{
    setTargetPoint(Ogre::Vector3::ZERO);
    m_distance = 100.0f;
    m_yaw = m_pitch = m_roll = 0.0f;
    m_dirty = true;
}

void ModelViewCamera::activate()
{
    m_dirty = true;
    m_camera->disableReflection();
    m_camera->setProjectionType(Ogre::PT_PERSPECTIVE);
    node()->setFixedYawAxis(true, Ogre::Vector3::UNIT_Y);
    update();
}

void ModelViewCamera::translate(const Ogre::Vector3& vector)
{
    setTargetPoint(getTarget() + vector);
    m_dirty = true;
}

void ModelViewCamera::pan(const Ogre::Vector3& vector)
{
    m_dirty = true;
    const Ogre::Quaternion& r = node()->getOrientation();
    const Ogre::Vector3 target = getTarget();
    if (m_flyMode)
    {
        setTargetPoint(target + r * vector);
        return;
    }
    const Ogre::Vector3 w = r * (-vector);
    setTargetPoint(target + Ogre::Vector3(-w.x, -w.y, w.z));
}

void ModelViewCamera::rotate(float yaw, float pitch, float roll)
{
    m_yaw += yaw;
    m_pitch += pitch;
    m_roll += roll;
    m_dirty = true;
}

void ModelViewCamera::setDistance(float distance)
{
    m_distance = distance;
    m_dirty = true;
}

Ogre::Vector3 ModelViewCamera::getTarget()
{
    if (m_focusKind == FocusEntity && m_focusEntity && m_focusEntity->getParentSceneNode())
    {
        Ogre::SceneNode* parent = m_focusEntity->getParentSceneNode();
        m_target = parent->_getDerivedPosition() + m_focusEntity->getBoundingBox().getCenter();
    }
    else if (m_focusKind == FocusObject && m_focusObject)
    {
        Ogre::AxisAlignedBox box;
        if (worldBox(m_focusObject, nullptr, box))
            m_target = box.getCenter();
    }
    return m_target;
}

void ModelViewCamera::place(const Ogre::Plane& rememberedPlane, bool remembered)
{
    if (m_camera->isReflected())
        m_camera->disableReflection();
    const Ogre::Vector3 target = getTarget();
    setCameraPosition(target - cameraDirection() * m_distance);
    if (!m_flyMode)
        m_camera->enableReflection(Ogre::Plane(Ogre::Vector3::UNIT_Z, target));
    else if (remembered)
        m_camera->enableReflection(rememberedPlane);
}

class ModelViewCamera::BoardBoxesScope
{
  public:
    explicit BoardBoxesScope(ModelViewCamera& camera)
        : m_camera(camera), m_outermost(!camera.m_boardBoxesHeld)
    {
        if (m_outermost)
            m_camera.gatherBoardBoxes();
    }
    ~BoardBoxesScope()
    {
        if (!m_outermost)
            return;
        m_camera.m_boardBoxes.clear();
        m_camera.m_boardBoxesHeld = false;
    }
    BoardBoxesScope(const BoardBoxesScope&) = delete;
    BoardBoxesScope& operator=(const BoardBoxesScope&) = delete;

  private:
    ModelViewCamera& m_camera;
    const bool m_outermost;
};

bool ModelViewCamera::cameraInsideBoard()
{
    // The eye in the world the camera shows: its reflection while it looks through one.
    const Ogre::Vector3 position =
        m_camera->isReflected() ? m_camera->getReflectionMatrix() * cameraPosition() : cameraPosition();
    if (m_picked)
    {
        Ogre::AxisAlignedBox box;
        if (!worldBox(m_picked, nullptr, box))
            return false;
        box.setExtents(box.getMinimum() - 0.1f, box.getMaximum() + 0.1f);
        return box.contains(position);
    }
    const Ogre::Vector3 target = getTarget();
    Ogre::Vector3 towards = position - target;
    if (towards.isZeroLength())
        return false;
    // A shown board that the ray from the target through the camera meets and whose grown box holds
    // the camera.
    const Ogre::Ray ray(target, towards.normalisedCopy());
    const BoardBoxesScope boxes(*this);
    return std::any_of(m_boardBoxes.begin(), m_boardBoxes.end(),
                       [&](const BoardBox& board)
                       { return board.grown.contains(position) && ray.intersects(board.box).first; });
}

void ModelViewCamera::gatherBoardBoxes()
{
    m_boardBoxesHeld = true;
    m_boardBoxes.clear();
    // The objects a board ray query of the scene reaches: every kind of movable object in the scene
    // with the board query flag.
    Ogre::SceneManager* scene = m_camera->getSceneManager();
    for (const auto& factory : Ogre::Root::getSingleton().getMovableObjectFactories())
        for (const auto& entry : scene->getMovableObjects(factory.first))
        {
            const Ogre::MovableObject* movable = entry.second;
            // Scene queries reach no object of a factory without type flags.
            if (movable->getTypeFlags() == NoTypeFlags)
                break;
            if (!(movable->getQueryFlags() & BoardMask) || !movable->isInScene() || !movable->isVisible())
                continue;
            BoardBox board;
            board.box = movable->getWorldBoundingBox(true);
            if (board.box.isNull())
                continue;
            board.grown = board.box;
            board.grown.setExtents(board.box.getMinimum() - 0.1f, board.box.getMaximum() + 0.1f);
            m_boardBoxes.push_back(board);
        }
}

void ModelViewCamera::update()
{
    if (!m_dirty || !m_camera)
        return;
    const bool remembered = m_camera->isReflected();
    const Ogre::Plane plane = remembered ? m_camera->getReflectionPlane() : Ogre::Plane();
    m_camera->disableReflection();
    m_dirty = false;

    const Ogre::Quaternion orientation = Ogre::Quaternion(Ogre::Radian(m_yaw), Ogre::Vector3::UNIT_Y) *
                                         Ogre::Quaternion(Ogre::Radian(m_pitch), Ogre::Vector3::UNIT_X) *
                                         Ogre::Quaternion(Ogre::Radian(m_roll), Ogre::Vector3::UNIT_Z);
    node()->setOrientation(orientation);

    place(plane, remembered);
    {
        const BoardBoxesScope boxes(*this);
        for (int step = 0; step < MaxSteps && cameraInsideBoard(); ++step)
        {
            m_distance += std::max(m_distance / 100.0f, 0.1f);
            place(plane, remembered);
        }
    }
    m_picked = nullptr;
    const float d = std::max(m_distance, 100.0f);
    m_camera->setNearClipDistance(d * 0.001f);
    m_camera->setFarClipDistance(d * 100.0f);
}

void ModelViewCamera::zoom(float factor, const Ogre::Ray& ray, float limit)
{
    if (factor >= 1.0f && limit <= m_distance)
        return;
    // The eye moves along the pointer's ray so that its distance to the surface under the pointer
    // changes by the factor: what lies under the pointer grows or shrinks by the same factor per
    // step as in the plane views, and stays under the pointer. Measured to the target alone, a near
    // cabinet would grow many times per step and the eye soon stand inside it.
    const Ogre::Vector3 target = getTarget();
    Ogre::Vector3 eye = cameraPosition();
    Ogre::Vector3 direction = cameraDirection();
    if (m_camera->isReflected())
    {
        // The camera looks through its reflection: work in the world it shows.
        const Ogre::Matrix4& reflection = m_camera->getReflectionMatrix();
        eye = reflection * eye;
        direction = (reflection.linear() * direction).normalisedCopy();
    }
    const Ogre::Ray fromEye(eye, ray.getDirection().normalisedCopy());
    float hit = -1.0f;
    {
        const BoardBoxesScope boxes(*this);
        for (const BoardBox& board : m_boardBoxes)
        {
            if (board.grown.contains(eye))
                continue;
            const std::pair<bool, Ogre::Real> meets = fromEye.intersects(board.box);
            if (meets.first && meets.second > 0.0f && (hit < 0.0f || meets.second < hit))
                hit = meets.second;
        }
    }
    if (hit < 0.0f)
    {
        const std::pair<bool, Ogre::Real> meets = fromEye.intersects(Ogre::Plane(-direction, target));
        hit = meets.first && meets.second > 0.0f ? meets.second : m_distance;
    }
    if (OgreEngine* engine = OgreEngine::getInstance())
        m_picked = Object::from(engine->pickObjectByRay(ray, BoardMask));
    const Ogre::Vector3 newEye = eye + fromEye.getDirection() * (hit * (1.0f - factor));
    Object* picked = m_picked;
    m_distance *= factor;
    setTargetPoint(newEye + direction * m_distance);
    m_picked = picked;
    m_dirty = true;
    g_lastZoomFactor = factor;
}

void ModelViewCamera::zoomToArea(ZoomAreaRequest request)
{
    if (!m_camera || !m_camera->getViewport())
        return;
    const int left = std::min(request.left, request.right), right = std::max(request.left, request.right);
    const int top = std::min(request.top, request.bottom), bottom = std::max(request.top, request.bottom);
    const float width = float(m_camera->getViewport()->getActualWidth());
    const float height = float(m_camera->getViewport()->getActualHeight());
    auto rayAt = [&](float x, float y) { return m_camera->getCameraToViewportRay(x / width, y / height); };

    const Ogre::Ray centre = rayAt(0.5f * (left + right), 0.5f * (top + bottom));
    Ogre::Plane plane(centre.getDirection(), getTarget());
    Ogre::Vector3 target;
    if (!request.objects.empty() && !request.rays.empty())
    {
        float nearest = -1.0f;
        Ogre::Ray nearestRay;
        Ogre::RaySceneQuery* query = m_camera->getSceneManager()->createRayQuery(Ogre::Ray());
        for (size_t i = 0; i < request.objects.size() && i < request.rays.size(); ++i)
        {
            Object* object = request.objects[i];
            if (!object)
                continue;
            query->setRay(request.rays[i]);
            query->setQueryMask(0xFFFFFFFF);
            for (const Ogre::RaySceneQueryResultEntry& hit : query->execute())
                if (hit.movable && hit.movable == object->getEntity() &&
                    (nearest < 0.0f || hit.distance <= nearest))
                {
                    nearest = hit.distance;
                    nearestRay = request.rays[i];
                }
        }
        m_camera->getSceneManager()->destroyQuery(query);
        if (nearest < 0.0f)
            return;
        target = nearestRay.getOrigin() + nearestRay.getDirection().normalisedCopy() * nearest;
        plane = Ogre::Plane(centre.getDirection(), target);
    }
    else
    {
        const std::pair<bool, Ogre::Real> hit = centre.intersects(plane);
        if (!hit.first)
            return;
        target = centre.getPoint(hit.second);
    }
    setTargetPoint(target);

    std::vector<Ogre::Vector3> corners;
    for (const auto& xy : {std::make_pair(left, top), std::make_pair(right, top),
                           std::make_pair(left, bottom), std::make_pair(right, bottom)})
    {
        const Ogre::Ray ray = rayAt(float(xy.first), float(xy.second));
        const std::pair<bool, Ogre::Real> hit = ray.intersects(plane);
        corners.push_back(hit.first ? ray.getPoint(hit.second) : ray.getOrigin());
    }
    m_distance = 0.0f;
    for (int step = 0; step < MaxSteps; ++step)
    {
        m_distance += std::max(m_distance / 100.0f, 0.1f);
        m_dirty = true;
        update();
        float w = 0.0f, h = 0.0f;
        projectedExtent(m_camera->getProjectionMatrix() * m_camera->getViewMatrix(), corners, 1.0f, w, h);
        if (w <= 2.0f && h <= 2.0f)
            break;
    }
}

void ModelViewCamera::fit(Object* object, Ogre::Entity* entity, int mode)
{
    Ogre::AxisAlignedBox box;
    if ((mode == FocusObject && !object) || (mode == FocusEntity && !entity) ||
        !worldBox(mode == FocusObject ? object : nullptr, mode == FocusEntity ? entity : nullptr, box))
        return;
    const int savedKind = m_focusKind;
    Object* savedObject = m_focusObject;
    Ogre::Entity* savedEntity = m_focusEntity;
    m_focusKind = mode;
    m_focusObject = object;
    m_focusEntity = entity;
    m_distance = 0.0f;

    const Ogre::AxisAlignedBox::Corners all = box.getAllCorners();
    const std::vector<Ogre::Vector3> corners(all.begin(), all.end());
    const Ogre::Vector3 size = box.getSize();
    const float step = std::max(std::max(size.x, std::max(size.y, size.z)) / 15.0f, 0.1f);
    {
        const BoardBoxesScope boxes(*this);
        for (int i = 0; i < MaxSteps; ++i)
        {
            m_distance += step;
            m_dirty = true;
            update();
            float w = 0.0f, h = 0.0f;
            projectedExtent(m_camera->getProjectionMatrix() * m_camera->getViewMatrix(), corners, 0.9f, w, h);
            if (box.contains(cameraPosition()))
                w = 100.0f;
            if (w * 1.1f <= 2.0f && h * 1.1f <= 2.0f)
                break;
        }
    }
    m_focusKind = savedKind;
    m_focusObject = savedObject;
    m_focusEntity = savedEntity;
}

void ModelViewCamera::setState(const Ogre::Vector3& position, const Ogre::Vector3& angles, float zoom)
{
    m_yaw = angles.x;
    m_pitch = angles.y;
    m_roll = angles.z;
    m_distance = zoom;
    const Ogre::Quaternion orientation = Ogre::Quaternion(Ogre::Radian(m_yaw), Ogre::Vector3::UNIT_Y) *
                                         Ogre::Quaternion(Ogre::Radian(m_pitch), Ogre::Vector3::UNIT_X) *
                                         Ogre::Quaternion(Ogre::Radian(m_roll), Ogre::Vector3::UNIT_Z);
    node()->setOrientation(orientation);
    setCameraPosition(position);
    setTargetPoint(position + cameraDirection() * zoom);
    m_dirty = true;
    update();
}
