// The board details panel on a kitchen board: the edge attribute controls by what the current edge
// carries, the flip of a contouring and a typed size each as one board details update, a refusal kept
// through edge changes, and the joinery exchange of an edging dialog through the panel.
#include "PanelFixture.h"
#include "SpinBoxTyping.h"

#include "commands/CChangeCurrentFace.h"
#include "dataaccess/FaceIdentifier.h"
#include "forms/BoardDetailDialogs.h"
#include "forms/BoardDetailsForm.h"
#include "forms/HSDialog.h"
#include "forms/IParentAdaptor.h"
#include "formwidgets/GeneralDimLocWidget.h"
#include "lengthinputs/FractionSpinBox.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CContouring.h"
#include "model/CControlPoint.h"
#include "model/CEdge.h"
#include "model/CHole.h"
#include "model/CJoinery.h"
#include "model/CSurface.h"
#include "model/CSurfacing.h"
#include "model/ModelHooks.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <set>

namespace
{
// An edging dialog that answers with a new joinery of the given type, as the joinery dialog does.
class JoineryAnsweringDialogs : public IBoardDetailDialogs
{
  public:
    void runJoinery(BoardDetailsForm& panel, bool) override
    {
        std::unique_ptr<IJoinery> previous(panel.getJoinery(true));
        auto* joinery = new CJoinery;
        joinery->setJoineryType(type);
        joinery->setDimensions({10.0});
        joinery->setHeight(8.0);
        joinery->setLength(60.0);
        panel.setJoinery(joinery);
        panel.VerifyAndApply();
        accepted = panel.isValid();
        if (!accepted)
            panel.setJoinery(previous.release());
        panel.setValid(true);
        panel.clearMessages();
    }
    void runContour(BoardDetailsForm&, bool, double) override {}
    bool runSurfacing(QWidget*, int&, int&) override { return false; }
    bool runHoleSetup(QWidget*, const FaceIdentifier&, bool, bool) override { return false; }
    QWidget* createHoleTable(QWidget* parent, ItemKind) override { return new QWidget(parent); }
    QWidget* createShapeTable(QWidget* parent) override { return new QWidget(parent); }
    void setHoleTableKind(QWidget*, ItemKind) override {}
    void refillHoleTable(QWidget*, bool) override { ++refills; }
    int refills = 0;

    int type = 2;
    bool accepted = false;
};

class BoardDetailsFormTest : public PanelFixture
{
  protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        board = assembly()->CBoardMixinCollection::getById(0);
        board->setThicknessDirection(kindValue(ThicknessAxis::Vertical));
        // Inside its cabinet with room around it for the joinery.
        const double location[3] = {50.0, 50.0, 50.0};
        board->setLocation(location);
        setOutline(*board, 700.0, 500.0);
        auto* contouring = new CContouring;
        contouring->setContourType(kindValue(eContouringType::RoundOver));
        contouring->setParameters({0.0, 8.0, 11.0});
        contouring->setHorizontalOffset(10.0);
        contouring->setLength(90.0);
        board->getEdgeInOrder(1)->setContouring(contouring);
        auto* joinery = new CJoinery;
        joinery->setJoineryType(kindValue(JoineryType::Butt));
        board->getEdgeInOrder(2)->setJoinery(joinery);
        boardId = ItemIdentifier::makeTwoLevels(0, 0, ItemKind::BoardInAssembly);
        makeCurrent(boardId);
        model()->setLevel(EditingLevel::BoardInAssembly);
    }
    void TearDown() override
    {
        boarddetaildialogs::install(nullptr);
        PanelFixture::TearDown();
    }
    // Makes the edge at the outline position current through the command the table uses.
    void pickEdge(int position)
    {
        FaceIdentifier face;
        static_cast<ItemIdentifier&>(face) = boardId;
        face.path.push_back(board->CEdgeMixinCollection::getKeyAt(position));
        face.faceKind = ItemKind::Edge;
        face.faceLevelCount = 1;
        ASSERT_TRUE(run(createChangeCurrentFaceCommand(face)));
    }

    CBoard* board = nullptr;
    ItemIdentifier boardId;
};
} // namespace

TEST_F(BoardDetailsFormTest, EdgeControlsFollowWhatTheEdgeCarries)
{
    BoardDetailsForm form(ItemKind::BoardInAssembly);
    form.show();
    pickEdge(3);
    EXPECT_TRUE(form.ui.groupBoxEdge->isEnabled());
    EXPECT_TRUE(form.ui.btnJoinery->isEnabled()) << "a free edge may take joinery and contouring";
    EXPECT_TRUE(form.ui.btnContourEdge->isEnabled());
    EXPECT_EQ(form.ui.labelJoinery->text(), "None");

    pickEdge(2);
    EXPECT_TRUE(form.ui.btnJoinery->isEnabled());
    EXPECT_FALSE(form.ui.btnContourEdge->isEnabled());
    EXPECT_FALSE(form.ui.checkFlipX->isEnabled());
    EXPECT_TRUE(form.ui.labelJoinery->text().startsWith("Butt_"));

    pickEdge(1);
    EXPECT_TRUE(form.ui.checkFlipX->isEnabled());
    EXPECT_EQ(form.ui.labelContouring->text(), "RoundOver_0_8_11_10_90");
    grab(form, "board-details-panel");

    // The flip is one update of the edge's contouring.
    const int history = controller->getHistorySize();
    QTest::mouseClick(form.ui.checkFlipX, Qt::LeftButton);
    EXPECT_EQ(controller->getHistorySize(), history + 1) << form.ui.listErrors->text().toStdString();
    EXPECT_TRUE(board->getEdgeInOrder(1)->getContouring()->isFlippedX());
    form.Update(eElementChangeSource::ecsGeneralRefresh, nullptr);
    EXPECT_TRUE(form.ui.labelContouring->text().endsWith("_flipped_X"));
    controller->Undo();
    EXPECT_FALSE(board->getEdgeInOrder(1)->getContouring()->isFlippedX());

    // An edge with holes takes neither.
    auto* hole = new CHole;
    hole->setRound(true);
    board->getEdgeInOrder(0)->add(hole, -1);
    pickEdge(0);
    EXPECT_FALSE(form.ui.btnJoinery->isEnabled());
    EXPECT_FALSE(form.ui.btnContourEdge->isEnabled());
    EXPECT_EQ(form.ui.labelContouring->text(), "None");
}

TEST_F(BoardDetailsFormTest, TypedSizeIsOneUndoableUpdateAndARefusalOutlivesFaceChanges)
{
    BoardDetailsForm form(ItemKind::BoardInAssembly);
    form.show();
    const int history = controller->getHistorySize();
    typing::typeAndEnter(*form.ui.DimLocWidget->ui.doubleSpinBoxHeight, "600");
    QTest::mouseClick(form.ui.DimLocWidget->ui.pushButtonTop, Qt::LeftButton);
    EXPECT_EQ(controller->getHistorySize(), history + 1);
    EXPECT_EQ(board->getDimensions()[0], 600.0) << form.ui.listErrors->text().toStdString();
    controller->Undo();
    EXPECT_EQ(form.ui.DimLocWidget->ui.doubleSpinBoxHeight->value(), 700.0);

    typing::typeAndEnter(*form.ui.DimLocWidget->ui.doubleSpinBoxHeight, "5000");
    QTest::mouseClick(form.ui.DimLocWidget->ui.pushButtonTop, Qt::LeftButton);
    EXPECT_EQ(board->getDimensions()[0], 700.0);
    EXPECT_FALSE(form.isValid());
    EXPECT_TRUE(form.ui.groupBoxErrors->isVisible());
    EXPECT_TRUE(form.blinker().isActive());
    EXPECT_FALSE(form.getMessages().empty());
    grab(form, "board-details-refused");

    controller->notifyModelChanged(eElementChangeSource::ecsEdge, nullptr);
    EXPECT_TRUE(form.ui.groupBoxErrors->isVisible()) << "an edge change keeps the errors";
    controller->notifyModelChanged(eElementChangeSource::ecsBoardInAssembly, nullptr);
    EXPECT_FALSE(form.ui.groupBoxErrors->isVisible());
    EXPECT_TRUE(form.isValid());
}

TEST_F(BoardDetailsFormTest, JoineryDialogExchangesItsJoineryThroughThePanel)
{
    JoineryAnsweringDialogs dialogs;
    boarddetaildialogs::install(&dialogs);
    BoardDetailsForm form(ItemKind::BoardInAssembly);
    pickEdge(3);
    const int history = controller->getHistorySize();
    QTest::mouseClick(form.ui.btnJoinery, Qt::LeftButton);
    EXPECT_TRUE(dialogs.accepted);
    EXPECT_EQ(controller->getHistorySize(), history + 1);
    ASSERT_NE(board->getEdgeInOrder(3)->getJoinery(), nullptr);
    EXPECT_EQ(board->getEdgeInOrder(3)->getJoinery()->joineryType(), JoineryType::Biscuit);

    ParentAdaptor<BoardDetailsForm> adaptor(&form);
    EXPECT_TRUE(adaptor.hasParent());
    EXPECT_EQ(adaptor.getThickness(), form.thickness());
    EXPECT_GT(adaptor.getEdgeLength(), 0.0);
}

TEST_F(BoardDetailsFormTest, RemoveTakesTheSurfacingAwayInOneCommand)
{
    CSurface* surface = board->CSurfaceMixinCollection::getById(0);
    auto* surfacing = new CSurfacing;
    surfacing->setMaterialId(7);
    surface->setSurfacing(surfacing);
    board->CSurfaceMixinCollection::setCurrentId(0);
    BoardDetailsForm form(ItemKind::BoardInAssembly);
    form.show();
    EXPECT_TRUE(form.ui.pushButtonRemove->isVisible());
    QTest::mouseClick(form.ui.pushButtonRemove, Qt::LeftButton);
    EXPECT_FALSE(surface->hasSurfacing());
    controller->Undo();
    EXPECT_TRUE(surface->hasSurfacing());
}

TEST_F(BoardDetailsFormTest, WithoutTheDialogsTheButtonsSaySo)
{
    BoardDetailsForm form(ItemKind::BoardInAssembly);
    pickEdge(3);
    QTest::mouseClick(form.ui.btnJoinery, Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains("not available"));
}

TEST_F(BoardDetailsFormTest, HolesDialogHidesOnCloseAndShapeModeClosesIt)
{
    JoineryAnsweringDialogs dialogs;
    boarddetaildialogs::install(&dialogs);
    BoardDetailsForm form(ItemKind::BoardInAssembly);
    HSDialog* holes = form.holesDialog();
    ASSERT_NE(holes, nullptr);
    EXPECT_EQ(holes->windowTitle(), "Holes");
    EXPECT_EQ(holes->helpPage(), "holesspreadsheet.html");
    form.onHolesSpreadsheet();
    EXPECT_TRUE(holes->isVisible());
    EXPECT_EQ(dialogs.refills, 1);

    QSignalSpy finished(holes, &QDialog::finished);
    QTest::keyClick(holes, Qt::Key_Escape);
    EXPECT_TRUE(holes->isVisible()) << "Escape does nothing";
    holes->close();
    EXPECT_FALSE(holes->isVisible());
    EXPECT_EQ(finished.count(), 0) << "the title-bar close only hides the dialog";

    // Entering shape mode (a board without edge attributes) closes the holes dialog.
    board->getEdgeInOrder(1)->setContouring(nullptr);
    board->getEdgeInOrder(2)->setJoinery(nullptr);
    form.onHolesSpreadsheet();
    board->CSurfaceMixinCollection::setCurrentId(0);
    form.Update(eElementChangeSource::ecsGeneralRefresh, nullptr);
    QTest::mouseClick(form.ui.btnShape, Qt::LeftButton);
    EXPECT_TRUE(project()->isEditSurfaceMode());
    EXPECT_FALSE(holes->isVisible());
    EXPECT_EQ(form.ui.btnShape->text(), "Exit Shape");
}

// The assembly's origin marker is hidden while one of its boards is at the board level and follows the
// assembly's own choice again at any other level; the scene's markers stand in as a set of shown elements.
TEST_F(BoardDetailsFormTest, TheAssemblysOriginMarkerIsHiddenAtTheBoardLevel)
{
    std::set<ItemIdentifier> shown;
    modelhooks::installOriginMarkers([&](const ItemIdentifier& id) { return shown.count(id) > 0; },
                                     [&](const ItemIdentifier& id, bool show)
                                     {
                                         if (show)
                                             shown.insert(id);
                                         else
                                             shown.erase(id);
                                         return true;
                                     });
    BoardDetailsForm form(ItemKind::BoardInAssembly);
    assembly()->setShowOrigin(true);
    ASSERT_TRUE(assembly()->isOriginShown());
    form.Update(eElementChangeSource::ecsCurrentLevel, nullptr);
    EXPECT_FALSE(assembly()->isOriginShown());
    model()->setLevel(EditingLevel::Assembly);
    form.Update(eElementChangeSource::ecsCurrentLevel, nullptr);
    EXPECT_TRUE(assembly()->isOriginShown()) << "the assembly's own choice comes back";
    modelhooks::installOriginMarkers(nullptr, nullptr);
}
