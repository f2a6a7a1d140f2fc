// Holes in the design panel: every hole registered under its identifier, an invalid or picked hole
// turning the perspective view to its face and outlined there, contouring profiles on the right side,
// a refocus after an insert at the assembly level, and a dimension line to a hole that survives a save
// and a reopening of the project.
#include "DesignPanelEditingSupport.h"
#include "TestDatabase.h"
#include "codes/KindValue.h"

#include "commands/CChangeCurrentHole.h"
#include "commands/CInsertHole.h"
#include "commands/CUpdateHole.h"
#include "commands/HoleCommands.h"
#include "commands/IController.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CContouring.h"
#include "model/CCustomerInfo.h"
#include "model/CDimensionDrawing.h"
#include "model/CDimensionLine.h"
#include "model/CEdge.h"
#include "model/CHole.h"
#include "model/CModel.h"
#include "model/CProject.h"
#include "model/CSurface.h"
#include "model/EditingLevel.h"
#include "model/IModel.h"
#include "renderwindow/designpanel/OrgeForm.h"
#include "renderwindow/dimensioning/DimensioningToolbar.h"
#include "renderwindow/dimensioning/ViewDimensioningCoordinator.h"
#include "renderwindow/geometry/Hole.h"
#include "renderwindow/geometry/RoundHole.h"
#include "renderwindow/scene/Board.h"
#include "renderwindow/scene/Project.h"
#include "renderwindow/scene/SceneRegistry.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"
#include "spreadsheets/HSForm.h"
#include "spreadsheets/HSView.h"

#include <OGRE/Ogre.h>

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{
SceneRegistry& registry()
{
    return SceneRegistry::getInstance();
}

CHole* roundHole(const std::string& name, double x, double y, bool valid = true)
{
    auto* hole = new CHole;
    hole->setName(name);
    hole->setRound(true);
    hole->setDiameter(20.0);
    hole->setDepth(8.0);
    const double position[3] = {x, y, 0.0};
    hole->setPosition(position);
    hole->setSceneFlag(valid);
    return hole;
}

CContouring* chamfer(bool flippedX)
{
    auto* contouring = new CContouring;
    contouring->setContourType(kindValue(eContouringType::Chamfer));
    contouring->setParameters({0.0, 3.0, 45.0});
    contouring->setFlippedX(flippedX);
    return contouring;
}

// Inserts the hole into the surface at list position p through the controller; its identifier. A hole
// in the second surface is drilled from the board's far face, as the hole dialog places it.
AttributeIdentifier insertIntoSurface(CBoard* board, int p, CHole* hole)
{
    if (p == 1)
    {
        const double* d = board->getDimensions();
        const double position[3] = {hole->getPosition()[0], hole->getPosition()[1],
                                    d[board->getThicknessDirection()] - hole->getDepth()};
        hole->setPosition(position);
    }
    CSurface* surface = board->CSurfaceMixinCollection::getAt(p, nullptr);
    FaceIdentifier face;
    EXPECT_TRUE(surface->makeIdentifier(&face));
    std::list<std::string> messages;
    EXPECT_TRUE(getController()->executeCommand(createInsertHoleCommand(face, hole), &messages))
        << (messages.empty() ? "" : messages.front());
    CHole* inserted = surface->CHoleMixinCollection::getAt(surface->CHoleMixinCollection::getCount() - 1, nullptr);
    AttributeIdentifier id;
    EXPECT_TRUE(inserted && inserted->makeIdentifier(&id));
    return id;
}

bool outlineShown(Board* board)
{
    return board->getSelectedHoleOutlineEntity() && board->getSelectedHoleOutlineEntity()->isVisible();
}

// The middle of the lines an outline entity draws, in the world.
Ogre::Vector3 drawnCentre(Ogre::Entity* entity)
{
    const Ogre::VertexData* data = entity->getMesh()->getSubMesh(0)->vertexData;
    const Ogre::VertexElement* position = data->vertexDeclaration->findElementBySemantic(Ogre::VES_POSITION);
    Ogre::HardwareVertexBufferSharedPtr buffer = data->vertexBufferBinding->getBuffer(position->getSource());
    auto* base = static_cast<unsigned char*>(buffer->lock(Ogre::HardwareBuffer::HBL_READ_ONLY));
    Ogre::Vector3 sum = Ogre::Vector3::ZERO;
    for (size_t v = 0; v < data->vertexCount; ++v)
    {
        float* p = nullptr;
        position->baseVertexPointerToElement(base + (data->vertexStart + v) * buffer->getVertexSize(), &p);
        sum += Ogre::Vector3(p[0], p[1], p[2]);
    }
    buffer->unlock();
    const Ogre::Vector3 local = data->vertexCount ? sum / float(data->vertexCount) : sum;
    return entity->getParentSceneNode()->_getFullTransform() * local;
}

// The perspective view's looking direction.
Ogre::Vector3 lookDirection(OgreView* view)
{
    return view->getCamera()->getDerivedDirection().normalisedCopy();
}
} // namespace

TEST(HolesInPanel, AnInvalidOrPickedHoleIsShownOnItsFaceAndASelectionChangeHidesIt)
{
    designtest::EditingPanel panel(true);
    OrgeForm* form = panel.form();
    CBoard* shelf = panel.selectBoard(5);
    Board* node = panel.currentBoardNode();
    ASSERT_NE(node, nullptr);
    OgreView* perspective = form->getViewLayout()->getPerspectiveView(true);
    ASSERT_NE(perspective, nullptr);
    ASSERT_EQ(perspective->getViewMode(), 5) << "the board level shows the board alone";

    // A valid hole at the board level: in the scene and the registry, nothing highlighted.
    const int before = node->getSurfaceHoleCount();
    const AttributeIdentifier valid = insertIntoSurface(shelf, 1, roundHole("pin", 120.0, 150.0));
    EXPECT_EQ(node->getSurfaceHoleCount(), before + 1);
    Hole* scene = registry().findHole(valid);
    ASSERT_NE(scene, nullptr);
    AttributeIdentifier back;
    ASSERT_TRUE(registry().findHoleIdentifier(scene, back));
    EXPECT_EQ(back, valid);
    EXPECT_FALSE(outlineShown(node));

    // An invalid one turns the view to its face and is outlined (in the invalid colour).
    const Ogre::Vector3 lookedBefore = lookDirection(perspective);
    const AttributeIdentifier invalid = insertIntoSurface(shelf, 0, roundHole("stray", 60.0, 80.0, false));
    ASSERT_NE(registry().findHole(invalid), nullptr);
    EXPECT_TRUE(outlineShown(node));
    EXPECT_GT(lookDirection(perspective).distance(lookedBefore), 0.1f) << "the view turned to the face";
    perspective->renderView();
    viewstest::saveShot(viewstest::viewPicture(perspective), "hole-invalid-outlined.png");

    // Picking the valid hole (as the hole spreadsheet does) makes it current and outlines it; the
    // camera looks at the face the hole is drilled from, against the face's outward normal.
    ASSERT_TRUE(getController()->executeCommand(createChangeCurrentHoleCommand(valid), nullptr));
    ASSERT_NE(form->getCurrentHole(), nullptr);
    EXPECT_EQ(*form->getCurrentHole(), valid);
    EXPECT_TRUE(outlineShown(node));
    EXPECT_EQ(node->getSelectedHoleOutlineEntity()->getSubEntity(0)->getMaterialName(),
              "SystemSelectedHoleContourMaterial");
    const bool top = registry().findHole(valid)->getDepthRange().x > 0.0f;
    const Ogre::Plane face = node->getShape().getFacePlane(top, true);
    const Ogre::Vector3 centre = node->getSceneNode()->_getFullTransform() * (node->getShape().getLocalSize() * 0.5f);
    const Ogre::Vector3 outward = face.getDistance(centre) > 0.0f ? -face.normal : face.normal;
    EXPECT_NEAR(lookDirection(perspective).dotProduct(outward.normalisedCopy()), -1.0f, 0.01f);
    perspective->renderView();
    viewstest::saveShot(viewstest::viewPicture(perspective), "hole-picked-outlined.png");

    // A click on nothing: the highlight goes, the current hole is forgotten, deselectAll() is emitted and
    // no command runs.
    QSignalSpy deselected(form, &OrgeForm::deselectAll);
    const int executed = getController()->canUndo() ? 1 : 0;
    SelectionManager::ActionData nothing;
    form->onSelectionChanged(nothing);
    EXPECT_EQ(deselected.count(), 1);
    EXPECT_FALSE(outlineShown(node));
    EXPECT_EQ(form->getCurrentHole(), nullptr);
    EXPECT_EQ(getController()->canUndo() ? 1 : 0, executed);

    // Undo of the invalid insert (after the pick's) takes the hole and its registration away.
    getController()->Undo();
    getController()->Undo();
    EXPECT_EQ(registry().findHole(invalid), nullptr);
    EXPECT_NE(registry().findHole(valid), nullptr);
}

TEST(HolesInPanel, AChamferedHoleGetsItsProfileOnTheSideOfItsFace)
{
    designtest::EditingPanel panel(true);
    OrgeForm* form = panel.form();
    CBoard* shelf = panel.selectBoard(5);
    Board* node = panel.currentBoardNode();
    ASSERT_NE(node, nullptr);
    const auto profileOf = [](const AttributeIdentifier& id)
    {
        auto* round = dynamic_cast<RoundHole*>(registry().findHole(id));
        return round ? round->getProfile().getProfileType() : kindFromValue<ProfileType>(-1);
    };

    // Flipped X is inverted on the face with key 0 only: chamfer mesh kind 3, flipped 23.
    CHole* first = roundHole("countersink", 100.0, 100.0);
    first->setContouring(chamfer(false));
    const AttributeIdentifier onFace0 = insertIntoSurface(shelf, 0, first);
    CHole* second = roundHole("countersink", 200.0, 100.0);
    second->setContouring(chamfer(false));
    const AttributeIdentifier onFace1 = insertIntoSurface(shelf, 1, second);
    EXPECT_EQ(profileOf(onFace0), ProfileType::ChamferUpsideDown);
    EXPECT_EQ(profileOf(onFace1), ProfileType::Chamfer);

    // A board built afresh gives the same sides.
    getController()->notifyModelChanged(eElementChangeSource::ecsModelReplaced, nullptr);
    getController()->notifyModelChanged(eElementChangeSource::ecsProjectLoaded, nullptr);
    EXPECT_EQ(profileOf(onFace0), ProfileType::ChamferUpsideDown);
    EXPECT_EQ(profileOf(onFace1), ProfileType::Chamfer);

    // Taking the contouring away clears the profile.
    auto* current = dynamic_cast<CHole*>(getController()->getModel()->getEntityFromId(&onFace1));
    ASSERT_NE(current, nullptr);
    auto* values = dynamic_cast<CHole*>(current->clone(true, true));
    values->setContouring(nullptr);
    ASSERT_TRUE(getController()->executeCommand(createUpdateHoleCommand(onFace1, values), nullptr));
    EXPECT_EQ(profileOf(onFace1), ProfileType::None);
    getController()->Undo();
    EXPECT_EQ(profileOf(onFace1), ProfileType::Chamfer);

    node = panel.currentBoardNode();
    ASSERT_NE(node, nullptr);
    getController()->notifyModelChanged(eElementChangeSource::ecsCurrentLevel, nullptr);
    ASSERT_TRUE(getController()->executeCommand(createChangeCurrentHoleCommand(onFace1), nullptr));
    OgreView* perspective = form->getViewLayout()->getPerspectiveView(true);
    perspective->renderView();
    viewstest::saveShot(viewstest::viewPicture(perspective), "hole-chamfered.png");
}

TEST(HolesInPanel, AHoleInsertedAtTheAssemblyLevelRefocusesTheViews)
{
    designtest::EditingPanel panel(true);
    OrgeForm* form = panel.form();
    panel.selectAssembly();
    IModel* model = getController()->getModel();
    CAssembly* assembly = model->getProject()->CAssemblyMixinCollection::getAt(0, nullptr);
    ItemIdentifier assemblyId;
    ASSERT_TRUE(assembly->makeIdentifier(&assemblyId));
    Object* assemblyNode = registry().findObject(assemblyId);
    OgreView* perspective = form->getViewLayout()->getPerspectiveView(true);
    ASSERT_EQ(perspective->getFocusedObject(), assemblyNode);
    // Something else in focus, as after the user looked at the whole room.
    form->getViewLayout()->setRootObject(form->getProjectNode());
    ASSERT_NE(perspective->getFocusedObject(), assemblyNode);

    CBoard* shelf = assembly->CBoardMixinCollection::getAt(5, nullptr);
    const AttributeIdentifier id = insertIntoSurface(shelf, 1, roundHole("pin", 120.0, 150.0));
    EXPECT_NE(registry().findHole(id), nullptr);
    EXPECT_EQ(perspective->getFocusedObject(), assemblyNode);

    // An edge hole of an edge the scene has not registered changes nothing, not even a current change.
    AttributeIdentifier stray = id;
    stray.faceKind = ItemKind::Edge;
    stray.attributeKind = ItemKind::HoleInEdge;
    stray.path[size_t(stray.itemLevelCount)] = 4711;
    form->setCurrentHole(nullptr);
    form->UpdateHoleInEdge2(model, &stray, ActionDetails::CurrentChanged, 4711, true);
    EXPECT_EQ(form->getCurrentHole(), nullptr);
}

namespace
{
// The panel's own debug lines; the model's lookup writes lines of its own for the vanished hole.
QStringList g_debugLines;
void keepDebugLine(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg && message.startsWith(QLatin1String("OrgeForm::")))
        g_debugLines << message;
}
} // namespace

// A change for a hole on a board the scene does not hold changes nothing; an insert or update whose hole
// the model no longer resolves says so in the debug log, a removal or a current change stays silent.
TEST(HolesInPanel, AChangeOnABoardTheSceneDoesNotHoldIsLoggedWhenItsHoleIsGone)
{
    designtest::EditingPanel panel(true);
    OrgeForm* form = panel.form();
    panel.selectAssembly();
    IModel* model = getController()->getModel();
    CAssembly* assembly = model->getProject()->CAssemblyMixinCollection::getAt(0, nullptr);
    CBoard* shelf = assembly->CBoardMixinCollection::getAt(5, nullptr);
    const AttributeIdentifier id = insertIntoSurface(shelf, 1, roundHole("pin", 120.0, 150.0));
    AttributeIdentifier gone = id;
    gone.path[size_t(gone.itemLevelCount - 1)] = 4711; // a board key the assembly does not have
    ASSERT_EQ(registry().findBoard(ItemIdentifier::fromItemPart(gone)), nullptr);
    AttributeIdentifier goneEdge = gone;
    goneEdge.faceKind = ItemKind::Edge;
    goneEdge.attributeKind = ItemKind::HoleInEdge;
    struct Case
    {
        int action;
        bool logged;
    };
    const Case cases[] = {{ActionDetails::Inserted, true},
                          {ActionDetails::Cloned, true},
                          {ActionDetails::Updated, true},
                          {ActionDetails::Removed, false},
                          {ActionDetails::CurrentChanged, false}};
    for (const Case& c : cases)
    {
        g_debugLines.clear();
        const QtMessageHandler previous = qInstallMessageHandler(keepDebugLine);
        form->UpdateHoleInSurface2(model, &gone, c.action, 1, true);
        qInstallMessageHandler(previous);
        EXPECT_EQ(g_debugLines,
                  c.logged ? QStringList{"OrgeForm::UpdateHoleInSurface2 - NULL pointer"} : QStringList())
            << c.action;
    }
    EXPECT_NE(registry().findHole(id), nullptr) << "the scene keeps what it has";
    // An edge hole of an edge the scene has not registered stays silent, as before.
    g_debugLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepDebugLine);
    form->UpdateHoleInEdge2(model, &goneEdge, ActionDetails::Inserted, 0, true);
    qInstallMessageHandler(previous);
    EXPECT_TRUE(g_debugLines.isEmpty());
}

// A line from a board corner to a hole's centre is stored as a line to the hole, and after the project is
// saved and opened again it is drawn anchored at that hole.
TEST(HolesInPanel, ADimensionLineToAHoleSurvivesSaveAndReopen)
{
    TestDatabase db;
    ASSERT_TRUE(db.isReady());
    ASSERT_TRUE(db.exec(QStringLiteral("INSERT INTO customer_info (customer_info_name) VALUES ('Ada')")));
    designtest::EditingPanel panel(true);
    OrgeForm* form = panel.form();
    IController* controller = getController();
    IModel* model = controller->getModel();
    CAssembly* assembly = model->getProject()->CAssemblyMixinCollection::getAt(0, nullptr);
    CBoard* shelf = assembly->CBoardMixinCollection::getAt(5, nullptr);
    panel.selectAssembly();
    const AttributeIdentifier holeId = insertIntoSurface(shelf, 1, roundHole("pin", 120.0, 150.0));
    Hole* hole = registry().findHole(holeId);
    ASSERT_NE(hole, nullptr);

    constexpr int FrontView = 3;
    form->onInsertDimDrawing(FrontView);
    ASSERT_EQ(assembly->CDimensionDrawingMixinCollection::getCount(), 1);
    CDimensionDrawing* drawing = assembly->CDimensionDrawingMixinCollection::getAt(0, nullptr);
    ItemIdentifier sideId;
    ASSERT_TRUE(assembly->CBoardMixinCollection::getAt(0, nullptr)->makeIdentifier(&sideId));
    DimensionItem item;
    item.orientation = DimensionItem::Horizontal;
    item.objects[0] = registry().findBoard(sideId);
    item.pointIndices[0] = 0;
    ItemIdentifier shelfId;
    ASSERT_TRUE(shelf->makeIdentifier(&shelfId));
    item.objects[1] = registry().findBoard(shelfId);
    item.kinds[1] = DimensionItem::HoleCentre;
    item.holes[1] = hole;
    item.offset = 30.0f;
    form->onInsertDimLine(FrontView, item);
    ASSERT_EQ(drawing->CDimensionLineMixinCollection::getCount(), 1) << "the line to the hole is stored";
    int point = -1;
    auto reference = drawing->CDimensionLineMixinCollection::getAt(0, nullptr)->getSecondReference(point);
    auto* stored = dynamic_cast<AttributeIdentifier*>(reference.get());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(*stored, holeId);
    // Saved under a name, as the toolbar's OK does: only named drawings are stored.
    form->setNameAsker(
        [](ViewType, const QString& base, const QString&, QString& name)
        {
            name = base + "_Front_1";
            return true;
        });
    form->onNotifySaveDimension(FrontView);
    ASSERT_FALSE(drawing->getName().empty());

    // Saved into a database and opened from it again as the program does.
    {
        CModel saver(&db);
        auto* copy = dynamic_cast<CProject*>(model->getProject()->clone(true, true));
        ASSERT_NE(copy, nullptr);
        copy->setCustomerInfoId(1);
        saver.setProject(copy);
        auto* customer = new CCustomerInfo;
        customer->setDatabaseId(1);
        customer->setName("Ada");
        saver.setCustomerInfo(customer);
        ASSERT_EQ(copy->CAssemblyMixinCollection::getAt(0, nullptr)->CDimensionDrawingMixinCollection::getCount(), 1);
        ASSERT_TRUE(saver.save());
        const int projectId = copy->getDatabaseId();
        CModel loader(&db);
        ASSERT_TRUE(loader.load(0, projectId));
        ASSERT_EQ(loader.getProject()->CAssemblyMixinCollection::getAt(0, nullptr)->CDimensionDrawingMixinCollection::getCount(), 1);
        controller->notifyModelChanged(eElementChangeSource::ecsModelReplaced, nullptr);
        model->setProject(dynamic_cast<CProject*>(loader.getProject()->clone(true, true)));
        controller->notifyModelChanged(eElementChangeSource::ecsProject, nullptr);
        controller->notifyModelChanged(eElementChangeSource::ecsProjectLoaded, nullptr);
    }
    assembly = model->getProject()->CAssemblyMixinCollection::getAt(0, nullptr);
    ASSERT_EQ(assembly->CDimensionDrawingMixinCollection::getCount(), 1);
    drawing = assembly->CDimensionDrawingMixinCollection::getAt(0, nullptr);
    ASSERT_EQ(drawing->CDimensionLineMixinCollection::getCount(), 1);
    reference = drawing->CDimensionLineMixinCollection::getAt(0, nullptr)->getSecondReference(point);
    stored = dynamic_cast<AttributeIdentifier*>(reference.get());
    ASSERT_NE(stored, nullptr);
    Hole* reopened = registry().findHole(*stored);
    ASSERT_NE(reopened, nullptr) << "the reopened line's hole is in the scene";

    panel.selectAssembly();
    int drawingKey = -1;
    assembly->CDimensionDrawingMixinCollection::getAt(0, &drawingKey);
    form->onOpenDimMode(FrontView, drawingKey, false);
    ViewDimensioningCoordinator* coordinator = form->getDimensioningCoordinator(FrontView);
    ASSERT_NE(coordinator, nullptr);
    ASSERT_EQ(coordinator->getItems().size(), 1u);
    const DimensionItem& shown = coordinator->getItems().front();
    EXPECT_EQ(shown.kinds[1], DimensionItem::HoleCentre);
    EXPECT_EQ(shown.holes[1], reopened) << "drawn anchored at the hole, not at its board";
}

// A dimension line to the centre of a shelf-pin hole, drawn in the view facing it at the board level: the
// click over the hole snaps to its centre, a click over a corner of the board to that corner, whatever the
// depth of the face the click meets (the 3D distance to the hole's ends always exceeded the radius).
TEST(HolesInPanel, TheViewFacingAHoleSnapsADimensionToItsCentreAndTheBoardsCorners)
{
    designtest::EditingPanel panel(true);
    OrgeForm* form = panel.form();
    CBoard* side = panel.selectBoard(1);
    Board* node = panel.currentBoardNode();
    ASSERT_NE(node, nullptr);
    CHole* pin = roundHole("pin", 100.0, 300.0);
    pin->setDiameter(5.0);
    pin->setDepth(12.0);
    const AttributeIdentifier holeId = insertIntoSurface(side, 1, pin);
    Hole* hole = registry().findHole(holeId);
    ASSERT_NE(hole, nullptr);

    constexpr ViewType RightView = View::Right;
    OgreView* view = nullptr;
    for (int number = 1; number <= OgreViewLayout::ViewNumberCount && !view; ++number)
        if (OgreView* candidate = form->getViewLayout()->getView(number);
            candidate && candidate->getViewType() == RightView)
            view = candidate;
    ASSERT_NE(view, nullptr);
    const int number = view->getViewNumber();
    view->renderView();
    form->onInsertDimDrawing(number);
    QApplication::processEvents();
    DimensioningToolbar* toolbar = form->getDimensioningToolbar(number);
    ViewDimensioningCoordinator* coordinator = form->getDimensioningCoordinator(number);
    ASSERT_NE(toolbar, nullptr);
    ASSERT_NE(coordinator, nullptr);
    view->renderView();
    toolbar->pushButtonLocation->click();

    // The points in the world: the hole's centre on its face, and a corner of the board.
    auto world = [&](const Ogre::Vector3& model)
    {
        const Ogre::Vector3 placed = model + node->getPosition();
        return node->getParent()->getSceneNode()->_getFullTransform() * Object::swapYZ(placed);
    };
    Ogre::Vector3 centre, otherEnd;
    ASSERT_TRUE(ViewDimensioningCoordinator::holeCentre(node, -1, hole, centre, &otherEnd));
    std::vector<Ogre::Vector3> corners;
    ViewDimensioningCoordinator::collectSnapPoints(node, corners, nullptr);
    ASSERT_FALSE(corners.empty());
    // A pixel off the centre, as a hand clicks.
    designtest::EditingPanel::click(view, designtest::EditingPanel::pixelOf(view, world(centre)) + QPoint(1, 1));
    ASSERT_EQ(coordinator->getPickCount(), 1) << "the click over the hole snapped";
    designtest::EditingPanel::click(view, designtest::EditingPanel::pixelOf(view, world(corners[0])));
    ASSERT_EQ(coordinator->getItems().size(), 1u) << "the click over the corner snapped";
    const DimensionItem item = coordinator->getItems().front();
    EXPECT_EQ(item.kinds[0], DimensionItem::HoleCentre);
    EXPECT_EQ(item.holes[0], hole);
    EXPECT_EQ(item.kinds[1], DimensionItem::ObjectPoint);
    EXPECT_GT(item.length, 1.0f);
    // Stored and drawn: the line's key is mapped, it has its place on the screen, and dragging it aside
    // stores its offset.
    EXPECT_GE(coordinator->lineIdAt(0), 0) << "the line is stored";
    view->renderView();
    EXPECT_GE(coordinator->getItems().front().hitBand.getVertexCount(), 3u) << "the line is drawn";
    toolbar->pushButtonSelect->click();
    view->renderView();
    const QPoint middle = (designtest::EditingPanel::pixelOf(view, world(centre)) +
                           designtest::EditingPanel::pixelOf(view, world(corners[0]))) /
                          2;
    const QPoint aside = middle + (std::abs(item.firstPoint.y - item.secondPoint.y) >
                                           std::abs(item.firstPoint.z - item.secondPoint.z)
                                       ? QPoint(0, 40)
                                       : QPoint(40, 0));
    designtest::EditingPanel::drag(view, middle, aside);
    ASSERT_EQ(coordinator->getItems().size(), 1u);
    EXPECT_GT(std::fabs(coordinator->getItems().front().offset), 5.0f) << "dragged aside";
    view->renderView();
    viewstest::saveShot(viewstest::viewPicture(view), "dimension-to-hole-centre.png");
}

// The Holes window of a board panel follows the board (its source is the board's kind): a row picked there
// makes the hole current, and the perspective view turns to it and outlines it (the pick was dropped
// because the board's kind is no hole kind).
TEST(HolesInPanel, AHolePickedInTheHolesWindowIsOutlinedInThePerspectiveView)
{
    designtest::EditingPanel panel(true);
    OrgeForm* form = panel.form();
    CBoard* shelf = panel.selectBoard(5);
    Board* node = panel.currentBoardNode();
    ASSERT_NE(node, nullptr);
    insertIntoSurface(shelf, 0, roundHole("first", 100.0, 120.0));
    const AttributeIdentifier second = insertIntoSurface(shelf, 0, roundHole("second", 300.0, 240.0));
    HSForm holes(nullptr, eElementChangeSource::ecsBoardInAssembly);
    holes.show();
    holes.fillFromBoard(shelf, true);
    const int rows = holes.view()->model()->rowCount();
    ASSERT_GE(rows, 2);
    form->HideHoleSelection();
    EXPECT_FALSE(outlineShown(node));

    holes.view()->setCurrentIndex(holes.view()->model()->index(rows - 1, 1));
    QApplication::processEvents();
    ASSERT_NE(form->getCurrentHole(), nullptr);
    EXPECT_EQ(*form->getCurrentHole(), second);
    EXPECT_TRUE(outlineShown(node));
    OgreView* perspective = form->getViewLayout()->getPerspectiveView(true);
    ASSERT_NE(perspective, nullptr);
    perspective->renderView();
    viewstest::saveShot(viewstest::viewPicture(perspective), "hole-picked-from-the-holes-window.png");
}

// A hole picked in the Holes window, on either face of a side or of a shelf: the perspective view
// looks at the face that holds the hole (against its outward normal) and outlines the hole.
TEST(HolesInPanel, TheHolesWindowsPickTurnsTheViewToTheFaceHoldingTheHole)
{
    designtest::EditingPanel panel(true);
    OrgeForm* form = panel.form();
    struct Row
    {
        const char* board;
        int index;
        int surface;
    };
    const Row rows[] = {{"left side, first face", 0, 0}, {"left side, second face", 0, 1},
                        {"right side, second face", 1, 1}, {"shelf, first face", 5, 0},
                        {"shelf, second face", 5, 1}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.board);
        CBoard* board = panel.selectBoard(row.index);
        Board* node = panel.currentBoardNode();
        ASSERT_NE(node, nullptr);
        insertIntoSurface(board, row.surface, roundHole("first", 100.0, 120.0));
        const AttributeIdentifier picked = insertIntoSurface(board, row.surface, roundHole("pin", 300.0, 240.0));
        HSForm holes(nullptr, eElementChangeSource::ecsBoardInAssembly);
        holes.show();
        holes.fillFromBoard(board, true);
        const int rowsShown = holes.view()->model()->rowCount();
        ASSERT_GE(rowsShown, 2);
        form->HideHoleSelection();
        holes.view()->setCurrentIndex(holes.view()->model()->index(rowsShown - 1, 1));
        QApplication::processEvents();
        ASSERT_NE(form->getCurrentHole(), nullptr);
        EXPECT_EQ(*form->getCurrentHole(), picked);
        EXPECT_TRUE(outlineShown(node)) << "the hole is outlined";
        OgreView* perspective = form->getViewLayout()->getPerspectiveView(true);
        ASSERT_NE(perspective, nullptr);
        Hole* scene = registry().findHole(picked);
        ASSERT_NE(scene, nullptr);
        // The outlined hole is drawn on the camera's side of the board: nearer to the camera than the
        // board's middle, with the camera square to the face.
        Ogre::Entity* outline = node->getSelectedHoleOutlineEntity();
        ASSERT_NE(outline, nullptr);
        const Ogre::Vector3 drawn = drawnCentre(outline);
        const Ogre::Vector3 middle = node->getSceneNode()->_getWorldAABB().getCenter();
        const Ogre::Vector3 d = lookDirection(perspective);
        EXPECT_GT((drawn - middle).dotProduct(-d), 1.0f) << "the hole faces the camera";
        perspective->renderView();
        viewstest::saveShot(viewstest::viewPicture(perspective), QString("hole-window-pick-%1-%2.png").arg(row.index).arg(row.surface));
    }
}
