// The outline editor's state, picks, mouse handling, measure and commit.
#include "renderwindow/shapegui/ContourEditor.h"

#include "renderwindow/engine/OgreEngine.h"
#include "renderwindow/engine/ViewSettings.h"
#include "renderwindow/geometry/GeometryHelpers.h"
#include "renderwindow/geometry/LengthTolerance.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/shapegui/ShapeToolBar.h"
#include "renderwindow/views/OgreView.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreViewport.h>

#include <cmath>
#include <cstdio>
#include <limits>

namespace
{
// Squared distances are compared against this before anything was taken.
constexpr float NoPick = 10000.0f;

std::string twoDecimals(float value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", double(value));
    return text;
}

float roundHalfAway(float value)
{
    return value < 0.0f ? -std::floor(-value + 0.5f) : std::floor(value + 0.5f);
}
} // namespace

ContourEditor::ContourEditor(Board* board) : m_board(board)
{
    rebuildEditorMeshes();
}

ShapeToolBar* ContourEditor::getToolBar() const
{
    return m_toolBar;
}

ContourEditor::~ContourEditor()
{
    // The main window may still hold the docked toolbar in this same change notification: it goes
    // once control is back in the event loop.
    if (m_toolBar)
        m_toolBar->deleteLater();
    destroyGeometry();
}

void ContourEditor::setView(OgreView* view)
{
    m_view = view;
    if (m_board)
        m_board->getOuterContour().saveState();
}

void ContourEditor::createShapeToolBar()
{
    if (m_toolBar)
        return;
    m_toolBar = new ShapeToolBar(this);
    m_toolBar->setAllowedAreas(Qt::LeftDockWidgetArea);
}

QWidget* ContourEditor::getShapeToolBar()
{
    return m_toolBar;
}

void ContourEditor::refreshToolBar()
{
    if (m_toolBar)
        m_toolBar->refreshLabels();
}

void ContourEditor::refreshGridControls()
{
    if (m_toolBar)
        m_toolBar->refreshGridControls();
}

void ContourEditor::setToolBarFractionMode(bool locked, bool fraction)
{
    if (m_toolBar)
        m_toolBar->applyFractionModes(locked, fraction);
}

void ContourEditor::setSnapToGrid(bool on)
{
    if (m_view)
        m_view->setSnapToGrid(on);
}

bool ContourEditor::isSnapToGrid() const
{
    return m_view && m_view->isSnapToGrid();
}

bool ContourEditor::isSwapped() const
{
    return m_board && m_board->getOrientation() == ThicknessAxis::Vertical;
}

Ogre::Vector2 ContourEditor::toOutline(const Ogre::Vector3& world) const
{
    return isSwapped() ? Ogre::Vector2(world.z, world.x) : Ogre::Vector2(world.x, world.z);
}

ShapePoint* ContourEditor::getSelectedPoint() const
{
    if (m_selectedHandle < 0 || !m_selectedPoint || !m_board)
        return nullptr;
    // A record that an edit took out of the outline is never written through.
    if (m_board->getOuterContour().findEdgeIndex(m_selectedPoint) < 0)
        return nullptr;
    return m_selectedPoint;
}

Ogre::Vector2* ContourEditor::grabbedPosition() const
{
    ShapePoint* point = getSelectedPoint();
    if (!point)
        return nullptr;
    switch (m_grab)
    {
    case Grab::Position:
        return &point->point;
    case Grab::Tangent1:
        return &point->tangent1;
    case Grab::Tangent2:
        return &point->tangent2;
    case Grab::None:
        break;
    }
    return nullptr;
}

int ContourEditor::getSelectedPointIndex() const
{
    ShapePoint* point = getSelectedPoint();
    if (!point || m_grab != Grab::Position)
        return -1;
    return m_board->getOuterContour().findEdgeIndex(point);
}

bool ContourEditor::isPointGrabbed() const
{
    return m_buttonDown && m_selectedHandle >= 0 && grabbedPosition() != nullptr;
}

void ContourEditor::clearSelection()
{
    highlightHandle(m_selectedHandle, false);
    m_selectedHandle = -1;
    m_selectedEdge = -1;
    m_selectedPoint = nullptr;
    m_previousPoint = nullptr;
    m_grab = Grab::None;
}

float ContourEditor::pickRadius() const
{
    // Four pixels in outline units; a unit without a camera on a viewport.
    if (!m_camera || !m_camera->getViewport() || m_camera->getViewport()->getActualWidth() <= 0)
        return 1.0f;
    return 4.0f * m_camera->getOrthoWindowWidth() / float(m_camera->getViewport()->getActualWidth());
}

int ContourEditor::pickHandle(const Ogre::Vector2& click, bool select)
{
    m_selectedPoint = nullptr;
    m_grab = Grab::None;
    const float r2 = pickRadius() * pickRadius();
    float best = NoPick;
    int result = -1;
    int number = 0;
    bool taken = false;
    auto test = [&](ShapePoint* owner, const Ogre::Vector2& position, Grab part)
    {
        const float d2 = click.squaredDistance(position);
        if (d2 <= r2 && d2 <= best)
        {
            const bool wins = d2 < best || !taken || !m_previousPoint || owner == m_previousPoint;
            if (wins)
            {
                best = d2;
                result = number;
                m_selectedPoint = owner;
                m_grab = part;
                taken = true;
            }
        }
        ++number;
    };
    if (m_board)
        for (ShapePoint* point : m_board->getOuterContour().getControlPoints())
        {
            test(point, point->point, Grab::Position);
            if (point->hasFlagBit0())
                test(point, point->tangent1, Grab::Tangent1);
            if (point->hasFlagBit1())
                test(point, point->tangent2, Grab::Tangent2);
        }
    if (m_selectedPoint)
        m_previousPoint = m_selectedPoint;
    if (select)
    {
        m_selectedEdge = -1;
        highlightHandle(m_selectedHandle, false);
        m_selectedHandle = result;
        highlightHandle(m_selectedHandle, true);
    }
    return result;
}

int ContourEditor::pickEdge(const Ogre::Vector2& click)
{
    m_selectedEdge = -1;
    if (!m_board)
        return -1;
    OuterContour& outline = m_board->getOuterContour();
    const std::vector<Ogre::Vector2>& polygon = outline.getPoints();
    const float r2 = pickRadius() * pickRadius();
    float best = NoPick;
    int segment = -1;
    const int n = int(polygon.size());
    for (int i = 0; i < n; ++i)
    {
        Ogre::Vector2 nearest;
        const float d2 =
            geometry::squaredPointToSegmentDistance(click, polygon[i], polygon[(i + 1) % n], nearest);
        if (d2 <= r2 && d2 <= best)
        {
            best = d2;
            segment = i;
            m_pickedEdgePoint = nearest;
        }
    }
    if (segment < 0)
        return -1;
    const std::vector<ShapePoint*>& points = outline.getControlPoints();
    for (int k = 0; k < int(points.size()); ++k)
        if (points[k]->firstIndex <= segment && segment < points[k]->endIndex)
        {
            m_selectedEdge = k;
            break;
        }
    return m_selectedEdge;
}

bool ContourEditor::onMousePress(const Ogre::Vector3& rayOrigin)
{
    if (m_toolMode == ToolNone || !m_board)
        return false;
    const bool selectedBefore = m_selectedHandle >= 0 || m_selectedEdge >= 0;
    m_buttonDown = true;
    m_moved = false;
    const Ogre::Vector2 click = toOutline(rayOrigin);
    int handle = -1;
    if (m_toolMode != ToolEdgeToCurve && m_toolMode != ToolEdgeToSegment)
        handle = pickHandle(click, true);
    if (handle < 0)
    {
        const int edge = pickEdge(click);
        if (edge < 0)
        {
            if (m_toolBar)
                m_toolBar->hideProperties();
        }
        else
            switch (m_toolMode)
            {
            case ToolSelect:
                if (m_toolBar)
                {
                    if (m_board->getOuterContour().getControlPoint(edge)->hasFlagBit1())
                        m_toolBar->selectCurvedEdge(edge);
                    else
                        m_toolBar->setLineLabels(edge);
                }
                break;
            case ToolEdgeToCurve:
                selectedEdgeToCurve();
                switchToSelectTool();
                renderView();
                break;
            case ToolEdgeToSegment:
                selectedEdgeToSegment();
                renderView();
                break;
            case ToolInsertPoint:
            case ToolSpline:
                insertPointOnEdge();
                renderView();
                break;
            default:
                break;
            }
    }
    else if (m_toolMode == ToolInsertPoint || m_toolMode == ToolSpline)
    {
        clearSelection();
        invalidateMeshes();
        renderView();
    }
    else if (Ogre::Vector2* grabbed = grabbedPosition())
    {
        m_pressCopy = *getSelectedPoint();
        m_dragStart = m_dragCurrent = *grabbed;
        m_measuring = true;
        updateMeasure();
        updateDragMarker();
        if (m_toolMode == ToolDeletePoint || m_toolMode == ToolPointFillet)
        {
            if (m_toolMode == ToolDeletePoint)
                deleteSelectedPoint();
            else
                selectedPointToFillet();
            clearSelection();
            m_measuring = false;
            renderView();
        }
        else if (m_toolMode == ToolSelect && m_toolBar)
            m_toolBar->setPointLabels();
    }
    return selectedBefore || m_selectedHandle >= 0 || m_selectedEdge >= 0;
}

bool ContourEditor::onMouseMove(const Ogre::Vector3& rayOrigin, const Ogre::Vector3&, float viewScale)
{
    m_dragCurrent = toOutline(rayOrigin);
    m_viewScale = viewScale;
    Ogre::Vector2* grabbed = grabbedPosition();
    if (!grabbed)
        return false;
    const Ogre::Vector2 target = m_dragCurrent;
    if (std::fabs(target.x - grabbed->x) < geometry::LengthTolerance &&
        std::fabs(target.y - grabbed->y) < geometry::LengthTolerance)
        return false;
    updateMeasure();
    if (m_grab == Grab::Position)
    {
        ShapePoint* point = getSelectedPoint();
        const Ogre::Vector2 offset = target - point->point;
        if (point->hasFlagBit0())
            point->tangent1 += offset;
        if (point->hasFlagBit1())
            point->tangent2 += offset;
    }
    if (m_inserting)
        m_insertedMoved = true;
    *grabbed = target;
    invalidateMeshes();
    rebuildEditorMeshes();
    m_moved = true;
    return true;
}

void ContourEditor::onMouseRelease()
{
    m_measuring = false;
    m_buttonDown = false;
    updateDragMarker();
    updateMeasureLine();
    if (!m_moved)
        return;
    Ogre::Vector2* grabbed = grabbedPosition();
    const ViewSettings* settings = ViewSettings::getInstance();
    const bool snapping = settings ? settings->snapEnabled : true;
    if (grabbed && m_view && m_view->isContourGridVisible() && snapping && !(m_inserting && !m_insertedMoved))
    {
        const Ogre::Vector2 snapped = snapToGrid(*grabbed, m_view->getContourGridSpacing(), isSwapped());
        if (m_grab == Grab::Position)
        {
            ShapePoint* point = getSelectedPoint();
            const Ogre::Vector2 offset = snapped - point->point;
            if (point->hasFlagBit0())
                point->tangent1 += offset;
            if (point->hasFlagBit1())
                point->tangent2 += offset;
        }
        *grabbed = snapped;
    }
    setPointProperties();
    if (m_inserting)
        finishInsertion();
}

void ContourEditor::finishInsertion()
{
    clearSelection();
    invalidateMeshes();
    if (m_board)
        m_board->rebuild(Object::GeometryChanged);
    m_inserting = false;
    if (m_toolMode == ToolSpline)
        switchToSelectTool();
}

void ContourEditor::switchToSelectTool()
{
    if (m_toolBar)
        m_toolBar->switchToSelect();
    m_toolMode = ToolSelect;
}

Ogre::Vector2 ContourEditor::snapToGrid(const Ogre::Vector2& point, float spacing, bool swap)
{
    if (spacing <= 0.0f)
        return point;
    const Ogre::Vector2 p = swap ? Ogre::Vector2(point.y, point.x) : point;
    const float fx = p.x / spacing, fy = p.y / spacing;
    const Ogre::Vector2 candidates[4] = {{std::floor(fx), std::floor(fy)},
                                         {std::ceil(fx), std::floor(fy)},
                                         {std::ceil(fx), std::ceil(fy)},
                                         {std::floor(fx), std::ceil(fy)}};
    Ogre::Vector2 best = candidates[0] * spacing;
    float bestDistance = p.squaredDistance(best);
    for (int i = 1; i < 4; ++i)
    {
        const Ogre::Vector2 c = candidates[i] * spacing;
        const float d = p.squaredDistance(c);
        if (d < bestDistance)
        {
            bestDistance = d;
            best = c;
        }
    }
    return swap ? Ogre::Vector2(best.y, best.x) : best;
}

void ContourEditor::updateMeasure()
{
    const float eps = std::numeric_limits<float>::epsilon();
    Ogre::Vector2 direction = m_dragCurrent - m_dragStart;
    m_dragLength = direction.length();
    if (m_dragLength > eps)
        direction /= m_dragLength;
    float x = std::max(-1.0f, std::min(1.0f, direction.x));
    for (float exact : {0.0f, 1.0f, -1.0f})
        if (std::fabs(x - exact) <= eps)
            x = exact;
    if (m_dragLength <= eps)
        m_dragAngle = 0.0f;
    else
    {
        m_dragAngle = Ogre::Radian(std::acos(x)).valueDegrees();
        if (!(direction.y > 0.0f))
            m_dragAngle = -m_dragAngle;
        if (std::fabs(m_dragAngle) <= eps)
            m_dragAngle = 0.0f;
    }
    m_angleGuide = false;
    const ViewSettings* settings = ViewSettings::getInstance();
    const bool angleSnap = settings ? settings->angleSnapEnabled : true;
    const float step = settings ? settings->angleSnapStep : 15.0f;
    if (angleSnap && step > 0.0f)
    {
        const float q = m_dragAngle / step;
        const float k = roundHalfAway(q);
        m_guideAngle = k * step;
        m_angleGuide = std::fabs(k - q) < 0.3f;
        if (std::fabs(k - q) < 0.15f)
        {
            if (settings)
                m_dragLength = settings->snapValue(m_dragLength, m_viewScale);
            const Ogre::Radian a = Ogre::Degree(m_guideAngle);
            m_dragCurrent = m_dragStart + m_dragLength * Ogre::Vector2(std::cos(a.valueRadians()),
                                                                       std::sin(a.valueRadians()));
            m_dragAngle = m_guideAngle;
        }
    }
    updateMeasureLine();
}

bool ContourEditor::getMeasureLabels(std::vector<std::string>& labels, std::vector<std::string>& values,
                                     Ogre::Vector2& point)
{
    if (!m_measuring)
        return false;
    labels.emplace_back("Angle");
    labels.emplace_back("Distance");
    values.push_back(twoDecimals(std::fabs(m_dragAngle)));
    values.push_back(twoDecimals(m_dragLength));
    point = m_dragCurrent;
    return true;
}

bool ContourEditor::commitChange(const std::vector<BoardActionData>& records)
{
    std::string reasons;
    if (describeInvalidContour(reasons))
    {
        emit contourChanged(records);
        return true;
    }
    if (m_board)
    {
        m_board->outlineEdits().revertOutlineChanges(records);
        invalidateMeshes();
        rebuildEditorMeshes();
        m_board->rebuild(Object::GeometryChanged);
    }
    warn(reasons);
    refreshToolBar();
    return false;
}

void ContourEditor::warn(const std::string& text) const
{
    if (OgreEngine* engine = OgreEngine::getInstance())
        engine->showWarning("Warning", text);
}

void ContourEditor::renderView()
{
    if (m_view)
        m_view->renderView();
}
