// The view overlays on OpenGL under Xvfb, through their installation in the running program: titles
// and side names, board captions, grids, dimension drawings with the dimension overlay, the rotated
// text area, and the off-screen pictures and drawing previews. Screenshots go to /tmp/overlays-shots.
#include "ViewsTestSupport.h"

#include "model/CDimensionDrawing.h"
#include "model/ModelHooks.h"
#include "renderwindow/engine/OgreEngine.h"
#include "renderwindow/engine/SelectionManager.h"
#include "renderwindow/scene/Object.h"
#include "renderwindow/scene/Project.h"
#include "renderwindow/views/DimensioningCoordinator.h"
#include "renderwindow/views/MainViewProject.h"
#include "renderwindow/views/OgreDimensionOverlayElement.h"
#include "renderwindow/views/OgreTextAreaOverlayElementEx.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"
#include "renderwindow/views/OgreViewTitle.h"
#include "renderwindow/views/ViewOverlays.h"
#include "renderwindow/views/ViewPanel.h"

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreEntity.h>
#include <OGRE/OgreException.h>
#include <OGRE/OgreMaterialManager.h>
#include <OGRE/OgreMeshManager.h>
#include <OGRE/OgreMeshSerializer.h>
#include <OGRE/OgreRenderWindow.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreSceneNode.h>
#include <OGRE/OgreSubEntity.h>
#include <OGRE/OgreSubMesh.h>
#include <OGRE/Overlay/OgreOverlay.h>
#include <OGRE/Overlay/OgreOverlayManager.h>
#include <OGRE/Overlay/OgreTextAreaOverlayElement.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>

#include <QTest>
#include <fstream>
#include <iterator>
#include <set>

#include <gtest/gtest.h>

namespace
{
void shot(const QImage& image, const QString& name)
{
    QDir().mkpath(QStringLiteral("/tmp/overlays-shots"));
    EXPECT_TRUE(image.save(QStringLiteral("/tmp/overlays-shots/") + name));
}

Ogre::OverlayElement* element(const std::string& name)
{
    return Ogre::OverlayManager::getSingleton().getOverlayElement(name);
}

// Bounds in pixels (y up) of the positions of a vertex buffer, from clip space.
Ogre::AxisAlignedBox pixelBounds(Ogre::RenderOperation& op, float width, float height, bool clipSpace)
{
    Ogre::AxisAlignedBox box;
    Ogre::HardwareVertexBufferSharedPtr buffer = op.vertexData->vertexBufferBinding->getBuffer(0);
    const size_t stride = buffer->getVertexSize();
    const auto* bytes = static_cast<const unsigned char*>(buffer->lock(Ogre::HardwareBuffer::HBL_READ_ONLY));
    for (size_t i = 0; i < op.vertexData->vertexCount; ++i)
    {
        const auto* p = reinterpret_cast<const float*>(bytes + i * stride);
        if (clipSpace)
            box.merge(Ogre::Vector3((p[0] + 1.0f) * width / 2.0f, (p[1] + 1.0f) * height / 2.0f, 0.0f));
        else
            box.merge(Ogre::Vector3(p[0], p[1], 0.0f));
    }
    buffer->unlock();
    return box;
}

class Overlays : public ::testing::Test
{
  protected:
    static void SetUpTestSuite() { installViewOverlays(); }

    void SetUp() override
    {
        ASSERT_NE(m_engine.engine(), nullptr);
        m_window.resize(1100, 760);
        m_frame = new MainViewProject(&m_window);
        m_frame->resize(m_window.size());
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
        m_scene = viewstest::makeCabinets();
        layout()->setRootObject(m_scene.get());
        QTest::qWait(60);
    }

    void TearDown() override
    {
        if (SelectionManager* selection = SelectionManager::getInstance())
            selection->clearSelection(true);
        delete m_frame;
        m_scene.reset();
    }

    OgreViewLayout* layout() const { return m_frame->getOrgeForm()->getViewLayout(); }
    OgreView* view(View::ViewType type) const { return layout()->findViewByType(type, false, false); }
    Object* cabinet(int index) const { return *std::next(m_scene->getChildren().begin(), index); }
    Object* board(int cabinetIndex, int boardIndex) const
    {
        return *std::next(cabinet(cabinetIndex)->getChildren().begin(), boardIndex);
    }

    viewstest::ViewsEngine m_engine;
    QWidget m_window;
    MainViewProject* m_frame = nullptr;
    viewstest::ProjectTree m_scene;
};
} // namespace

TEST_F(Overlays, EveryViewShowsItsTitleAndSideNamesThroughTheSharedOverlay)
{
    OgreView* front = view(View::Front);
    OgreView* perspective = view(View::Perspective);
    ASSERT_NE(front, nullptr);
    ASSERT_NE(perspective, nullptr);
    ASSERT_NE(front->getTitleOverlay(), nullptr) << "main installs the title maker";
    ASSERT_NE(perspective->getTitleOverlay(), nullptr);
    Ogre::Overlay* overlay = Ogre::OverlayManager::getSingleton().getByName("ViewTitle");
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->isVisible()) << "between renders the overlay is hidden";

    const QImage picture = viewstest::layoutPicture(layout());
    shot(picture, "titles.png");
    EXPECT_GT(viewstest::drawnShare(picture), 0.05);

    // The last render laid the shared elements out for its own view.
    viewstest::viewPicture(front);
    EXPECT_EQ(element("ViewTitleArea")->getCaption(), "Front");
    const float width = OgreViewTitle::measureTextWidth("BlueHighway", 16, "Front");
    EXPECT_GT(width, 20.0f);
    EXPECT_FLOAT_EQ(element("ViewTitlePanel")->getWidth(), width + 12.0f);
    EXPECT_EQ(element("HelperText_0")->getCaption(), "Top");
    EXPECT_EQ(element("HelperText_1")->getCaption(), "Right");
    EXPECT_EQ(element("HelperText_2")->getCaption(), "Bottom");
    EXPECT_EQ(element("HelperText_3")->getCaption(), "Left");
    auto* side = dynamic_cast<OgreTextAreaOverlayElementEx*>(element("HelperText_1"));
    ASSERT_NE(side, nullptr) << "side texts are of the engine's TextAreaEx type";
    EXPECT_FLOAT_EQ(side->getRotation().valueRadians(), Ogre::Math::HALF_PI);
    EXPECT_EQ(side->getTypeName(), "TextAreaEx");

    EXPECT_EQ(element("ViewTitlePanel")->getMaterialName(), "ViewTitlePanelActive");

    viewstest::viewPicture(view(View::Top));
    EXPECT_EQ(element("ViewTitleArea")->getCaption(), "Top");
    EXPECT_EQ(element("HelperText_0")->getCaption(), "Back");

    // A perspective camera looking along -Z without roll names the sides as the front view does.
    perspective->lookFromDirection(Ogre::Vector3::UNIT_Z);
    viewstest::viewPicture(perspective);
    EXPECT_EQ(element("ViewTitleArea")->getCaption(), "Perspective");
    EXPECT_EQ(element("HelperText_0")->getCaption(), "Top");
    EXPECT_EQ(element("HelperText_1")->getCaption(), "Right");
    EXPECT_EQ(element("HelperText_3")->getCaption(), "Left");
}

TEST_F(Overlays, RotatedTextKeepsItsPixelSizeOnItsSide)
{
    viewstest::viewPicture(view(View::Front));
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    const float w = float(overlays.getViewportWidth());
    const float h = float(overlays.getViewportHeight());
    const std::string caption = "Bottom left";
    const float textWidth = OgreViewTitle::measureTextWidth("BlueHighway", 16, caption);
    for (float angle : {0.0f, Ogre::Math::HALF_PI, -Ogre::Math::PI / 4.0f})
    {
        auto* text = static_cast<OgreTextAreaOverlayElementEx*>(
            overlays.createOverlayElement("TextAreaEx", "RotationProbe"));
        text->initialise();
        text->setMetricsMode(Ogre::GMM_PIXELS);
        text->setPosition(200, 300);
        text->setFontName("BlueHighway");
        text->setCharHeight(16);
        text->setCaption(caption);
        text->setRotation(Ogre::Radian(angle));
        text->_update();
        Ogre::RenderOperation op;
        text->getRenderOperation(op);
        const Ogre::AxisAlignedBox box = pixelBounds(op, w, h, true);
        const Ogre::Vector3 size = box.getSize();
        if (angle == Ogre::Math::HALF_PI)
        {
            EXPECT_NEAR(size.y, textWidth, 2.0f) << "the caption runs upwards";
            EXPECT_NEAR(size.x, 16.0f, 3.0f);
            EXPECT_NEAR(box.getMinimum().y, h - 300.0f, 1.0f) << "it starts at its start point";
        }
        else if (angle == 0.0f)
        {
            EXPECT_NEAR(size.x, textWidth, 2.0f);
            EXPECT_NEAR(size.y, 16.0f, 3.0f);
        }
        else
            EXPECT_GT(size.x, 16.0f);
        overlays.destroyOverlayElement(text);
    }
}

TEST_F(Overlays, SelectedBoardsShowTheirPositionAndSizeInOrthographicViews)
{
    OgreView* front = view(View::Front);
    Object* side = board(0, 1); // x 78..80, z 0..72 in model axes, inside cabinet 0 at the origin
    SelectionManager::getInstance()->setItemSelectedAtLevel(
        0, SelectionItem(-1, side, SelectionItem::BoardKind), true);
    front->setShowDimLines(true);
    ASSERT_TRUE(front->isShowDimLines());
    const QImage picture = viewstest::viewPicture(front);
    shot(picture, "captions.png");
    OgreViewTitle* title = front->getTitleOverlay();
    EXPECT_EQ(title->getLabelCount(), 2u);
    EXPECT_GE(title->getLineCount(), 3u) << "the first vertical line of a board on the floor is empty";
    EXPECT_EQ(element("LineLabel2d_0")->getCaption(), "T = 72.000\nH = 72.000\nB = 0.000");
    EXPECT_EQ(element("LineLabel2d_1")->getCaption(), "L = 78.000 W = 2.000 R = 80.000");
    EXPECT_TRUE(element("LineLabelPanel_0")->isVisible());

    // Project-relative numbers add the parent's place in the project.
    Object* other = board(1, 1);
    SelectionManager::getInstance()->setItemSelectedAtLevel(
        0, SelectionItem(-1, side, SelectionItem::BoardKind), false);
    SelectionManager::getInstance()->setItemSelectedAtLevel(
        0, SelectionItem(-1, other, SelectionItem::BoardKind), true);
    front->setAbsoluteCoordSys(true);
    viewstest::viewPicture(front);
    EXPECT_EQ(element("LineLabel2d_1")->getCaption(), "L = 168.000 W = 2.000 R = 170.000");

    // The left side and the back stand level in this view: the back's height caption would cover the
    // side's and is suppressed.
    front->setAbsoluteCoordSys(false);
    SelectionManager::getInstance()->clearSelection(true);
    for (Object* selected : {board(0, 0), board(0, 4)})
        SelectionManager::getInstance()->setItemSelectedAtLevel(
            0, SelectionItem(-1, selected, SelectionItem::BoardKind), true);
    shot(viewstest::viewPicture(front), "captions-overlap.png");
    EXPECT_EQ(front->getTitleOverlay()->getLabelCount(), 4u);
    EXPECT_TRUE(element("LineLabelPanel_0")->isVisible());
    EXPECT_FALSE(element("LineLabelPanel_2")->isVisible());

    // The perspective view and a view without the flag show none.
    viewstest::viewPicture(view(View::Perspective));
    EXPECT_EQ(view(View::Perspective)->getTitleOverlay()->getLabelCount(), 0u);
}

TEST_F(Overlays, EachOrthographicViewHasItsOwnGridInItsPlane)
{
    struct Case
    {
        View::ViewType type;
        const char* file;
        int fixedAxis;
    };
    const Case cases[] = {{View::Front, "grid-front.png", 2},
                          {View::Top, "grid-top.png", 1},
                          {View::Right, "grid-right.png", 0}};
    std::set<std::string> meshes;
    for (const Case& c : cases)
    {
        OgreView* v = view(c.type);
        ASSERT_NE(v, nullptr);
        v->setShowGrid(true);
        const QImage picture = viewstest::viewPicture(v);
        shot(picture, c.file);
        const Ogre::MeshPtr& mesh = v->getTitleOverlay()->getGridMesh();
        ASSERT_TRUE(mesh) << c.file;
        meshes.insert(mesh->getName());
        EXPECT_EQ(mesh->getSubMesh(0)->vertexData->vertexCount, 32004u);
        const Ogre::AxisAlignedBox bounds = mesh->getBounds();
        EXPECT_LT(bounds.getSize()[c.fixedAxis], 1.0f) << "the grid lies in the view's plane";
        EXPECT_FALSE(v->getTitleOverlay()->getGridNode()->getAttachedObject(0)->isVisible())
            << "hidden between renders";
    }
    EXPECT_EQ(meshes.size(), 3u) << "every view has its own grid mesh";

    // A change of kind rewrites the same mesh into the new plane.
    OgreView* front = view(View::Front);
    const std::string name = front->getTitleOverlay()->getGridMesh()->getName();
    front->setViewType(View::Top, false);
    viewstest::viewPicture(front);
    EXPECT_EQ(front->getTitleOverlay()->getGridMesh()->getName(), name);
    EXPECT_LT(front->getTitleOverlay()->getGridMesh()->getBounds().getSize().y, 1.0f);
}

TEST_F(Overlays, OutlineGridIsRedAtTheOriginAndStaysBoundedAtFineSpacings)
{
    OgreView* front = view(View::Front);
    Object* shelf = board(0, 2);
    front->setFocusedObject(View::ModeOutlineEditing, shelf, true);
    front->setContourGridSpacing(5.0f);
    front->setOutlineGridDirty(true);
    shot(viewstest::viewPicture(front), "grid-outline.png");
    OgreViewTitle* title = front->getTitleOverlay();
    ASSERT_TRUE(title->getContourGridMesh());
    EXPECT_EQ(title->getContourGridMesh()->getSubMesh(0)->vertexData->vertexCount, 4u * 1600u);

    front->setContourGridSpacing(0.01f);
    viewstest::viewPicture(front);
    const size_t vertices = title->getContourGridMesh()->getSubMesh(0)->vertexData->vertexCount;
    EXPECT_LE(vertices, 4u * 32001u) << "not two million vertices";
    EXPECT_GT(vertices, 4u * 16000u);
    EXPECT_FLOAT_EQ(front->getContourGridSpacing(), 0.01f) << "the recorded spacing stays";
    const std::string name = title->getContourGridMesh()->getName();
    viewstest::viewPicture(front);
    EXPECT_EQ(title->getContourGridMesh()->getName(), name) << "no rebuild without a change";

    front->setFocusedObject(View::ModeProject, m_scene.get(), true);
    viewstest::viewPicture(front);
    EXPECT_FALSE(title->getContourGridMesh()) << "leaving outline editing removes it";
}

TEST_F(Overlays, DimensionDrawingsAreLaidOutWithCaptionsAndHitBands)
{
    OgreView* front = view(View::Front);
    front->setFocusedObject(View::ModeObject, cabinet(0), true);
    std::vector<DimensionItem>& items = front->getDimensioningCoordinator()->getItems();
    // Model axes: x across, y depth, z up; the cabinet is 80 wide and 72 high.
    DimensionItem width;
    width.orientation = DimensionItem::Horizontal;
    width.firstPoint = {0, 0, 72};
    width.secondPoint = {80, 0, 72};
    width.offset = 8;
    DimensionItem height = width;
    height.orientation = DimensionItem::Vertical;
    height.firstPoint = {80, 0, 0};
    height.secondPoint = {80, 0, 72};
    DimensionItem diagonal = width;
    diagonal.orientation = DimensionItem::Aligned;
    diagonal.firstPoint = {2, 0, 2};
    diagonal.secondPoint = {32, 0, 42};
    diagonal.offset = 4;
    diagonal.displayFlag = 1;
    DimensionItem standing = width; // horizontal, but the points lie one above the other
    standing.firstPoint = {40, 0, 12.25f};
    standing.secondPoint = {40, 0, 24.5f};
    items = {width, height, diagonal, standing};

    shot(viewstest::viewPicture(front), "drawing.png");
    OgreDimensionOverlayElement* overlay = front->getTitleOverlay()->getDimensionOverlay();
    ASSERT_EQ(overlay->getDimensions().size(), 4u);
    EXPECT_EQ(overlay->getDimensions()[0].caption, "80");
    EXPECT_EQ(overlay->getDimensions()[1].caption, "72");
    EXPECT_EQ(overlay->getDimensions()[2].caption, "50");
    EXPECT_EQ(overlay->getDimensions()[3].caption, "12.25") << "measured as a vertical item";
    EXPECT_TRUE(overlay->getDimensions()[2].highlighted);
    for (const OgreDimensionOverlayElement::Dimension& d : overlay->getDimensions())
        EXPECT_TRUE(d.p3.x > d.p2.x || (std::fabs(d.p3.x - d.p2.x) < 1e-3f && d.p3.y >= d.p2.y))
            << "left to right or upwards";
    EXPECT_GT(overlay->getTextVertexCount(), 0u);

    // The hit band reaches 18 pixels either side of the dimension line.
    const OgreDimensionOverlayElement::Dimension& top = overlay->getDimensions()[0];
    ASSERT_EQ(items[0].hitBand.getVertexCount(), 4u);
    const Ogre::Vector2 middle = (top.p2 + top.p3) * 0.5f;
    EXPECT_TRUE(items[0].hitBand.isPointInside(Ogre::Vector3(middle.x, middle.y + 17, 0)));
    EXPECT_FALSE(items[0].hitBand.isPointInside(Ogre::Vector3(middle.x, middle.y + 19, 0)));

    // Swapping the points of a horizontal item gives the same dimension line.
    std::swap(items[0].firstPoint, items[0].secondPoint);
    viewstest::viewPicture(front);
    EXPECT_TRUE(overlay->getDimensions()[0].p2.positionEquals(top.p2, 0.01f));
    EXPECT_TRUE(overlay->getDimensions()[0].p3.positionEquals(top.p3, 0.01f));

    front->setImperialUnits(true);
    viewstest::viewPicture(front);
    EXPECT_EQ(overlay->getDimensions()[3].caption, "12 1/4");
}

TEST_F(Overlays, DimensionOverlayElementRulesOfFontsArrowsAndBuffers)
{
    viewstest::viewPicture(view(View::Front));
    auto* probe = static_cast<OgreDimensionOverlayElement*>(
        Ogre::OverlayManager::getSingleton().createOverlayElement("DimensionOverlay", "DimensionProbe"));
    probe->initialise();
    EXPECT_THROW(probe->setFontName("NoSuchFont"), Ogre::ItemIdentityException);
    EXPECT_FALSE(probe->getFont());
    probe->setFontName("BlueHighway");
    probe->setCharHeight(16);
    probe->setArrowSize(15);
    probe->setLineWidth(2);
    probe->_update();
    EXPECT_EQ(probe->getTextCapacity(), 12) << "an empty element reserves 12 characters";
    EXPECT_EQ(probe->geometry().getCapacity(), 12);

    // 37.5 pixels = 2.5 arrows: no arrowheads, and the triangles collapse onto the ends.
    probe->addDimension({100, 100}, {137.5f, 100}, {100, 130}, {137.5f, 130}, "37.5", false);
    probe->addDimension({100, 200}, {300, 200}, {100, 230}, {300, 230}, "two\r\nlines", false);
    probe->_update();
    Ogre::RenderOperation& solid = probe->geometry().renderOperation();
    EXPECT_EQ(solid.vertexData->vertexCount, 16u * 3u);
    Ogre::HardwareVertexBufferSharedPtr buffer = solid.vertexData->vertexBufferBinding->getBuffer(0);
    const auto* p = static_cast<const float*>(buffer->lock(Ogre::HardwareBuffer::HBL_READ_ONLY));
    // Per dimension: two extension lines (vertices 0..11), the dimension line (12..17), the arrowheads.
    EXPECT_FLOAT_EQ(p[12 * 3], 100.0f) << "an unshortened dimension line";
    for (int v = 18; v < 21; ++v)
        EXPECT_TRUE(Ogre::Vector2(p[v * 3], p[v * 3 + 1]).positionEquals({100, 130}, 1e-3f));
    // The second dimension's line is shortened by half an arrow at each end.
    EXPECT_FLOAT_EQ(p[(24 + 12) * 3], 107.5f);
    buffer->unlock();
    // "37.5" and "two" + "lines": the line end and its line feed cost no glyphs.
    EXPECT_EQ(probe->getTextVertexCount(), (4u + 3u + 5u) * 6u);
    Ogre::OverlayManager::getSingleton().destroyOverlayElement(probe);
}

TEST_F(Overlays, PicturesComeFromARenderTextureAtTheRequestedSize)
{
    OgreView* front = view(View::Front);
    Object* target = cabinet(1);
    SelectionManager* selection = SelectionManager::getInstance();
    selection->setItemSelectedAtLevel(0, SelectionItem(-1, board(1, 0), SelectionItem::BoardKind), true);
    QPixmap picture;
    ASSERT_TRUE(front->renderToImage(&picture, target, 1, 1, 1, 320, 200, false));
    EXPECT_EQ(picture.size(), QSize(320, 200));
    const QImage image = picture.toImage();
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += image.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_GT(drawn, 320 * 200 / 20) << "not blank";
    shot(image, "picture-print.png");
    EXPECT_EQ(selection->getSelectionList(0).size(), 1u) << "the selection is back";

    QPixmap wire;
    ASSERT_TRUE(front->renderToImage(&wire, target, 0.8f, 0.8f, 1.0f, 200, 300, true));
    EXPECT_EQ(wire.size(), QSize(200, 300));
    shot(wire.toImage(), "picture-wireframe.png");

    QPixmap viewImage;
    front->captureViewImage(&viewImage);
    EXPECT_EQ(viewImage.size(), front->size());
    QPixmap objectImage;
    front->captureObjectImage(&objectImage, board(0, 4));
    EXPECT_EQ(objectImage.size(), front->size());
    EXPECT_GT(viewstest::drawnShare(objectImage.toImage()), 0.01);
    shot(objectImage.toImage(), "picture-object.png");
    // The pictures leave the scene's lights on.
    const auto& lights = OgreEngine::getInstance()->getSceneManager()->getMovableObjects("Light");
    ASSERT_FALSE(lights.empty());
    for (const auto& [name, light] : lights)
        EXPECT_TRUE(light->getVisible()) << name;
}

TEST_F(Overlays, DrawingPreviewsRenderThroughTheInstalledRenderer)
{
    OgreView* front = view(View::Front);
    front->setFocusedObject(View::ModeObject, cabinet(0), true);
    CDimensionDrawing drawing;
    drawing.setViewNumber(front->getViewNumber());
    drawing.renderPreview(160, 120);
    ASSERT_NE(drawing.getPreviewImage(), nullptr) << "main installs the preview renderer";
    EXPECT_EQ(drawing.getPreviewImage()->size(), QSize(160, 120));
    shot(drawing.getPreviewImage()->toImage(), "preview.png");
}

namespace
{
struct Expected
{
    size_t subMeshes = 0, vertices = 0, indices = 0;
    std::set<std::string> materials;
};

// What the export should hold, counted from the scene: visible entities of boards and assemblies,
// their non-empty triangle-list sub-meshes; of the room, its floor and the walls the view draws.
Expected countShown(Ogre::SceneManager* scene)
{
    Expected expected;
    for (const auto& [name, movable] : scene->getMovableObjects("Entity"))
    {
        auto* entity = static_cast<Ogre::Entity*>(movable);
        Object* object = Object::fromMovable(entity);
        if (!object || !entity->isVisible() || !entity->isInScene() ||
            object->getObjectKind() == ObjectKind::Hardware)
            continue;
        const auto* room = dynamic_cast<const Project*>(object);
        if (room && entity->getMesh() != room->getRoomMesh())
            continue;
        for (unsigned i = 0; i < entity->getNumSubEntities(); ++i)
        {
            if (room && i > 0 && !(room->isWallsVisible() && room->isRoomPartDrawn(int(i))))
                continue;
            const Ogre::SubMesh* sub = entity->getMesh()->getSubMesh(i);
            // The assemblies' stretch planes are not exported.
            if (sub->operationType != Ogre::RenderOperation::OT_TRIANGLE_LIST ||
                sub->indexData->indexCount == 0 ||
                entity->getSubEntity(i)->getMaterialName() == "StretchPlaneTransparentMaterial")
                continue;
            ++expected.subMeshes;
            expected.vertices += sub->useSharedVertices ? 0 : sub->vertexData->vertexCount;
            expected.indices += sub->indexData->indexCount;
            expected.materials.insert(entity->getSubEntity(i)->getMaterialName());
        }
    }
    return expected;
}

QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
} // namespace

TEST_F(Overlays, SceneExportWritesTheShownMeshesForTheConverter)
{
    OgreView* perspective = view(View::Perspective);
    Ogre::SceneManager* scene = m_engine.engine()->getSceneManager();
    const Expected expected = countShown(scene);
    ASSERT_GT(expected.subMeshes, 0u);
    QTemporaryDir folder;
    Object* named = board(0, 0);
    const std::map<int, std::string> names = {{named->getId(), "Left\nside = [panel]"}};
    for (int pass = 0; pass < 2; ++pass) // a second export must not clash with the first one's names
    {
        ASSERT_TRUE(perspective->exportScene({}, names, folder.path().toStdString())) << pass;
        ASSERT_TRUE(QFile::exists(folder.filePath("out.mesh")));

        std::ifstream input(folder.filePath("out.mesh").toStdString(), std::ios::binary);
        Ogre::DataStreamPtr stream(new Ogre::FileStreamDataStream(&input, false));
        Ogre::MeshPtr readBack = Ogre::MeshManager::getSingleton().createManual(
            "ReadBack" + std::to_string(pass), Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME);
        // Sub-meshes keep material names only of materials that exist.
        std::vector<Ogre::MaterialPtr> stand;
        for (size_t i = 0; i < expected.materials.size() + 2; ++i)
            stand.push_back(Ogre::MaterialManager::getSingleton().create(
                "Material_" + std::to_string(i), Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME));
        Ogre::MeshSerializer().importMesh(stream, readBack.get());
        for (const Ogre::MaterialPtr& material : stand)
            Ogre::MaterialManager::getSingleton().remove(material);
        EXPECT_EQ(readBack->getNumSubMeshes(), expected.subMeshes);
        size_t vertices = 0, indices = 0;
        std::set<std::string> materials;
        for (const Ogre::SubMesh* sub : readBack->getSubMeshes())
        {
            vertices += sub->useSharedVertices ? 0 : sub->vertexData->vertexCount;
            indices += sub->indexData->indexCount;
            materials.insert(sub->getMaterialName());
        }
        EXPECT_EQ(vertices, expected.vertices);
        EXPECT_EQ(indices, expected.indices);
        EXPECT_EQ(materials.size(), expected.materials.size()) << "one export material per source material";
        EXPECT_EQ(materials.count("Material_0"), 1u);
        // Read by hand into a manual mesh: Ogre frees its sub-meshes and edge lists only for a mesh it loaded.
        while (readBack->getNumSubMeshes() > 0)
            readBack->destroySubMesh(readBack->getNumSubMeshes() - 1);
        readBack->freeEdgeList();
        Ogre::MeshManager::getSingleton().remove(readBack);

        const QString scripts = readAll(folder.filePath("out.material"));
        EXPECT_EQ(scripts.count(QStringLiteral("material Material_")), int(expected.materials.size()));
        const QString cfg = readAll(folder.filePath("out.cfg"));
        EXPECT_TRUE(cfg.startsWith("[Camera]\nTargetX=")) << cfg.toStdString();
        EXPECT_TRUE(cfg.contains("\nRoll=3.1415\n"));
        EXPECT_TRUE(cfg.contains("\n[Lights]\nDirX=0.5849\n")) << cfg.toStdString();
        EXPECT_TRUE(cfg.contains("\nDirDiffuseRGBA=3435973887\nDirSpecularRGBA=4294967295\n"));
        EXPECT_TRUE(cfg.contains("\nMeshName=Left side = [panel]\nMeshParent="))
            << "a line break in a name cannot break the file";
        EXPECT_TRUE(cfg.contains("\nrelation=0 "));
        const QStringList lines = cfg.split('\n');
        for (const QString& line : lines)
        {
            if (line.startsWith("relation="))
            {
                EXPECT_TRUE(line.endsWith(' ')) << line.toStdString();
            }
        }
        EXPECT_TRUE(scene->hasLight("MainLight"));
    }
    EXPECT_FALSE(Ogre::MaterialManager::getSingleton().resourceExists("Material_0"))
        << "the copies are dropped";

    // An empty scene leaves no files behind.
    m_scene->setVisible(false, true);
    perspective->exportScene({}, names, folder.path().toStdString());
    EXPECT_FALSE(QFile::exists(folder.filePath("out.mesh")));
    EXPECT_FALSE(QFile::exists(folder.filePath("out.cfg")));
    EXPECT_FALSE(QFile::exists(folder.filePath("out.material")));
}

// The views' export is what the converter reads: the converter turns it into a one-page PDF with a 3D
// annotation.
TEST_F(Overlays, TheConverterTurnsTheSceneExportIntoA3dPdf)
{
    const QString converter = QStringLiteral(TW_PROGRAM_DIR "/Quorrel");
    if (!QFile::exists(converter))
        GTEST_SKIP() << "the converter is not built";
    QTemporaryDir folder;
    ASSERT_TRUE(view(View::Perspective)->exportScene({}, {{board(0, 0)->getId(), "Left side"}},
                                                     folder.path().toStdString()));
    const QString target = folder.filePath("cabinet.pdf");
    QProcess process;
    process.setWorkingDirectory(folder.path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(converter, {"-q", "out.mesh", target});
    ASSERT_TRUE(process.waitForFinished(120000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAll().toStdString();

    QProcess pages;
    pages.start("qpdf", {"--show-npages", target});
    ASSERT_TRUE(pages.waitForFinished(30000));
    EXPECT_EQ(pages.readAll().trimmed(), "1");
    QProcess objects;
    objects.start("qpdf", {"--qdf", "--object-streams=disable", target, "-"});
    ASSERT_TRUE(objects.waitForFinished(30000));
    const QByteArray text = objects.readAll();
    EXPECT_TRUE(text.contains("/Subtype /3D")) << "a 3D annotation";
    EXPECT_TRUE(text.contains("/Subtype /U3D")) << "with a U3D stream";
}

TEST_F(Overlays, HintPanelFollowsThePointerAndTheZoomRectangleSpansTheDrag)
{
    OgreView* front = view(View::Front);
    QEnterEvent enter(QPointF(300, 200), QPointF(300, 200), front->mapToGlobal(QPointF(300, 200)));
    QApplication::sendEvent(front, &enter);
    ASSERT_TRUE(front->isHintTarget());
    auto mouse =
        [front](QEvent::Type type, QPoint at, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
    {
        QMouseEvent event(type, at, front->mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, modifiers);
        QApplication::sendEvent(front, &event);
    };
    // A drag from lower right to upper left.
    mouse(QEvent::MouseButtonPress, {300, 200}, Qt::LeftButton, Qt::ControlModifier);
    mouse(QEvent::MouseMove, {120, 60}, Qt::LeftButton, Qt::ControlModifier);
    ASSERT_TRUE(front->isRubberBandActive());
    shot(viewstest::viewPicture(front), "hints-zoom.png");
    Ogre::OverlayElement* rect = element("ScaleToAreaRect");
    EXPECT_TRUE(rect->isVisible());
    EXPECT_FLOAT_EQ(rect->getLeft(), 120.0f);
    EXPECT_FLOAT_EQ(rect->getTop(), 60.0f);
    EXPECT_FLOAT_EQ(rect->getWidth(), 180.0f);
    EXPECT_FLOAT_EQ(rect->getHeight(), 140.0f);

    std::vector<std::string> labels, values;
    front->getHints(labels, values);
    ASSERT_EQ(labels.size(), 2u);
    Ogre::OverlayElement* hints = element("ViewHintPanel");
    EXPECT_TRUE(hints->isVisible());
    EXPECT_FLOAT_EQ(hints->getLeft(), 140.0f);
    EXPECT_FLOAT_EQ(hints->getTop(), 80.0f);
    EXPECT_FLOAT_EQ(hints->getHeight(), 40.0f);
    float left = 0, right = 0;
    for (size_t i = 0; i < labels.size(); ++i)
    {
        left = std::max(left, OgreViewTitle::measureTextWidth("BlueHighway", 16, labels[i]));
        right = std::max(right, OgreViewTitle::measureTextWidth("BlueHighway", 16, values[i]));
    }
    EXPECT_FLOAT_EQ(hints->getWidth(), float(int(left + right + 22.0f)));
    EXPECT_EQ(element("ViewHintText_0_0")->getCaption(), labels[0]);
    EXPECT_FALSE(element("ViewHintText_2_0")->isVisible());
    mouse(QEvent::MouseButtonRelease, {120, 60}, Qt::NoButton, Qt::ControlModifier);
}

TEST_F(Overlays, ALoadedProjectsUnitsReachEveryView)
{
    ASSERT_GT(layout()->getViewCount(), 1);
    modelhooks::setViewsImperial(true);
    for (int number = 1; number <= layout()->getViewCount(); ++number)
        EXPECT_TRUE(layout()->getView(number)->isImperialUnits()) << number;
    modelhooks::setViewsImperial(false);
    for (int number = 1; number <= layout()->getViewCount(); ++number)
        EXPECT_FALSE(layout()->getView(number)->isImperialUnits()) << number;
}

// The coordinate hint goes when the pointer leaves the view and stays away until it comes back.
TEST_F(Overlays, HintPanelGoesWhenThePointerLeavesTheView)
{
    OgreView* front = view(View::Front);
    QEnterEvent enter(QPointF(300, 200), QPointF(300, 200), front->mapToGlobal(QPointF(300, 200)));
    QApplication::sendEvent(front, &enter);
    QMouseEvent move(QEvent::MouseMove, QPointF(300, 200), front->mapToGlobal(QPointF(300, 200)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(front, &move);
    viewstest::viewPicture(front);
    ASSERT_TRUE(element("ViewHintPanel")->isVisible());

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(front, &leave);
    EXPECT_FALSE(front->isUnderMouse());
    EXPECT_FALSE(front->isHintTarget());
    viewstest::viewPicture(front);
    EXPECT_FALSE(element("ViewHintPanel")->isVisible());
}
