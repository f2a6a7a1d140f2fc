// Board dimension captions of the selected objects and the pooled 2D primitives they draw with.
#include "codes/Units.h"
#include "commands/IController.h"
#include "model/CProject.h"
#include "model/IModel.h"
#include "renderwindow/engine/ScenePart.h"
#include "renderwindow/engine/SelectionManager.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/scene/Object.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewTitle.h"
#include "renderwindow/views/OverlayText.h"
#include "renderwindow/widgets/LengthFormatRW.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreHardwarePixelBuffer.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreTechnique.h>
#include <OGRE/OgreTextureManager.h>
#include <OGRE/OgreTextureUnitState.h>
#include <OGRE/Overlay/OgreOverlay.h>
#include <OGRE/Overlay/OgreOverlayContainer.h>
#include <OGRE/Overlay/OgreOverlayManager.h>
#include <OGRE/Overlay/OgrePanelOverlayElement.h>
#include <OGRE/Overlay/OgreTextAreaOverlayElement.h>

#include <algorithm>

namespace
{
// These names are global to OGRE's resource managers, so the views share one copy of each
// resource. The line material has a second role: once it exists, ensureDimensionMaterials takes
// the whole set as made.
const char* const kLineMaterial = "DimensionLineMaterial";
const char* const kArrowTexture = "ArrowheadTexture";
const char* const kArrowMaterial = "ArrowheadMaterial";
const char* const kPointTexture = "Point2DTexture";
const char* const kPointMaterial = "Point2DMaterial";
// The second arrowhead of pair n is numbered n + 153.
constexpr unsigned kSecondArrowOffset = 153;
const Ogre::ColourValue kDimensionColour(0.7f, 0.0f, 0.0f, 1.0f);

// The numbers of pooled elements created so far in the present engine's overlays: they go with the
// engine, as the elements do, so that the next engine starts its pools anew.
struct PooledElements : ScenePart
{
    // Each count n means that the elements numbered 0 to n - 1 exist, with no gaps. The pool
    // lookups rely on this to choose between fetching by name and creating.
    unsigned lines = 0;
    unsigned arrowPairs = 0;
    unsigned points = 0;
    unsigned labels = 0;
};

// Without a registered set, a static one stands in, so callers get a reference in either case and
// need no null check.
PooledElements& pooled()
{
    if (PooledElements* counts = ScenePart::get<PooledElements>())
        return *counts;
    static PooledElements none;
    return none;
}

const Ogre::String& defaultGroup()
{
    return Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME;
}

// A square texture in the dimension colour whose alpha the predicate gives per row and column.
template <class Opaque> void createMaskTexture(const char* name, unsigned side, Opaque opaque)
{
    Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().createManual(
        name, defaultGroup(), Ogre::TEX_TYPE_2D, side, side, 0, Ogre::PF_A8R8G8B8);
    Ogre::HardwarePixelBufferSharedPtr buffer = texture->getBuffer();
    // Discarding the old content is fine because the loops below write every pixel of the square.
    const Ogre::PixelBox& box = buffer->lock(Ogre::Box(0, 0, side, side), Ogre::HardwareBuffer::HBL_DISCARD);
    // Blue, green, red of (0.7, 0, 0): each component times 255, truncated.
    const Ogre::uchar red = Ogre::uchar(kDimensionColour.r * 255.0f);
    for (unsigned r = 0; r < side; ++r)
    {
        // The row pitch is counted in pixels and may exceed the side, so it is multiplied by the 4
        // bytes of a pixel to reach the start of row r.
        Ogre::uchar* pixel = box.data + size_t(r) * box.rowPitch * 4;
        for (unsigned c = 0; c < side; ++c, pixel += 4)
        {
            pixel[0] = 0;
            pixel[1] = 0;
            pixel[2] = red;
            pixel[3] = opaque(int(r), int(c)) ? 255 : 0;
        }
    }
    buffer->unlock();
}

void createTexturedMaterial(const char* name, const char* texture)
{
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(name, defaultGroup());
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    pass->createTextureUnitState(texture);
    // Alpha blending makes the mask's zero-alpha pixels vanish, which leaves only the drawn shape
    // of a square panel visible.
    pass->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
    pass->setCullingMode(Ogre::CULL_NONE);
    material->load();
}

// Rectangles that merely touch do not overlap: a label with top 10 and height 16 ends at 26, so
// another with top 26 is still apart from it.
bool overlaps(const OgreViewTitle::LabelRect& a, const OgreViewTitle::LabelRect& b)
{
    const bool apart = a.top + a.height <= b.top || b.top + b.height <= a.top || a.left + a.width <= b.left ||
                       b.left + b.width <= a.left;
    return !apart;
}
} // namespace

// Creates the three materials and two mask textures once. It must run before a pooled element is
// made, because pooledElement assigns materials by name at creation.
void OgreViewTitle::ensureDimensionMaterials()
{
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    if (materials.getByName(kLineMaterial, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME))
        return;
    Ogre::MaterialPtr line = materials.create(kLineMaterial, defaultGroup());
    Ogre::Pass* pass = line->getTechnique(0)->getPass(0);
    pass->setSceneBlending(Ogre::SBF_SOURCE_ALPHA, Ogre::SBF_ONE_MINUS_SOURCE_ALPHA);
    pass->setCullingMode(Ogre::CULL_NONE);
    Ogre::TextureUnitState* unit = pass->createTextureUnitState();
    // The manual source replaces whatever colour the panel has with the constant dimension colour,
    // so the line needs no texture.
    unit->setColourOperationEx(Ogre::LBX_SOURCE1, Ogre::LBS_MANUAL, Ogre::LBS_CURRENT, kDimensionColour);
    unit->setAlphaOperation(Ogre::LBX_SOURCE1, Ogre::LBS_MANUAL, Ogre::LBS_CURRENT, 1.0f);
    line->load();

    // A diamond: rows widen to the middle, then narrow; the last row stays empty.
    createMaskTexture(kArrowTexture, 20,
                      [](int r, int c)
                      {
                          // The span starts inverted and the first pass turns it into one pixel:
                          // row 0 gives columns 10 to 10, row 9 gives 1 to 19, row 10 gives 2 to
                          // 18, row 18 gives 10 to 10 and row 19 gives 11 to 9, which is empty.
                          // Each half of this picture serves as an arrowhead, so drawLine2d's
                          // texture coordinates depend on the shape.
                          int a = 11, b = 9;
                          for (int row = 0; row <= r; ++row)
                          {
                              if (row < 10)
                                  --a, ++b;
                              else
                                  ++a, --b;
                          }
                          return a <= c && c <= b;
                      });
    createTexturedMaterial(kArrowMaterial, kArrowTexture);
    const int s = int(m_pointSize);
    const int h = s / 2;
    // With a size of 7, h is 3 and the integer limit is 12: the pixel 3 across and 1 down from the
    // centre (10) is inside, the one 3 across and 2 down (13) is outside.
    createMaskTexture(kPointTexture, m_pointSize,
                      [s, h](int r, int c) { return (c - h) * (c - h) + (r - h) * (r - h) < s * s / 4; });
    createTexturedMaterial(kPointMaterial, kPointTexture);
}

// Returns the element of that number, creating it if the pool has not grown so far. The index must
// not exceed the created count, or the count would cover names that do not exist. The type must
// name a container, since the result is cast to one. The material is applied only on creation; a
// reused element keeps the one it has.
Ogre::OverlayElement* OgreViewTitle::pooledElement(const std::string& name, const char* type,
                                                   const std::string& material, unsigned& created,
                                                   unsigned index)
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    if (index < created)
        return overlays.getOverlayElement(name);
    auto* panel = static_cast<Ogre::OverlayContainer*>(overlays.createOverlayElement(type, name));
    panel->setMetricsMode(Ogre::GMM_PIXELS);
    panel->setPosition(0, 0);
    panel->setDimensions(2, 2);
    if (!material.empty())
        panel->setMaterialName(material);
    // A new element starts hidden, so a caller that gives up halfway, as drawLine2d does for short
    // lines, leaves nothing on the screen.
    panel->hide();
    m_overlay->add2D(panel);
    created = index + 1;
    return panel;
}

// Combines node, view and projection transforms, so that a point in the node's own frame goes
// straight to clip space.
Ogre::Matrix4 OgreViewTitle::projectionFor(const Ogre::Affine3& nodeTransform) const
{
    const Ogre::Camera* camera = m_view->getCamera();
    return camera->getProjectionMatrix() * Ogre::Matrix4(camera->getViewMatrix() * nodeTransform);
}

// Uses the current m_projection, which must first be set for the frame the point is given in.
// Multiplying a Matrix4 by a Vector3 also divides by w, so q runs from -1 to 1 across the view: at
// a width of 800, q.x = 0.5 becomes 600. The result has y up from the bottom edge.
Ogre::Vector2 OgreViewTitle::toScreen(const Ogre::Vector3& point) const
{
    const Ogre::Vector3 q = m_projection * point;
    return Ogre::Vector2(float(m_viewportWidth) * (q.x + 1.0f) / 2.0f,
                         float(m_viewportHeight) * (q.y + 1.0f) / 2.0f);
}

std::string OgreViewTitle::valueText(double value, bool trimmedValue) const
{
    // Lengths are in the project's units; a view may show them in the other system. Without a
    // project they are taken as the view shows them.
    const IModel* model = getController() ? getController()->getModel() : nullptr;
    const CProject* project = model ? model->getProject() : nullptr;
    const bool imperial = m_view->isImperialUnits();
    // Conversion happens only when project and view differ: 50.8 in a metric project becomes 2 in
    // an imperial view. The trimmed flag matters only for metric output.
    if (project && units::isImperial(project->unitSystem()) != imperial)
        value = imperial ? value / 25.4 : value * 25.4;
    if (imperial)
        return formatInchFractionRW(value).toStdString();
    return trimmedValue ? overlaytext::trimmed(value) : overlaytext::fixed3(value);
}

// Rebuilds the captions from nothing for each call: hide the pooled elements, restart the
// numbering, then draw two pairs of lines and two labels per selected object. Hiding comes before
// the early returns, so a view that shows no dimensions also clears what was left visible.
void OgreViewTitle::drawBoardDimensions()
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    // The loop runs to the pool's count, not this listener's, because the elements are shared and
    // another view may have used more of them.
    for (unsigned n = 0; n < pooled().lines; ++n)
        overlays.getOverlayElement("Line2d_" + std::to_string(n))->hide();
    for (unsigned n = 0; n < pooled().arrowPairs; ++n)
    {
        overlays.getOverlayElement("ArrowHead_" + std::to_string(n))->hide();
        overlays.getOverlayElement("ArrowHeadL_" + std::to_string(n + kSecondArrowOffset))->hide();
    }
    // Points are hidden only up to the number this listener drew, so this must come before
    // m_pointCount is reset.
    for (unsigned n = 0; n < m_pointCount && n < pooled().points; ++n)
        overlays.getOverlayElement("Circle2d_" + std::to_string(n))->hide();
    for (unsigned n = 0; n < pooled().labels; ++n)
        overlays.getOverlayElement("LineLabelPanel_" + std::to_string(n))->hide();
    m_lineCount = m_arrowCount = m_pointCount = m_labelCount = 0;
    ensureDimensionMaterials();

    const ViewType kind = m_view->getViewType();
    const int mode = m_view->getViewMode();
    if (!m_view->isShowDimLines() || !viewtypes::isPlaneView(kind) ||
        !(mode == View::ModeProject || mode == View::ModeObject || mode == View::ModeBoard) ||
        m_view->isExploded())
        return;
    SelectionManager* selection = SelectionManager::getInstance();
    if (!selection)
        return;

    // One list serves all selected objects, so a label also gives way to those of objects handled
    // earlier.
    std::vector<LabelRect> placed;
    for (const SelectionItem& entry : selection->getSelectionList(0))
    {
        Object* object = Object::from(entry.object);
        // The project has no parent frame to measure in; it gets no captions.
        if (!object || !object->getParent() || !object->getParent()->getSceneNode())
            continue;
        // The object's position is measured in its parent's frame, so the parent's transform is
        // the one to project with. It changes per object and must be set before toScreen is
        // called.
        m_projection = projectionFor(object->getParent()->getSceneNode()->_getFullTransform());
        const auto* board = dynamic_cast<const Board*>(object);
        if (mode != View::ModeProject && board && board->isHidden())
            continue;
        const Ogre::Vector3 min = Object::swapYZ(object->getPosition());
        Ogre::Vector3 max = min + Object::swapYZ(object->getSize());
        if (board && board->isSlanted(true) && object->getSceneNode())
            max = object->getSceneNode()->_getWorldAABB().getMaximum();
        // The offset alters only the printed numbers, not where the lines are drawn. With a
        // relative x of 20 and an absolute x of 120 it is 100, and the caption reads L = 120.
        Ogre::Vector3 offset = Ogre::Vector3::ZERO;
        if (m_view->isAbsoluteCoordSys())
            offset = Object::swapYZ(object->getAbsolutePosition()) - min;
        // Both lines of a pair start at the same point and run along the same direction, so the
        // second is moved 20 pixels sideways to keep them apart. The sign picks the side: a
        // positive O moves it left, a positive S moves it up.
        const float O = (kind == View::Back || kind == View::Left) ? -20.0f : 20.0f;
        const float S = kind == View::Top ? -20.0f : 20.0f;
        auto v = [this](double value) { return valueText(value, false); };

        // Array a holds the pair that runs vertically on the screen, b the horizontal pair. Points
        // 0 and 1 span from the parent's zero to the object's near edge, points 2 and 3 from zero
        // to its far edge.
        Ogre::Vector3 a[4], b[4];
        std::string captionA, captionB;
        if (kind == View::Top || kind == View::Bottom)
        {
            // Seen from above or below, the scene's z axis is the vertical one on the screen, so
            // this pair measures depth instead of height.
            a[0] = {min.x, 0, 0}, a[1] = {min.x, 0, min.z}, a[2] = {min.x, 0, 0}, a[3] = {min.x, 0, max.z};
            captionA = "F = " + v(offset.z + min.z) + "\nD = " + v(std::fabs(max.z - min.z)) +
                       "\nB = " + v(offset.z + max.z);
        }
        else
        {
            a[0] = {min.x, 0, min.z}, a[1] = {min.x, min.y, min.z}, a[2] = {min.x, 0, min.z},
            a[3] = {min.x, max.y, min.z};
            captionA = "T = " + v(offset.y + max.y) + "\nH = " + v(std::fabs(max.y - min.y)) +
                       "\nB = " + v(offset.y + min.y);
        }
        if (kind == View::Left || kind == View::Right)
        {
            // In the side views z runs across the screen, so the horizontal pair measures depth
            // here and width in the other views.
            b[0] = {0, max.y, 0}, b[1] = {0, max.y, min.z}, b[2] = {0, max.y, 0}, b[3] = {0, max.y, max.z};
            captionB = "F = " + v(offset.z + min.z) + " D = " + v(std::fabs(min.z - max.z)) +
                       " B = " + v(offset.z + max.z);
        }
        else
        {
            b[0] = {0, max.y, min.z}, b[1] = {min.x, max.y, min.z}, b[2] = {0, max.y, min.z},
            b[3] = {max.x, max.y, min.z};
            captionB = "L = " + v(offset.x + min.x) + " W = " + v(std::fabs(min.x - max.x)) +
                       " R = " + v(offset.x + max.x);
        }
        // Projection comes before the shifts, which therefore stay 20 pixels at any zoom.
        Ogre::Vector2 sa[4], sb[4];
        for (int i = 0; i < 4; ++i)
        {
            sa[i] = toScreen(a[i]);
            sb[i] = toScreen(b[i]);
        }
        const Ogre::Vector2 shiftA(O, 0.0f);
        const Ogre::Vector2 shiftB(0.0f, S);
        drawLine2d(sa[0], sa[1], true);
        drawLine2d(sa[2] - shiftA, sa[3] - shiftA, true);
        // The box enclosing both lines of the pair, shift included, is what the label is centred
        // on.
        Ogre::Vector2 lo = sa[0], hi = sa[0];
        for (const Ogre::Vector2& p : {sa[1], sa[2] - shiftA, sa[3] - shiftA})
            lo.makeFloor(p), hi.makeCeil(p);
        placeLineLabel(lo, hi, captionA, true, placed);

        drawLine2d(sb[0], sb[1], true);
        drawLine2d(sb[2] + shiftB, sb[3] + shiftB, true);
        lo = hi = sb[0];
        for (const Ogre::Vector2& p : {sb[1], sb[2] + shiftB, sb[3] + shiftB})
            lo.makeFloor(p), hi.makeCeil(p);
        placeLineLabel(lo, hi, captionB, false, placed);
    }
}

// Draws a horizontal or vertical line as a stretched panel. Lines that are off both axes by a
// pixel or more are dropped before they take a number.
void OgreViewTitle::drawLine2d(const Ogre::Vector2& from, const Ogre::Vector2& to, bool arrowheads)
{
    if (!Ogre::Math::RealEqual(from.x, to.x, 1.0f) && !Ogre::Math::RealEqual(from.y, to.y, 1.0f))
        return;
    Ogre::Vector2 min = from, max = from;
    min.makeFloor(to);
    max.makeCeil(to);
    // The number is taken before the length check, so a line that proves too short still uses up
    // its elements, which stay hidden.
    const unsigned n = m_lineCount++;
    Ogre::OverlayElement* line =
        pooledElement("Line2d_" + std::to_string(n), "Panel", kLineMaterial, pooled().lines, n);
    ++m_arrowCount;
    const char* arrowMaterial = arrowheads ? kArrowMaterial : kLineMaterial;
    // Both heads share one count, so the first is created against a copy. If it raised the shared
    // count itself, the second call would take its element as existing and look up a name not yet
    // created. From 0 pairs, the copy becomes 1 while the shared count is still 0, and both heads
    // get created.
    unsigned pairs = pooled().arrowPairs;
    auto* first = static_cast<Ogre::PanelOverlayElement*>(
        pooledElement("ArrowHead_" + std::to_string(n), "Panel", arrowMaterial, pairs, n));
    auto* second = static_cast<Ogre::PanelOverlayElement*>(
        pooledElement("ArrowHeadL_" + std::to_string(n + kSecondArrowOffset), "Panel", arrowMaterial,
                      pooled().arrowPairs, n));
    pooled().arrowPairs = std::max(pooled().arrowPairs, pairs);

    // Points come with y up, while overlay positions count down from the top, hence the H - y
    // below.
    const float H = float(m_viewportHeight);
    float width = max.x - min.x;
    float height = max.y - min.y;
    float extraWidth = 0.0f, extraHeight = 0.0f;
    if (Ogre::Math::RealEqual(width, 0.0f, 0.01f))
    {
        // A line shorter than one 12 pixel arrowhead is not shown.
        if (height < 12.0f)
            return;
        extraWidth = 2.0f;
        if (arrowheads)
        {
            first->setDimensions(8, 12);
            second->setDimensions(8, 12);
            if (to.y > from.y)
            {
                // The first head sits at the end the line runs to and uses the diamond's upper
                // half, whose tip points up. The offset of -3 centres the 8 pixel head on the 2
                // pixel line.
                first->setPosition(min.x - 3, H - max.y);
                first->setUV(0, 0, 1, 0.5f);
                second->setPosition(min.x - 3, H - min.y - 12);
                second->setUV(0, 0.5f, 1, 1);
                // The line is cut back so that it does not show beside the tip. This must follow
                // the head placement, which needs the uncut end. For y from 100 to 200 in a view
                // 600 high, the head's top is at 400 and the line then covers 410 to 500.
                max.y -= 10;
            }
            else
            {
                first->setPosition(min.x - 3, H - min.y - 12);
                first->setUV(0, 0.5f, 1, 1);
                second->setPosition(min.x - 3, H - max.y);
                second->setUV(0, 0, 1, 0.5f);
                min.y += 10;
            }
        }
    }
    else if (Ogre::Math::RealEqual(height, 0.0f, 0.01f))
    {
        if (width < 12.0f)
            return;
        extraHeight = 2.0f;
        if (arrowheads)
        {
            first->setDimensions(12, 8);
            second->setDimensions(12, 8);
            if (to.x > from.x)
            {
                // For a horizontal line the right half of the diamond, with its tip to the right,
                // marks the end at the greater x.
                first->setPosition(max.x - 12, H - max.y - 3);
                first->setUV(0.5f, 0, 1, 1);
                second->setPosition(min.x, H - min.y - 3);
                second->setUV(0, 0, 0.5f, 1);
                max.x -= 10;
            }
            else
            {
                first->setPosition(min.x, H - min.y - 3);
                first->setUV(0, 0, 0.5f, 1);
                second->setPosition(max.x - 12, H - max.y - 3);
                second->setUV(0.5f, 0, 1, 1);
                min.x += 10;
            }
        }
    }
    line->setDimensions(max.x - min.x + extraWidth, max.y - min.y + extraHeight);
    line->setPosition(min.x, H - max.y);
    line->show();
    if (arrowheads)
    {
        first->show();
        second->show();
    }
}

void OgreViewTitle::drawPoint2d(const Ogre::Vector2& point, bool visible)
{
    ensureDimensionMaterials();
    // Integer division makes the half size 3 for a point size of 7, so the panel is 6 by 6 pixels
    // and centred on the point.
    const float h = float(m_pointSize / 2);
    const unsigned n = m_pointCount++;
    Ogre::OverlayElement* element =
        pooledElement("Circle2d_" + std::to_string(n), "Panel", "Point2DMaterial", pooled().points, n);
    element->setDimensions(2 * h, 2 * h);
    element->setPosition(point.x - h, float(m_viewportHeight) - point.y - h);
    // An invisible point still takes a number, and a reused element may be showing from before, so
    // it is hidden explicitly.
    if (visible)
        element->show();
    else
        element->hide();
}

// Centres a label on the box and shows it only if it hits no label in placed. The number is used
// up in either case, and the panel and its text are created as a pair under one count.
void OgreViewTitle::placeLineLabel(const Ogre::Vector2& boxMin, const Ogre::Vector2& boxMax,
                                   const std::string& text, bool threeLines, std::vector<LabelRect>& placed)
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    const unsigned n = m_labelCount++;
    const std::string panelName = "LineLabelPanel_" + std::to_string(n);
    const std::string textName = "LineLabel2d_" + std::to_string(n);
    Ogre::OverlayContainer* panel = nullptr;
    Ogre::TextAreaOverlayElement* label = nullptr;
    if (n < pooled().labels)
    {
        panel = static_cast<Ogre::OverlayContainer*>(overlays.getOverlayElement(panelName));
        label = static_cast<Ogre::TextAreaOverlayElement*>(overlays.getOverlayElement(textName));
    }
    else
    {
        panel = static_cast<Ogre::OverlayContainer*>(overlays.createOverlayElement("Panel", panelName));
        panel->setMetricsMode(Ogre::GMM_PIXELS);
        panel->setPosition(0, 0);
        panel->setDimensions(10, 10);
        label =
            static_cast<Ogre::TextAreaOverlayElement*>(overlays.createOverlayElement("TextArea", textName));
        label->setMetricsMode(Ogre::GMM_PIXELS);
        label->setPosition(0, 0);
        label->setFontName("BlueHighway");
        label->setCharHeight(16);
        label->setCaption("-");
        if (const Ogre::MaterialPtr& material = label->getMaterial())
            material->setCullingMode(Ogre::CULL_NONE);
        label->setColour(Ogre::ColourValue::Black);
        // As a child of the panel, the text is shown and hidden with it, so the hide loop in
        // drawBoardDimensions handles panels alone.
        panel->addChild(label);
        panel->hide();
        m_overlay->add2D(panel);
        pooled().labels = n + 1;
    }
    const int k = threeLines ? 3 : 1;
    // The width is measured for the whole text, so three lines get a third of it, their average:
    // 180 pixels become a label 60 wide and 48 high.
    const float w = measureTextWidth("BlueHighway", 16.0f, text) / float(k);
    const float h = 16.0f * float(k);
    const float H = float(m_viewportHeight);
    const float boxHeight = boxMax.y - boxMin.y;
    // The top is computed downwards from the view's upper edge. In a view 600 high, a box from y =
    // 100 to 200 with a three-line label gives 400 + 50 - 24 + 4 = 430.
    LabelRect rect{(boxMin.x + boxMax.x) / 2.0f - w / 2.0f, H - boxMax.y + boxHeight / 2.0f - h / 2.0f + 4.0f,
                   w, h};
    panel->setPosition(rect.left, rect.top);
    panel->setDimensions(w, h);
    label->setDimensions(w, h);
    label->setCaption(text);
    // Earlier labels win. Returning here leaves the panel hidden and its rectangle unrecorded, so
    // a dropped label does not block later ones.
    for (const LabelRect& other : placed)
        if (overlaps(rect, other))
            return;
    placed.push_back(rect);
    panel->show();
}
