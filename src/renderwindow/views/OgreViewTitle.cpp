// The shared overlay and the per-view layout of title, side names, hints and zoom rectangle.
#include "renderwindow/views/OgreViewTitle.h"

#include "appcore/StaticData.h"
#include "platform/Hook.h"
#include "renderwindow/engine/OgreEngine.h"
#include "renderwindow/engine/ViewSettings.h"
#include "renderwindow/views/OgreDimensionOverlayElement.h"
#include "renderwindow/views/OgreTextAreaOverlayElementEx.h"
#include "renderwindow/views/OgreView.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreHardwarePixelBuffer.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgrePass.h>
#include <OGRE/OgreRenderTarget.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreTechnique.h>
#include <OGRE/OgreTextureManager.h>
#include <OGRE/OgreTextureUnitState.h>
#include <OGRE/OgreViewport.h>
#include <OGRE/Overlay/OgreBorderPanelOverlayElement.h>
#include <OGRE/Overlay/OgreFontManager.h>
#include <OGRE/Overlay/OgreOverlay.h>
#include <OGRE/Overlay/OgreOverlayContainer.h>
#include <OGRE/Overlay/OgreOverlayManager.h>
#include <OGRE/Overlay/OgreTextAreaOverlayElement.h>

#include <algorithm>
#include <cmath>

namespace
{
// Lays out the title button, the side names, the pointer hints and the zoom rectangle in one Ogre
// overlay that the views share. The first instance creates the overlay and later ones fetch its
// elements by name. As a listener on a render target, an instance fills the elements with its
// view's data just before the target is drawn and hides the overlay straight after. Anything one
// view sets in a shared element therefore stays until another view overwrites it, so each frame
// must set all it depends on. The grids, in contrast, belong to the instance and go with it.
const char* const kFont = "BlueHighway";
// Used both to draw captions and to measure them. The two have to agree, or panels no longer fit
// their text.
constexpr float kCharHeight = 16.0f;
const char* const kOverlayName = "ViewTitle";
const char* const kPanelActive = "ViewTitlePanelActive";
const char* const kPanelBorder = "ViewTitlePanelBorder";
const char* const kPanelSelected = "ViewTitlePanelSelected";
const char* const kButtonTexture = "PanelBorderTexture";
const char* const kButtonMaterial = "ButtonTextureMaterial";

TW_DEFINE_HOOK(makerHook, "The view title maker", "the views show no title overlay", OgreViewTitle*(OgreView*));

const Ogre::String& defaultGroup()
{
    return Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME;
}

// Makes a material of one flat colour. The texture unit has no image; its colour and alpha
// operations simply replace the incoming values with the given constants, and the blending then
// uses that alpha.
void createPanelMaterial(const char* name, const Ogre::ColourValue& colour, float alpha)
{
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(name, defaultGroup());
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    pass->setSceneBlending(Ogre::SBF_SOURCE_ALPHA, Ogre::SBF_ONE_MINUS_SOURCE_ALPHA);
    pass->setCullingMode(Ogre::CULL_NONE);
    Ogre::TextureUnitState* unit = pass->createTextureUnitState();
    unit->setColourOperationEx(Ogre::LBX_SOURCE1, Ogre::LBS_MANUAL, Ogre::LBS_CURRENT, colour);
    unit->setAlphaOperation(Ogre::LBX_SOURCE1, Ogre::LBS_MANUAL, Ogre::LBS_CURRENT, alpha);
    material->load();
}

// Draws a small texture whose left half is light and right half is dark. The title panel's borders
// pick a half through their texture coordinates.
void createButtonTexture()
{
    Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().createManual(
        kButtonTexture, defaultGroup(), Ogre::TEX_TYPE_2D, 16, 16, 0, Ogre::PF_A8R8G8B8);
    Ogre::HardwarePixelBufferSharedPtr buffer = texture->getBuffer();
    const Ogre::PixelBox& box = buffer->lock(Ogre::Box(0, 0, 16, 16), Ogre::HardwareBuffer::HBL_DISCARD);
    auto* data = box.data;
    // The row pitch counts pixels, so it is multiplied by the four bytes of each. The driver may
    // pad rows, which is why the step is not taken to be 16 pixels.
    const size_t rowBytes = box.rowPitch * 4;
    for (size_t row = 0; row < 16; ++row)
    {
        Ogre::uchar* pixel = data + row * rowBytes;
        for (int column = 0; column < 16; ++column, pixel += 4)
        {
            // Light blue at half opacity, then dark blue, in memory order blue, green, red, alpha.
            static const Ogre::uchar light[4] = {229, 170, 140, 127};
            static const Ogre::uchar dark[4] = {76, 58, 30, 127};
            std::copy_n(column < 8 ? light : dark, 4, pixel);
        }
    }
    buffer->unlock();
    Ogre::MaterialPtr material =
        Ogre::MaterialManager::getSingleton().create(kButtonMaterial, defaultGroup());
    Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
    pass->createTextureUnitState(kButtonTexture);
    pass->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
    pass->setCullingMode(Ogre::CULL_NONE);
    material->load();
}

// The cast is unchecked: the type string has to name a factory that really builds an Element.
// Pixel metrics are set here, so every position and size given to these elements is in pixels.
template <class Element> Element* createElement(const char* type, const std::string& name)
{
    auto* element =
        static_cast<Element*>(Ogre::OverlayManager::getSingleton().createOverlayElement(type, name));
    element->setMetricsMode(Ogre::GMM_PIXELS);
    return element;
}

// Also an unchecked cast, so the type asked for has to be one that fits what createSharedOverlay
// made under that name.
template <class Element> Element* fetchElement(const std::string& name)
{
    return static_cast<Element*>(Ogre::OverlayManager::getSingleton().getOverlayElement(name));
}

// This changes the material itself, not a copy, so it affects everything else that uses the
// material. A text gets its material from its font, so the font has to be set first.
void cullingNone(Ogre::OverlayElement* element)
{
    const Ogre::MaterialPtr& material = element->getMaterial();
    if (material)
        material->setCullingMode(Ogre::CULL_NONE);
}

Ogre::TextAreaOverlayElement* makeText(Ogre::OverlayContainer* parent, const char* type,
                                       const std::string& name, float left, float top)
{
    auto* text = createElement<Ogre::TextAreaOverlayElement>(type, name);
    text->setPosition(left, top);
    text->setFontName(kFont);
    text->setCharHeight(kCharHeight);
    // A placeholder only; the real captions are set while a frame is prepared or when the element
    // is created.
    text->setCaption("Title");
    parent->addChild(text);
    return text;
}

// 1 for about a quarter turn counter-clockwise, 2 for a half, 3 for three quarters, else 0.
int quarterTurns(float degrees)
{
    if (degrees >= 45.0f && degrees <= 135.0f)
        return 1;
    if ((degrees >= 135.0f && degrees <= 180.0f) || (degrees >= -180.0f && degrees <= -135.0f))
        return 2;
    if (degrees >= -135.0f && degrees <= -45.0f)
        return 3;
    return 0;
}

// Screen sides in the order top, right, bottom, left; any other side reads as the left one.
const std::string& sideName(const ViewTypeInfo& info, int side)
{
    const std::string* const names[] = {&info.top, &info.right, &info.bottom, &info.left};
    return *names[side >= 0 && side < 3 ? side : 3];
}
} // namespace

OgreViewTitle* OgreViewTitle::create(OgreView* view)
{
    return makerHook()(view);
}

void OgreViewTitle::setMaker(Maker made)
{
    makerHook().install(std::move(made));
}

// Whether the overlay already exists under its name decides between creating and fetching, so the
// order in which views are made does not matter.
OgreViewTitle::OgreViewTitle(OgreView* view) : m_view(view)
{
    if (Ogre::OverlayManager::getSingleton().getByName(kOverlayName))
        fetchSharedOverlay();
    else
        createSharedOverlay();
}

// Frees only what this instance owns. The shared overlay stays, as other views may still be
// drawing with it.
OgreViewTitle::~OgreViewTitle()
{
    // The grids belong to the engine's scene; without the engine they went with it.
    OgreEngine* engine = OgreEngine::getInstance();
    Ogre::SceneManager* scene = engine ? engine->getSceneManager() : nullptr;
    if (!scene)
        return;
    if (m_gridNode)
    {
        // The entity is detached, then destroyed, then its node, and the mesh it was built from is
        // removed last, once nothing here uses it.
        m_gridNode->detachAllObjects();
        scene->destroyEntity(m_gridEntity);
        scene->destroySceneNode(m_gridNode);
    }
    removeContourGrid();
    if (m_gridMesh)
    {
        Ogre::MeshManager::getSingleton().remove(m_gridMesh);
        m_gridMesh.reset();
    }
}

// Runs for the first view only. The materials and the button texture come first because the
// elements refer to them by name.
void OgreViewTitle::createSharedOverlay()
{
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    createPanelMaterial(kPanelActive, Ogre::ColourValue(0.25f, 0.45f, 0.6f), 0.5f);
    createPanelMaterial(kPanelBorder, Ogre::ColourValue(0.1f, 0.1f, 0.1f), 0.8f);
    createPanelMaterial(kPanelSelected, Ogre::ColourValue(0.38f, 0.69f, 0.9f), 0.6f);
    createButtonTexture();

    m_dimensionOverlay = createElement<OgreDimensionOverlayElement>("DimensionOverlay", "DimensionOverlay");
    m_dimensionOverlay->setTextColour(Ogre::ColourValue::Black);
    m_dimensionOverlay->setLineColour(Ogre::ColourValue(0.7f, 0.0f, 0.0f, 1.0f));
    m_dimensionOverlay->setExtensionOvershoot(5);
    m_dimensionOverlay->setTextOffset(0);
    m_dimensionOverlay->setArrowSize(15);
    m_dimensionOverlay->setLineWidth(2);
    m_dimensionOverlay->setFontName(kFont);
    m_dimensionOverlay->setCharHeight(kCharHeight);

    m_titlePanel = createElement<Ogre::BorderPanelOverlayElement>("BorderPanel", "ViewTitlePanel");
    m_titlePanel->setPosition(0, 0);
    m_titlePanel->setDimensions(100, 20);
    m_titlePanel->setMaterialName(kPanelActive);
    m_titlePanel->setBorderSize(2);
    m_titlePanel->setBorderMaterialName(kButtonMaterial);
    // Light top and left borders, dark bottom and right ones: a raised button.
    m_titlePanel->setTopLeftBorderUV(0, 0, 0.4f, 0.9999f);
    // The coordinates run over 16 columns: 0.4 * 16 = 6.4 stays within the light columns 0 to 7,
    // and 0.5 * 16 = 8 is the first dark one.
    m_titlePanel->setLeftBorderUV(0, 0, 0.4f, 0.9999f);
    m_titlePanel->setBottomLeftBorderUV(0, 0, 0.4f, 0.9999f);
    m_titlePanel->setTopBorderUV(0.1f, 0, 0.4f, 0.9999f);
    m_titlePanel->setTopRightBorderUV(0.5f, 0, 0.9999f, 0.9999f);
    m_titlePanel->setRightBorderUV(0.5f, 0, 0.9999f, 0.9999f);
    m_titlePanel->setBottomRightBorderUV(0.5f, 0, 0.9999f, 0.9999f);
    m_titlePanel->setBottomBorderUV(0.5f, 0, 0.8f, 0.9999f);
    m_titleText = makeText(m_titlePanel, "TextArea", "ViewTitleArea", 6, 4);

    // The index is the side: 0 top, 1 right, 2 bottom, 3 left, as in sideName. The odd ones stand
    // upright, so their text is turned by a quarter.
    for (int i = 0; i < 4; ++i)
    {
        auto* panel = createElement<Ogre::OverlayContainer>("Panel", "HelperPanel_" + std::to_string(i));
        panel->setPosition(0, 0);
        panel->setDimensions(100, 20);
        auto* text = static_cast<OgreTextAreaOverlayElementEx*>(
            makeText(panel, statics::kTextAreaExOverlayType, "HelperText_" + std::to_string(i), 6, 4));
        cullingNone(text);
        text->setColour(Ogre::ColourValue(0.4f, 0.4f, 0.4f, 1.0f));
        if (i % 2 == 1)
            text->setRotation(Ogre::Radian(Ogre::Math::HALF_PI));
        m_sidePanels[i] = panel;
        m_sideTexts[i] = text;
    }

    m_hintPanel = createElement<Ogre::BorderPanelOverlayElement>("BorderPanel", "ViewHintPanel");
    m_hintPanel->setPosition(100, 100);
    m_hintPanel->setDimensions(float(m_hintWidth), float(m_hintHeight));
    m_hintPanel->setBorderSize(1);
    m_hintPanel->setMaterialName(kPanelActive);
    m_hintPanel->setBorderMaterialName(kPanelBorder);
    // Four rows of a label and a value. Row 2, column 1 starts at (66, 43). layoutHints later
    // moves the value column to suit the widest label.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 2; ++c)
        {
            auto* text = makeText(m_hintPanel, "TextArea",
                                  "ViewHintText_" + std::to_string(r) + "_" + std::to_string(c),
                                  float(c * 60 + 6), float(r * 19 + 5));
            text->setCaption("");
            cullingNone(text);
            m_hintTexts[r][c] = text;
        }

    m_zoomRect = createElement<Ogre::BorderPanelOverlayElement>("BorderPanel", "ScaleToAreaRect");
    m_zoomRect->setPosition(100, 100);
    m_zoomRect->setDimensions(100, 100);
    m_zoomRect->setBorderSize(1);
    m_zoomRect->setMaterialName("");
    m_zoomRect->setBorderMaterialName(kPanelBorder);

    m_overlay = overlays.create(kOverlayName);
    m_overlay->add2D(m_dimensionOverlay);
    m_overlay->add2D(m_titlePanel);
    // Only the panels are added to the overlay; their texts come along as children.
    for (Ogre::OverlayContainer* panel : m_sidePanels)
        m_overlay->add2D(panel);
    m_overlay->add2D(m_hintPanel);
    m_overlay->add2D(m_zoomRect);
    m_overlay->show();
}

// The counterpart of createSharedOverlay. An element added there has to be fetched here under the
// same name, or only the first view would have a pointer to it.
void OgreViewTitle::fetchSharedOverlay()
{
    m_overlay = Ogre::OverlayManager::getSingleton().getByName(kOverlayName);
    m_dimensionOverlay = fetchElement<OgreDimensionOverlayElement>("DimensionOverlay");
    m_titlePanel = fetchElement<Ogre::BorderPanelOverlayElement>("ViewTitlePanel");
    m_titleText = fetchElement<Ogre::TextAreaOverlayElement>("ViewTitleArea");
    for (int i = 0; i < 4; ++i)
    {
        m_sidePanels[i] = fetchElement<Ogre::OverlayContainer>("HelperPanel_" + std::to_string(i));
        m_sideTexts[i] = fetchElement<Ogre::OverlayElement>("HelperText_" + std::to_string(i));
    }
    m_hintPanel = fetchElement<Ogre::BorderPanelOverlayElement>("ViewHintPanel");
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 2; ++c)
            m_hintTexts[r][c] = fetchElement<Ogre::TextAreaOverlayElement>(
                "ViewHintText_" + std::to_string(r) + "_" + std::to_string(c));
    m_zoomRect = fetchElement<Ogre::BorderPanelOverlayElement>("ScaleToAreaRect");
}

// Adds up the glyphs' width-to-height ratios and multiplies by the character height: four glyphs
// of ratio 0.5 at height 16 make 32 pixels. An unknown font or an empty text gives 0.
float OgreViewTitle::measureTextWidth(const std::string& fontName, float charHeight, const std::string& text)
{
    Ogre::FontPtr font = Ogre::FontManager::getSingleton().getByName(
        fontName, Ogre::ResourceGroupManager::AUTODETECT_RESOURCE_GROUP_NAME);
    if (!font)
        return 0.0f;
    font->load();
    // A blank counts as wide as the digit 0.
    const float blank = font->getGlyphAspectRatio('0');
    float sum = 0.0f;
    const Ogre::UTFString caption(text);
    // moveNext() steps by whole characters, so one stored as a surrogate pair is measured once.
    for (auto i = caption.begin(); i != caption.end(); i.moveNext())
    {
        const Ogre::UTFString::unicode_char c = i.getCharacter();
        sum += c == ' ' ? blank : font->getGlyphAspectRatio(c);
    }
    return sum * charHeight;
}

// Called just before a target is drawn. It reads the target's size first, because all the layout
// below depends on it, then rebuilds grids that are out of date, and finally shows, hides and
// places each element. postRenderTargetUpdate undoes the temporary part.
void OgreViewTitle::preRenderTargetUpdate(const Ogre::RenderTargetEvent& event)
{
    m_view->prepareFrame(true);
    // The target being drawn: the view's window, or the texture of a print picture.
    Ogre::Viewport* viewport = event.source && event.source->getNumViewports() ? event.source->getViewport(0)
                               : m_view->getCamera() ? m_view->getCamera()->getViewport()
                                                     : nullptr;
    // Without a viewport the size from the last frame stays in use.
    if (viewport)
    {
        m_viewportWidth = viewport->getActualWidth();
        m_viewportHeight = viewport->getActualHeight();
    }

    // Title.
    const std::string name = m_view->getViewName();
    const float w = measureTextWidth(kFont, kCharHeight, name);
    // The text starts 6 pixels in, and 12 extra pixels leave the same on the right: a name 48 wide
    // gets a panel of 60.
    m_titlePanel->setDimensions(w + 12.0f, 19.0f);
    m_titleText->setCaption(name);
    m_overlay->show();
    m_view->setTitleArea(int(w + 12.0f), 19);

    // Highlight while the pointer is over the button of the view under the mouse.
    int px = 0, py = 0;
    m_view->getPreviousPointerPosition(px, py);
    // The recorded type is still that of the previous frame, as it is updated further down. On the
    // first frame it is empty and nothing is highlighted. The normal material is put back after
    // the frame.
    if (m_recordedViewType && viewtypes::isModelView(*m_recordedViewType) && px <= w + 12.0f &&
        py <= 19 && m_view->isUnderMouse())
        m_titlePanel->setMaterialName(kPanelSelected);

    const ViewType kind = m_view->getViewType();
    const ViewSettings* settings = ViewSettings::getInstance();
    // Without settings the spacing is 0, which means no grid.
    const float spacing = settings ? settings->snapStepFactor : 0.0f;
    // Top and bottom use the XZ plane, left and right YZ. Everything else, an empty type included,
    // falls to XY.
    auto planeFor = [](std::optional<ViewType> type)
    {
        if (type == View::Top || type == View::Bottom)
            return int(PlaneXZ);
        if (type == View::Left || type == View::Right)
            return int(PlaneYZ);
        return int(PlaneXY);
    };
    // Grids are costly to rebuild each frame, so that happens only when the view type or the
    // spacing changes. The hint width is reset as well, since layoutHints otherwise only lets it
    // grow.
    if (kind != m_recordedViewType || spacing != m_recordedGridSpacing)
    {
        m_hintWidth = 0;
        m_recordedViewType = kind;
        m_recordedGridSpacing = spacing;
        if (spacing > 0.0f)
            buildGrid(planeFor(kind));
    }
    if (m_view->getViewMode() == View::ModeOutlineEditing)
    {
        const float contourSpacing = m_view->getContourGridSpacing();
        if ((contourSpacing != m_recordedContourSpacing && contourSpacing > 0.0f) ||
            m_view->isOutlineGridDirty())
        {
            // The flag is cleared with the rebuild it asked for; left set, it would cause a
            // rebuild in every frame.
            m_view->setOutlineGridDirty(false);
            m_recordedContourSpacing = contourSpacing;
            buildContourEditorGrid(planeFor(m_recordedViewType));
        }
    }
    else
        removeContourGrid();

    if (m_view->isShowTitle())
        m_titlePanel->show();
    else
        m_titlePanel->hide();
    // A first decision only: layoutHints, called near the end, hides the panel again if there are
    // no hints.
    if (m_view->isHintTarget())
        m_hintPanel->show();
    else
        m_hintPanel->hide();

    drawBoardDimensions();
    showDimensionDrawing();

    // Views that are not model views have no sides and no grid, so whatever an earlier frame left
    // visible is hidden.
    if (!viewtypes::isModelView(kind))
    {
        for (Ogre::OverlayContainer* panel : m_sidePanels)
            panel->hide();
        if (m_gridNode)
            m_gridNode->setVisible(false, true);
        if (m_contourGridNode)
            m_contourGridNode->setVisible(false, true);
    }
    else
    {
        if (kind != View::Perspective)
        {
            if (spacing > 0.0f)
                applyGridScale();
            if (m_view->getViewMode() == View::ModeOutlineEditing && m_contourGridNode)
                m_contourGridNode->setVisible(m_view->isContourGridVisible(), true);
        }
        if (m_view->isShowHints())
            layoutSideNames();
        else
            for (Ogre::OverlayContainer* panel : m_sidePanels)
                panel->hide();
    }
    if (m_view->isHintTarget())
        layoutHints();
    layoutZoomRectangle();
}

// Hides the overlay and the grids again, so that the next target drawn does not show this view's
// decoration.
void OgreViewTitle::postRenderTargetUpdate(const Ogre::RenderTargetEvent&)
{
    m_overlay->hide();
    m_view->prepareFrame(false);
    m_titlePanel->setMaterialName(kPanelActive);
    if (m_gridNode)
        m_gridNode->setVisible(false, true);
    if (m_contourGridNode)
        m_contourGridNode->setVisible(false, true);
}

// A plane view takes its side names straight from its type. The perspective view first finds the
// cube face turned to the viewer and then shifts that face's names by the camera's quarter turns.
void OgreViewTitle::layoutSideNames()
{
    const ViewType kind = m_view->getViewType();
    std::string texts[4];
    if (kind != View::Perspective)
    {
        const ViewTypeInfo& info = m_view->getCurrentViewTypeInfo();
        for (int k = 0; k < 4; ++k)
            texts[k] = sideName(info, k);
    }
    else
    {
        const Ogre::Camera* camera = m_view->getCamera();
        // The views look through the camera's reflection; the sides are those of what is seen.
        const Ogre::Vector3 d = camera->getRealDirection();
        // Adds up the corners on the viewer's side. Looking along -z, the four corners with z = 1
        // count, the sum is (0, 0, 4) and the face is Front.
        Ogre::Vector3 sum = Ogre::Vector3::ZERO;
        for (int i = 0; i < 8; ++i)
        {
            // The cube's corners in the order (-1,-1,-1), (1,-1,-1), (1,1,-1), (-1,1,-1), then z = 1.
            const float x = (i % 4 == 1 || i % 4 == 2) ? 1.0f : -1.0f;
            const float y = (i % 4 >= 2) ? 1.0f : -1.0f;
            const float z = i < 4 ? -1.0f : 1.0f;
            const Ogre::Vector3 corner(x, y, z);
            if (corner.dotProduct(d) <= 0.0f)
                sum += corner;
        }
        ViewType chosen = View::None;
        // When several axes remain, x wins over y and y over z: looking along (-1, -1, -1) the sum
        // is (2, 2, 2) and Right is chosen.
        if (sum.x > 0)
            chosen = View::Right;
        else if (sum.x < 0)
            chosen = View::Left;
        else if (sum.y > 0)
            chosen = View::Top;
        else if (sum.y < 0)
            chosen = View::Bottom;
        else if (sum.z > 0)
            chosen = View::Front;
        else if (sum.z < 0)
            chosen = View::Back;
        const Ogre::Quaternion orientation = camera->getRealOrientation();
        const float roll = orientation.getRoll().valueDegrees();
        const float pitch = orientation.getPitch().valueDegrees();
        const float yaw = orientation.getYaw().valueDegrees();
        int turns = 0;
        switch (chosen)
        {
        case View::Back:
        case View::Front:
        case View::Left:
        case View::Right:
            // Roll gives the quarter turns as long as yaw stays within 89 degrees either way,
            // otherwise pitch does. With yaw 0 and roll 90 that is one turn.
            turns = (yaw >= 89.0f || yaw <= -89.0f) ? quarterTurns(pitch) : quarterTurns(roll);
            break;
        case View::Top:
            turns = (pitch >= 89.0f || pitch <= -89.0f) ? quarterTurns(roll) : quarterTurns(yaw);
            break;
        case View::Bottom:
            turns = (pitch >= 89.0f || pitch <= -89.0f) ? quarterTurns(roll) : -quarterTurns(yaw);
            break;
        default:
            turns = 0;
        }
        const ViewTypeInfo& info = m_view->getViewTypeInfo(chosen);
        // One turn moves each name one side on, so the top shows the left name. Turns can be
        // negative for Bottom, and the remainder of a negative number is negative in C++, hence
        // the added 8: k = 0 with 3 turns gives -3, then 5, then side 1.
        for (int k = 0; k < 4; ++k)
            texts[k] = sideName(info, ((k - turns) % 4 + 8) % 4);
    }
    float widths[4];
    for (int k = 0; k < 4; ++k)
    {
        widths[k] = measureTextWidth(kFont, kCharHeight, texts[k]);
        // Upright panels swap width and height.
        if (k % 2 == 0)
            m_sidePanels[k]->setDimensions(widths[k] + 12.0f, 19.0f);
        else
            m_sidePanels[k]->setDimensions(19.0f, widths[k] + 12.0f);
        m_sidePanels[k]->show();
        m_sideTexts[k]->setCaption(texts[k]);
    }
    const float w = float(m_viewportWidth);
    const float h = float(m_viewportHeight);
    // The top side name is centred, but moves right of the title tag that it would overlap in a
    // narrow view, short of the right side name.
    float topX = (w - widths[0] - 12.0f) / 2.0f;
    // In a view 200 wide, a top name of 60 would be centred at 64. Beside a title panel of 100 it
    // moves to 106, and the right-hand limit here is 108.
    if (m_view->isShowTitle())
        topX = std::max(topX, std::min(m_titlePanel->getWidth() + 6.0f, w - widths[0] - 12.0f - 20.0f));
    m_sidePanels[0]->setPosition(std::max(0.0f, topX), 0.0f);
    m_sidePanels[1]->setPosition(w - 18.0f, (h - widths[1] - 12.0f) / 2.0f);
    m_sidePanels[2]->setPosition((w - widths[2] - 12.0f) / 2.0f, h - 18.0f);
    m_sidePanels[3]->setPosition(0.0f, (h - widths[3] - 12.0f) / 2.0f);
    // The turned text starts at its lower end: for a name 40 long the panel is 52 high and the
    // text begins at 46, 6 pixels above the bottom.
    m_sideTexts[1]->setPosition(4.0f, widths[1] + 6.0f);
    m_sideTexts[3]->setPosition(4.0f, widths[3] + 6.0f);
}

// Fills up to four rows, limited by the shorter of the two lists, sizes the panel to them and
// places it by the pointer. With no rows the panel is hidden.
void OgreViewTitle::layoutHints()
{
    std::vector<std::string> labels, values;
    m_view->getHints(labels, values);
    const size_t n = std::min<size_t>({labels.size(), values.size(), 4});
    if (n < 1)
    {
        m_hintPanel->hide();
        return;
    }
    // The width otherwise only grows, so the panel does not change size with every value. The
    // dirty flag lets it shrink again.
    if (m_view->isTitleDirty())
    {
        m_view->setTitleDirty(false);
        m_hintWidth = 0;
    }
    float left = 0.0f, right = 0.0f;
    for (size_t r = 0; r < n; ++r)
    {
        left = std::max(left, measureTextWidth(kFont, kCharHeight, labels[r]));
        right = std::max(right, measureTextWidth(kFont, kCharHeight, values[r]));
        // The padding is 6 on the left, 10 between the columns and 6 on the right: a label of 50
        // and a value of 30 need 102. With labels alone, 12 is added.
        const int needed = right > 0.0f ? int(right + left + 6 + 10 + 6) : int(left + 12);
        m_hintWidth = std::max(m_hintWidth, needed);
        m_hintTexts[r][0]->setCaption(labels[r]);
        m_hintTexts[r][1]->setCaption(values[r]);
        m_hintTexts[r][0]->show();
        m_hintTexts[r][1]->show();
    }
    // A second pass, because the widest label is known only after the first. Rows beyond n are
    // hidden, as another view may have filled them.
    for (size_t r = 0; r < 4; ++r)
    {
        if (r < n)
            m_hintTexts[r][1]->setLeft(left + 16.0f);
        else
        {
            m_hintTexts[r][0]->hide();
            m_hintTexts[r][1]->hide();
        }
    }
    m_hintHeight = int(n) * 20;
    m_hintPanel->setDimensions(float(m_hintWidth), float(m_hintHeight));
    int x = 0, y = 0;
    m_view->getMousePosition(x, y);
    m_hintPanel->setPosition(float(hintOffset(x, m_hintWidth, m_viewportWidth)),
                             float(hintOffset(y, m_hintHeight, m_viewportHeight)));
}

// The panel is shared, so this is where it was last placed, by whichever view did so.
float OgreViewTitle::getHintLeft() const
{
    return m_hintPanel ? m_hintPanel->getLeft() : 0.0f;
}

float OgreViewTitle::getHintTop() const
{
    return m_hintPanel ? m_hintPanel->getTop() : 0.0f;
}

// Works for one axis at a time. With pointer 300, extent 100 and view 400, 320 would reach 420, so
// the result is 180. With pointer 50 and view 120 neither side fits, and the panel ends at the
// view's edge at 20. A view extent of 0 skips the check.
int OgreViewTitle::hintOffset(int pointer, int extent, int viewExtent)
{
    // Beside the pointer, 20 pixels down and right; where the view ends first, on the pointer's other
    // side; never past the view's edges (a small view of the seven-view layout is narrower than a
    // hint is wide beside the pointer).
    constexpr int gap = 20;
    int offset = pointer + gap;
    if (viewExtent > 0 && offset + extent > viewExtent)
    {
        offset = pointer - gap - extent;
        if (offset < 0)
            offset = viewExtent - extent;
    }
    return std::max(0, offset);
}

void OgreViewTitle::layoutZoomRectangle()
{
    if (!m_view->isRubberBandActive())
    {
        m_zoomRect->hide();
        return;
    }
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    m_view->getRubberBandStart(x0, y0);
    m_view->getMousePosition(x1, y1);
    // The pointer may have been dragged left or up. Ordering the corners keeps the size positive:
    // from (200, 150) to (120, 180) gives position (120, 150) and size 80 by 30.
    if (x1 < x0)
        std::swap(x0, x1);
    if (y1 < y0)
        std::swap(y0, y1);
    m_zoomRect->setPosition(float(x0), float(y0));
    m_zoomRect->setDimensions(float(x1 - x0), float(y1 - y0));
    m_zoomRect->show();
}
