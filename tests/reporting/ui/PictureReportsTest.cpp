// The picture reports on a running engine with the first cabinets of the kitchen: the 2D views, the
// shop drawings and the view print to PDF, looked at as PNGs, and the model and the undo history as
// they were after each.
#include "KitchenScene.h"
#include "ReportPdf.h"
#include "ViewsTestSupport.h"

#include "renderwindow/dimensioning/CSelectDimensionDrawingDialog.h"
#include "reporting/ui/ReportCommands.h"
#include "reporting/ui/ReportDialogs.h"
#include "reporting/ui/images_report_dialog_drawings.h"
#include "reporting/ui/images_report_dialog_print.h"
#include "reporting/ui/images_report_dialog_views.h"

#include "commands/CController.h"
#include "commands/CUpdateBoardColorCommand.h"
#include "commands/IController.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CDimensionDrawing.h"
#include "model/CDimensionLine.h"
#include "model/CProject.h"
#include "model/CWall.h"
#include "model/IModel.h"
#include "platform/UserMessages.h"
#include "renderwindow/designpanel/OrgeForm.h"
#include "renderwindow/dimensioning/DimensioningInstall.h"
#include "renderwindow/engine/OgreEngine.h"
#include "renderwindow/scene/Object.h"
#include "renderwindow/scene/SceneHooks.h"
#include "renderwindow/scene/SceneRegistry.h"
#include "renderwindow/views/DimensioningCoordinator.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"
#include "renderwindow/views/ViewOverlays.h"
#include "reporting/ui/PictureReportSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>

#include <OGRE/OgreCamera.h>
#include <OGRE/OgreException.h>
#include <OGRE/OgreRenderTexture.h>
#include <OGRE/OgreSceneManager.h>
#include <OGRE/OgreViewport.h>

#include <gtest/gtest.h>

#include <memory>

#include <unistd.h>

namespace
{
// Runs the picture reports against a live engine and a small kitchen model, then reads the
// resulting PDFs back as page counts, text and pixels. PictureReports builds the form and the
// project for each test and collects the message boxes; PrintedDrawings adds the dimensioning and
// overlay hooks to it. A typical test adds a drawing or picks a view, installs
// ScopedReportDialogAnswers, runs the output and then inspects the page, the model or the undo
// history. The controller, the scene registry and the view layout are reached through global
// accessors, so the order of steps in SetUp and TearDown matters.
class PictureReports : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // A fatal failure here leaves SetUp and makes googletest skip the test body, so no test
        // runs without an engine. TearDown is still called.
        ASSERT_NE(m_engine.engine(), nullptr);
        // Both sets of hooks are in place before the form is built and before the first model
        // notification is sent.
        installControllerHooks();
        installSceneHooks();
        m_form = std::make_unique<OrgeForm>(nullptr);
        m_form->resize(1200, 800);
        m_form->show();
        // Delivers the pending show and resize events, so the form has its real size before the
        // model changes arrive.
        QApplication::processEvents();
        IController* controller = getController();
        controller->notifyModelChanged(eElementChangeSource::ecsModelReplaced, nullptr);
        // Ownership is given up here. Until setProject below takes the pointer, no smart pointer
        // would free the project.
        CProject* project = scenetest::makeKitchenModel().release();
        project->setName("Kitchen");
        // Unstored assemblies leave the collection's ownership when taken out.
        std::vector<std::pair<int, CAssembly*>> extra;
        // Keeps positions 0, 1 and 2 and gathers the rest. Removal waits for a second loop, so the
        // positions and the count this loop relies on do not move under it.
        for (int a = 3; a < project->CAssemblyMixinCollection::getCount(); ++a)
        {
            int key = -1;
            CAssembly* assembly = project->CAssemblyMixinCollection::getAt(a, &key);
            extra.emplace_back(key, assembly);
        }
        for (const auto& [key, assembly] : extra)
        {
            // Taken out before it is deleted, so the collection never holds a pointer to a
            // destroyed assembly.
            project->CAssemblyMixinCollection::remove(key);
            delete assembly;
        }
        // The model must hold the trimmed project before the two notifications below, since
        // listeners look at the model when they are told of a change.
        controller->getModel()->setProject(project);
        controller->notifyModelChanged(eElementChangeSource::ecsProject, nullptr);
        controller->notifyModelChanged(eElementChangeSource::ecsProjectLoaded, nullptr);
        QApplication::processEvents();
    }

    void TearDown() override
    {
        // The model is replaced while the form is still alive, and only then is the form
        // destroyed. The engine is a member, so it outlives both steps.
        getController()->newModel();
        m_form.reset();
    }

    // Looks the assembly up afresh on each call and returns a borrowed pointer. It is valid only
    // while the fixture's project is in the model. The null argument means the key is not wanted.
    CAssembly* firstAssembly() const
    {
        return getController()->getModel()->getProject()->CAssemblyMixinCollection::getAt(0, nullptr);
    }

    // Adds a drawing "Front drawing" of view 3 to the assembly; its key.
    static int addFrontDrawing(CAssembly* assembly)
    {
        // Filled in completely before it is added. It goes straight into the collection and not
        // through a command, so the undo history does not change.
        auto* drawing = new CDimensionDrawing();
        drawing->setName("Front drawing");
        drawing->setViewNumber(3);
        drawing->setViewType(3);
        return assembly->CDimensionDrawingMixinCollection::add(drawing, -1);
    }

    // An undo step and a redo step, so that both lists can be compared after a report.
    void makeHistory()
    {
        IController* controller = getController();
        CBoard* board = firstAssembly()->CBoardMixinCollection::getAt(0, nullptr);
        // The board is coloured red, then green, as two commands. The Undo after the loop takes
        // back the green one, leaving red to undo and green to redo.
        for (int i = 0; i < 2; ++i)
        {
            auto* command = new CUpdateBoardColorCommand(*board);
            command->setColor(i == 0 ? QColor(Qt::red) : QColor(Qt::green));
            std::list<std::string> messages;
            // On failure the first message of the command is printed. The list may be empty, hence
            // the check before front().
            ASSERT_TRUE(controller->executeCommand(command, &messages))
                << (messages.empty() ? std::string() : messages.front());
        }
        controller->Undo();
        ASSERT_TRUE(controller->canUndo());
        ASSERT_TRUE(controller->canRedo());
    }

    // The path lies in the test's temporary folder and disappears with the fixture. Pictures meant
    // to be looked at later go to reporttest::pictureFolder() instead.
    QString saveAs(const QString& name) { return m_dir.filePath(name); }

    // Members are destroyed in reverse order, which is relied on here: the presenter goes before
    // the boxes its lambda fills, the form before the engine it draws with, and the folder with
    // the PDFs last.
    QTemporaryDir m_dir;
    viewstest::ViewsEngine m_engine;
    std::unique_ptr<OrgeForm> m_form;
    std::vector<platform::MessageRequest> boxes;
    platform::ScopedMessagePresenter presenter{[this](const platform::MessageRequest& request)
                                               {
                                                   boxes.push_back(request);
                                                   return platform::Ok;
                                               }};
};

// Compares the whole label, case included, and returns the first match, or null when no check box
// carries that text.
QCheckBox* box(QWidget& dialog, const QString& text)
{
    for (QCheckBox* b : dialog.findChildren<QCheckBox*>())
        if (b->text() == text)
            return b;
    return nullptr;
}
} // namespace

TEST_F(PictureReports, TwoDimensionalViewsOfAnAssemblyToPdf)
{
    makeHistory();
    reporting::images_report_dialog_views dialog;
    QComboBox* containers = dialog.containerBox();
    // Assemblies, doors, drawers and hardware only; the project and boards are left out.
    ASSERT_GT(containers->count(), 0);
    EXPECT_TRUE(containers->itemText(0).endsWith("(Location: Kitchen)"))
        << containers->itemText(0).toStdString();
    // Ticked as Top, Front, Left, while the pages are expected to show front, left, top. The order
    // comes from the report, not from the order of the clicks.
    box(dialog, "Top")->setChecked(true);
    box(dialog, "Front")->setChecked(true);
    box(dialog, "Left")->setChecked(true);
    // The first spin box is the columns, the second the rows. Three pictures on a 2x1 grid need
    // two pages: front and left on the first, top alone on the second.
    dialog.findChildren<QSpinBox*>().at(0)->setValue(2);
    dialog.findChildren<QSpinBox*>().at(1)->setValue(1);
    const QString pdf = saveAs("views.pdf");
    reporting::ScopedReportDialogAnswers answers(
        {[&](QWidget*, reporting::SaveFileKind, const QString&) { return pdf; }, {}, {}});
    dialog.on_generate_click();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().title, "Save succeeded");
    EXPECT_EQ(reporttest::pdfPageCount(pdf), 2);
    const QString first = reporttest::pdfText(pdf, 1);
    EXPECT_LT(first.indexOf("front"), first.indexOf("left"));
    EXPECT_TRUE(reporttest::pdfText(pdf, 2).contains("top"));
    // An empty path would mean the page could not be turned into a picture. The PNG is left in the
    // picture folder for a person to look at.
    EXPECT_FALSE(reporttest::pdfPageToPng(pdf, 1, reporttest::pictureFolder() + "/views").isEmpty());
    EXPECT_TRUE(getController()->canUndo());
    EXPECT_TRUE(getController()->canRedo());
}

TEST_F(PictureReports, ShopDrawingsLeaveTheModelAndTheHistoryAsTheyWere)
{
    makeHistory();
    CAssembly* assembly = firstAssembly();
    const int key = addFrontDrawing(assembly);
    CDimensionDrawing* drawing = assembly->CDimensionDrawingMixinCollection::getById(key);
    // Read after the drawing is added but before the dialog exists, so a change made by the
    // dialog's constructor would be noticed as well as one made by the run.
    const int current = assembly->CDimensionDrawingMixinCollection::getCurrentKey();

    reporting::images_report_dialog_drawings dialog;
    ASSERT_FALSE(dialog.hasNoDrawings());
    QTableWidget* list = dialog.drawingPicker()->tableWidgetDrawings;
    // The kitchen has no drawings of its own, so the one added above is the only row and row 0 is
    // certain to be it.
    ASSERT_EQ(list->rowCount(), 1);
    list->selectRow(0);
    const QString pdf = saveAs("drawings.pdf");
    reporting::ScopedReportDialogAnswers answers(
        {[&](QWidget*, reporting::SaveFileKind, const QString&) { return pdf; }, {}, {}});
    dialog.on_generate_click();
    EXPECT_EQ(boxes.back().title, "Save succeeded");
    EXPECT_EQ(reporttest::pdfPageCount(pdf), 1);
    // Titled with the drawing's name; it was titled with the view ("front").
    EXPECT_TRUE(reporttest::pdfText(pdf).contains("Front drawing")) << reporttest::pdfText(pdf).toStdString();
    EXPECT_FALSE(reporttest::pdfPageToPng(pdf, 1, reporttest::pictureFolder() + "/drawings").isEmpty());

    EXPECT_EQ(assembly->CDimensionDrawingMixinCollection::getDrawingCount(), 1);
    EXPECT_EQ(assembly->CDimensionDrawingMixinCollection::getById(key), drawing);
    EXPECT_EQ(assembly->CDimensionDrawingMixinCollection::getCurrentKey(), current);
    // The count and the current key would not show a drawing left assigned to a view. Each view
    // has to read -1 once the report is done.
    for (int view = 0; view < CDimensionDrawingMixinCollection::kViewCount; ++view)
        EXPECT_EQ(assembly->CDimensionDrawingMixinCollection::getIdAt(view), -1) << view;
    EXPECT_TRUE(getController()->canUndo());
    EXPECT_TRUE(getController()->canRedo());
}

// Fails every picture rendered into a texture, as a render system error would; views drawn on their
// windows go on.
class FailingPictures : public Ogre::SceneManager::Listener
{
  public:
    // Registers itself for its own lifetime, so an instance has to be destroyed before the scene
    // manager it was given.
    explicit FailingPictures(Ogre::SceneManager* scene) : m_scene(scene) { m_scene->addListener(this); }
    ~FailingPictures() override { m_scene->removeListener(this); }
    void preFindVisibleObjects(Ogre::SceneManager*, Ogre::SceneManager::IlluminationRenderStage,
                               Ogre::Viewport* viewport) override
    {
        // The type of the render target tells a picture from a window: the cast gives null for a
        // window, and that render goes on. A null viewport is let through as well.
        if (viewport && dynamic_cast<Ogre::RenderTexture*>(viewport->getTarget()))
        {
            // Counted before the throw, because OGRE_EXCEPT does not return.
            ++failures;
            OGRE_EXCEPT(Ogre::Exception::ERR_RENDERINGAPI_ERROR, "picture refused", "FailingPictures");
        }
    }
    // Lets a test prove that a picture was really attempted. At 0, an unchanged model would say
    // nothing about failures.
    int failures = 0;

  private:
    Ogre::SceneManager* m_scene;
};

TEST_F(PictureReports, AFailedShopDrawingPictureStillLeavesTheModelAndTheHistoryAsTheyWere)
{
    makeHistory();
    // The history size and position are read through the concrete class. They are stricter than
    // canUndo and canRedo, which could both stay true although a step had been added.
    auto* controller = static_cast<CController*>(getController());
    const int history = controller->getHistorySize();
    const int position = controller->getPosition();
    CAssembly* assembly = firstAssembly();
    const int key = addFrontDrawing(assembly);
    CDimensionDrawing* drawing = assembly->CDimensionDrawingMixinCollection::getById(key);
    const int current = assembly->CDimensionDrawingMixinCollection::getCurrentKey();

    reporting::images_report_dialog_drawings dialog;
    dialog.drawingPicker()->tableWidgetDrawings->selectRow(0);
    const QString pdf = saveAs("failed.pdf");
    reporting::ScopedReportDialogAnswers answers(
        {[&](QWidget*, reporting::SaveFileKind, const QString&) { return pdf; }, {}, {}});
    {
        // Lives in its own block, so that renders after the report work normally again and the
        // listener is gone well before the engine.
        FailingPictures failing(m_engine.engine()->getSceneManager());
        dialog.on_generate_click();
        ASSERT_GT(failing.failures, 0) << "the picture was tried and failed";
    }
    // The report names the drawing whose picture is missing instead of claiming success.
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().title, "Save incomplete");
    EXPECT_TRUE(boxes.back().text.contains("picture 1 (Front drawing)")) << boxes.back().text.toStdString();
    bool logged = false;
    // Looks for the text thrown by FailingPictures. Finding it shows that the exception was caught
    // and logged, and not merely swallowed.
    for (const enginetest::Message& message : m_engine.messages())
        logged = logged || message.text.find("picture refused") != std::string::npos;
    EXPECT_TRUE(logged);

    EXPECT_EQ(assembly->CDimensionDrawingMixinCollection::getDrawingCount(), 1);
    EXPECT_EQ(assembly->CDimensionDrawingMixinCollection::getById(key), drawing);
    // Still the number given by addFrontDrawing. If the report had moved the drawing to the view
    // it renders in, another number would be left here after the failure.
    EXPECT_EQ(drawing->getViewNumber(), 3);
    EXPECT_EQ(assembly->CDimensionDrawingMixinCollection::getCurrentKey(), current);
    for (int view = 0; view < CDimensionDrawingMixinCollection::kViewCount; ++view)
        EXPECT_EQ(assembly->CDimensionDrawingMixinCollection::getIdAt(view), -1) << view;
    EXPECT_EQ(controller->getHistorySize(), history);
    EXPECT_EQ(controller->getPosition(), position);
}

TEST_F(PictureReports, ProjectWithoutDrawingsIsNotOpened)
{
    // SetUp adds no drawings, so the call has to end with a message. If a modal dialog opened
    // instead, the test would wait in it.
    reporting::openShopDrawingsReport();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, "No Shop Drawing created yet.");
}

TEST_F(PictureReports, ViewPrintsGoToTheChosenPrinter)
{
    makeHistory();
    // Both functions have the same signature, so the pairs have one type and a single loop can run
    // them. Each gets its own file name, since the screenshot's text is read after the loop.
    for (const auto& [name, print] :
         {std::pair{QString("dimensioning.pdf"), &reporting::printDimensioningView},
          std::pair{QString("screenshot.pdf"), &reporting::printViewScreenshot}})
    {
        const QString pdf = saveAs(name);
        reporting::ScopedReportDialogAnswers answers({{},
                                                      [&](QPrinter* printer, QWidget*)
                                                      {
                                                          // Answers the print dialog with yes after turning
                                                          // the printer into a PDF writer, so what would go to
                                                          // paper can be read back.
                                                          printer->setOutputFormat(QPrinter::PdfFormat);
                                                          printer->setOutputFileName(pdf);
                                                          return true;
                                                      },
                                                      {}});
        print(1);
        EXPECT_EQ(reporttest::pdfPageCount(pdf), 1) << name.toStdString();
        EXPECT_FALSE(reporttest::pdfPageToPng(pdf, 1, reporttest::pictureFolder() + "/" + name).isEmpty());
    }
    // Only the screenshot page is checked for the view's title.
    EXPECT_TRUE(reporttest::pdfText(saveAs("screenshot.pdf")).contains("3D View"));
    EXPECT_TRUE(getController()->canUndo());
    EXPECT_TRUE(getController()->canRedo());
}

// A printed drawing of a board was cropped to the board: lines above it (where dimensions go) were
// cut off. In print mode the fit takes in every line; the view on screen still fits the board.
// The program's views carry the real dimensioning coordinators.
class PrintedDrawings : public PictureReports
{
  protected:
    // Runs once, before the first SetUp of this suite, so the hooks are already there when a form
    // creates its views.
    static void SetUpTestSuite()
    {
        installDimensioning();
        installViewOverlays();
    }
};

TEST_F(PrintedDrawings, APrintedDrawingOfABoardTakesInItsLines)
{
    OgreViewLayout* layout = OgreViewLayout::getInstance();
    OgreView* renderView = layout->findViewByType(View::Image, false, false);
    ASSERT_NE(renderView, nullptr);
    CBoard* board = firstAssembly()->CBoardMixinCollection::getAt(0, nullptr);
    // The identifier is the link between model and scene: the board fills it in, and the registry
    // finds the scene object that stands for that board.
    ItemIdentifier identifier;
    ASSERT_TRUE(board->makeIdentifier(&identifier));
    Object* object = SceneRegistry::getInstance().findObject(identifier);
    ASSERT_NE(object, nullptr);
    // Held until the end of the test, so the clean-up of the view in the last lines still happens
    // on the borrowed view.
    reporting::RenderViewLoan loan(renderView, View::Front, object);
    const Ogre::Vector3 at = object->getPosition();
    const Ogre::Vector3 size = object->getSize();
    DimensionItem line;
    line.orientation = DimensionItem::Horizontal;
    // Both points lie on the top edge of the board, one at each end, because size.z is added to
    // the position.
    line.firstPoint = at + Ogre::Vector3(0.0f, 0.0f, size.z);
    line.secondPoint = at + Ogre::Vector3(size.x, 0.0f, size.z);
    // The line ends up at one board height plus three, so four heights above the bottom. For a
    // board 700 high that is 700 + 2100 = 2800, which is the limit used in both checks below.
    line.offset = 3.0f * size.z; // well above the board
    renderView->getDimensioningCoordinator()->getItems() = {line};
    renderView->setDimensioningMode(true);
    // Returns the height of the scene that the camera takes in, for the screen or for print.
    const auto shownHeight = [&](bool printing)
    {
        renderView->setPrintMode(printing);
        // Comes after the print mode is set, so that the camera is fitted for the mode being
        // measured.
        renderView->resizeRenderWindow(400, 300, true);
        Ogre::Camera* camera = renderView->getCamera();
        return camera->getOrthoWindowHeight();
    };
    EXPECT_LT(shownHeight(false), 4.0f * size.z) << "on screen the board is fitted";
    EXPECT_GE(shownHeight(true), 4.0f * size.z) << "printed, the line above it is in the picture";
    // The view belongs to the shared layout, so the modes and the line are taken back before the
    // loan ends.
    renderView->setPrintMode(false);
    renderView->setDimensioningMode(false);
    renderView->getDimensioningCoordinator()->getItems().clear();
}

// The shop drawings report of an assembly drawing with a line above the cabinet: the page carries the
// drawing's name, and the picture leaves room for the line (looked at in the picture it leaves).
TEST_F(PrintedDrawings, AShopDrawingPageIsTitledWithTheDrawingsName)
{
    CAssembly* assembly = firstAssembly();
    auto* drawing = new CDimensionDrawing();
    drawing->setName("Cabinet front");
    drawing->setViewNumber(3);
    drawing->setViewType(3);
    assembly->CDimensionDrawingMixinCollection::add(drawing, -1);
    // The dimension refers to two boards by identifier, not to coordinates, so its ends follow
    // from where those boards are when the drawing is pictured.
    ItemIdentifier left, right;
    ASSERT_TRUE(assembly->CBoardMixinCollection::getAt(0, nullptr)->makeIdentifier(&left));
    ASSERT_TRUE(assembly->CBoardMixinCollection::getAt(1, nullptr)->makeIdentifier(&right));
    auto* line = new CDimensionLine();
    line->setOrientation(1); // horizontal
    line->setFirstReference(left, 6);
    line->setSecondReference(right, 7);
    // Taken as a share of the assembly's size, so the gap between line and cabinet keeps its
    // proportion if the kitchen model changes.
    line->setOffset(0.2 * assembly->getDimensions()[0]);
    // The line is complete before it is handed over to the drawing.
    drawing->CDimensionLineMixinCollection::add(line, -1);

    reporting::images_report_dialog_drawings dialog;
    QTableWidget* list = dialog.drawingPicker()->tableWidgetDrawings;
    ASSERT_EQ(list->rowCount(), 1);
    list->selectRow(0);
    const QString pdf = saveAs("cabinet-front.pdf");
    reporting::ScopedReportDialogAnswers answers(
        {[&](QWidget*, reporting::SaveFileKind, const QString&) { return pdf; }, {}, {}});
    dialog.on_generate_click();
    EXPECT_EQ(boxes.back().title, "Save succeeded");
    EXPECT_TRUE(reporttest::pdfText(pdf).contains("Cabinet front"));
    EXPECT_FALSE(reporttest::pdfPageToPng(pdf, 1, reporttest::pictureFolder() + "/cabinet-front").isEmpty());
}

// Select Dimensioning Drawing previewed a 100 x 100 corner of the view without the model: the preview
// shows the drawing's element, whole and centred.
TEST_F(PrintedDrawings, ADrawingsPreviewShowsItsElementWholeAndCentred)
{
    CAssembly* assembly = firstAssembly();
    CDimensionDrawing* drawing =
        assembly->CDimensionDrawingMixinCollection::getById(addFrontDrawing(assembly));
    ASSERT_NE(drawing, nullptr);
    // Counted before the preview is made and compared at the end, so a temporary copy of the
    // drawing left in the collection would show.
    const int drawings = assembly->CDimensionDrawingMixinCollection::getDrawingCount();
    const QPixmap* preview = drawing->getPreview(100, 100);
    ASSERT_NE(preview, nullptr);
    const QImage image = preview->toImage();
    image.save(reporttest::pictureFolder() + "/drawing-preview.png");
    // Starts as an invalid rectangle and grows by each dark pixel. If none is dark it stays
    // invalid, which the check after the loop takes as a missing model.
    QRect model;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 150) // the cabinet's boards; the background is light
                model |= QRect(x, y, 1, 1);
    ASSERT_TRUE(model.isValid()) << "the model is in the preview";
    // In a preview 100 pixels high, the model has to take up more than 40 rows, so a tiny picture
    // in the middle does not pass.
    EXPECT_GT(model.height(), 40);
    EXPECT_GT(model.left(), 0);
    // right() is the last column inside the rectangle, 99 at most in an image 100 wide. Touching
    // either side would mean that the element may be cut off.
    EXPECT_LT(model.right(), image.width() - 1);
    EXPECT_NEAR(model.center().x(), image.width() / 2.0, 10.0) << "centred";
    EXPECT_EQ(assembly->CDimensionDrawingMixinCollection::getDrawingCount(), drawings) << "no copy left";
}

namespace
{
// The bounding box of the page's strongly red pixels.
QRect redArea(const QImage& page)
{
    // Stays invalid if the page has no such pixel, so callers check isValid() before they use the
    // sizes.
    QRect area;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
        {
            const QColor c = page.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                area |= QRect(x, y, 1, 1);
        }
    return area;
}
} // namespace

// Print View put a small picture at the top of the page and left the rest of it empty.
TEST_F(PictureReports, PrintViewFillsThePrintableAreaKeepingProportions)
{
    // A wide picture standing (the page's width is the limit), a square one lying (the height is).
    for (const QPageLayout::Orientation orientation : {QPageLayout::Portrait, QPageLayout::Landscape})
    {
        const bool standing = orientation == QPageLayout::Portrait;
        // Built before the picture is saved, and it has to be: opening the dialog for a view that
        // gives no picture leaves no file at screenshotPath(), so a picture saved earlier would be
        // gone.
        reporting::images_report_dialog_print_view dialog(99); // no such view: nothing captured
        // On A4 standing, 210 x 297 mm, a 2:1 picture meets the width first and becomes at most
        // 210 x 105. Lying, a square meets the height first and becomes at most 210 x 210.
        QImage shot(200, standing ? 100 : 200, QImage::Format_RGB32);
        shot.fill(Qt::red);
        ASSERT_TRUE(shot.save(reporting::images_report_dialog_print_view::screenshotPath(), "PNG"));
        const QString pdf = saveAs(QStringLiteral("printview-%1.pdf").arg(int(orientation)));
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(orientation);
        // Called directly with a prepared printer, so no print dialog has to be answered.
        dialog.print(&printer);
        const QImage page(reporttest::pdfPageToPng(pdf, 1, reporttest::pictureFolder() + "/printview-" +
                                                                QString::number(int(orientation))));
        ASSERT_FALSE(page.isNull());
        const QRect red = redArea(page);
        ASSERT_TRUE(red.isValid());
        // Width over height has to stay 200 / 100 = 2 standing and 200 / 200 = 1 lying. The
        // tolerance allows for edges rounded to pixels.
        EXPECT_NEAR(double(red.width()) / red.height(), standing ? 2.0 : 1.0, 0.05) << "proportions kept";
        if (standing)
            EXPECT_GT(red.width(), 0.9 * page.width()) << red.width() << " of " << page.width();
        else
            EXPECT_GT(red.height(), 0.8 * page.height()) << red.height() << " of " << page.height();
        EXPECT_NEAR(red.center().x(), page.width() / 2.0, page.width() * 0.03) << "centred";
    }
}

TEST_F(PictureReports, APrintOfAViewThatCannotBePicturedSaysSo)
{
    // A screenshot left by an earlier print must not be printed for a view that gives none.
    QImage old(40, 30, QImage::Format_RGB32);
    old.fill(Qt::red);
    // The old picture is all red and readable, so a print that took it over would look like a
    // success and show no message.
    ASSERT_TRUE(old.save(reporting::images_report_dialog_print_view::screenshotPath(), "PNG"));
    for (const auto& print : {&reporting::printDimensioningView, &reporting::printViewScreenshot})
    {
        const QString pdf = saveAs("missing.pdf");
        reporting::ScopedReportDialogAnswers answers({{},
                                                      [&](QPrinter* printer, QWidget*)
                                                      {
                                                          printer->setOutputFormat(QPrinter::PdfFormat);
                                                          printer->setOutputFileName(pdf);
                                                          return true;
                                                      },
                                                      {}});
        // Cleared in each round, so the size of 1 below counts the message of this print alone.
        boxes.clear();
        // No view has the number 99, so there is nothing to picture and both prints have to report
        // it.
        print(99);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes.back().title, "Print incomplete");
        EXPECT_TRUE(boxes.back().text.contains("picture 1")) << boxes.back().text.toStdString();
    }
}

// Shop Drawings started at Imperial in a metric project, the choice changed nothing in the print, and
// the top dimension was half under the drawing's title band: the report starts in the project's unit,
// writes the dimensions in the chosen one and keeps them clear of the band.
TEST_F(PrintedDrawings, ShopDrawingsStartInTheProjectsUnitAndPrintInTheChosenOne)
{
    // 1 selects inches and 0 millimetres, as the radio buttons checked below show. It is set
    // before the dialog is built, because the starting choice is made then.
    getController()->getModel()->getProject()->setUnits(1);
    {
        CAssembly* assembly = firstAssembly();
        const int key = addFrontDrawing(assembly);
        reporting::images_report_dialog_drawings inches;
        // Checks both directions at once: the Imperial button has to be on and any other radio
        // button off.
        for (QRadioButton* radio : inches.findChildren<QRadioButton*>())
            EXPECT_EQ(radio->isChecked(), radio->text() == "Imperial") << "an imperial project starts in inches";
        // An unstored drawing leaves the collection's ownership when it is taken out.
        std::unique_ptr<CDimensionDrawing> taken(assembly->CDimensionDrawingMixinCollection::getById(key));
        // The pointer was fetched first, since the key finds nothing once the drawing is out. With
        // this drawing gone, row 0 of the second dialog is the "Cabinet top" drawing added below.
        assembly->CDimensionDrawingMixinCollection::remove(key);
    }
    getController()->getModel()->getProject()->setUnits(0);
    CAssembly* assembly = firstAssembly();
    auto* drawing = new CDimensionDrawing();
    drawing->setName("Cabinet top");
    drawing->setViewNumber(3);
    drawing->setViewType(3);
    assembly->CDimensionDrawingMixinCollection::add(drawing, -1);
    ItemIdentifier left, right;
    ASSERT_TRUE(assembly->CBoardMixinCollection::getAt(0, nullptr)->makeIdentifier(&left));
    ASSERT_TRUE(assembly->CBoardMixinCollection::getAt(1, nullptr)->makeIdentifier(&right));
    auto* line = new CDimensionLine();
    line->setOrientation(1); // horizontal
    line->setFirstReference(left, 6);
    line->setSecondReference(right, 7);
    // Puts the line well away from the cabinet, so it comes near the top of the picture, where it
    // could run into the title band.
    line->setOffset(0.6 * assembly->getDimensions()[0]);
    drawing->CDimensionLineMixinCollection::add(line, -1);

    reporting::images_report_dialog_drawings dialog;
    QRadioButton* metric = nullptr;
    QRadioButton* imperial = nullptr;
    // The conditional picks which pointer is assigned: "Metric" goes to the first, any other label
    // to the second. The check after the loop catches a label that was not found.
    for (QRadioButton* radio : dialog.findChildren<QRadioButton*>())
        (radio->text() == "Metric" ? metric : imperial) = radio;
    ASSERT_TRUE(metric && imperial);
    EXPECT_TRUE(metric->isChecked()) << "the metric kitchen starts in millimetres";
    dialog.drawingPicker()->tableWidgetDrawings->selectRow(0);
    QImage pages[2];
    // Round 0 prints metric, round 1 imperial, with the same dialog, drawing and grid. The unit is
    // the only choice that changes between the two pages.
    for (int i = 0; i < 2; ++i)
    {
        (i == 0 ? metric : imperial)->setChecked(true);
        const QString pdf = saveAs(QStringLiteral("units-%1.pdf").arg(i));
        reporting::ScopedReportDialogAnswers answers(
            {[&](QWidget*, reporting::SaveFileKind, const QString&) { return pdf; }, {}, {}});
        dialog.on_generate_click();
        ASSERT_EQ(boxes.back().title, "Save succeeded");
        const QString png = reporttest::pdfPageToPng(pdf, 1, reporttest::pictureFolder() +
                                                                 (i == 0 ? "/units-metric" : "/units-imperial"));
        ASSERT_FALSE(png.isEmpty());
        pages[i] = QImage(png);
    }
    // Images of different sizes also compare as unequal. Checking the size first makes sure that
    // the difference below lies in what is drawn.
    ASSERT_EQ(pages[0].size(), pages[1].size());
    EXPECT_NE(pages[0], pages[1]) << "the dimension is written in the chosen unit";

    // Two rows of cells: the picture is low and the top dimension stays below the title band.
    dialog.findChildren<QSpinBox*>().at(1)->setValue(2);
    // One column and two rows halve the height of a cell, which leaves the least room between the
    // band and the dimension.
    dialog.findChildren<QSpinBox*>().at(0)->setValue(1);
    const QString pdf = saveAs("rows.pdf");
    reporting::ScopedReportDialogAnswers answers(
        {[&](QWidget*, reporting::SaveFileKind, const QString&) { return pdf; }, {}, {}});
    dialog.on_generate_click();
    const QString png = reporttest::pdfPageToPng(pdf, 1, reporttest::pictureFolder() + "/units-rows");
    const QImage page(png);
    ASSERT_FALSE(page.isNull());
    // The band's lower edge: the second dark line across most of the page, from the top.
    int lines = 0, bandBottom = -1;
    // Walks down the page until the second long line is found. bandBottom stays -1 if there is
    // none, and the check after the loop then fails.
    for (int y = 0; y < page.height() && bandBottom < 0; ++y)
    {
        int dark = 0;
        for (int x = 0; x < page.width(); ++x)
            dark += qGray(page.pixel(x, y)) < 100 ? 1 : 0;
        // The line count goes up only for a row that is dark over more than half its width,
        // because && stops before ++lines otherwise. After the first line one extra row is
        // skipped: a line found at y = 50 makes 52 the next row looked at, so a line two pixels
        // thick counts once.
        if (dark > page.width() / 2 && ++lines == 2)
            bandBottom = y;
        else if (dark > page.width() / 2)
            y += 1; // one line may take two pixel rows
    }
    ASSERT_GT(bandBottom, 0);
    QRect red;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
        {
            const QColor c = page.pixelColor(x, y);
            // The limit for red is lower than in redArea, 110 against 200, so that thin strokes
            // blended with their surroundings are counted too.
            if (c.red() > 110 && c.green() < 70 && c.blue() < 70)
                red |= QRect(x, y, 1, 1);
        }
    ASSERT_TRUE(red.isValid()) << "the dimension line is printed";
    // bandBottom is the first pixel row of the band's lower line, which may be two rows thick. The
    // extra 2 keeps the dimension off the whole line.
    EXPECT_GT(red.top(), bandBottom + 2) << "the top dimension is clear of the band";
}

// The drawing's thumbnail in the Shop Drawings dialog was blank: picking a drawing shows its element.
TEST_F(PrintedDrawings, PickingADrawingShowsItsThumbnail)
{
    CAssembly* assembly = firstAssembly();
    CDimensionDrawing* drawing = assembly->CDimensionDrawingMixinCollection::getById(addFrontDrawing(assembly));
    ASSERT_NE(drawing, nullptr);
    // A preview stored blank, as one saved before the scene was drawn.
    auto* blank = new QPixmap(100, 100);
    blank->fill(Qt::white);
    drawing->setPreviewImage(blank);
    // Created after the blank preview is stored, so the dialog meets the white picture and has to
    // show something better when the row is picked.
    reporting::images_report_dialog_drawings dialog;
    dialog.show();
    QApplication::processEvents();
    dialog.drawingPicker()->tableWidgetDrawings->selectRow(0);
    QApplication::processEvents();
    // Asks for a copy of the label's pixmap, which is null when the label shows none.
    const QPixmap thumbnail = dialog.drawingPicker()->labelPreview->pixmap(Qt::ReturnByValue);
    ASSERT_FALSE(thumbnail.isNull()) << "a thumbnail is shown";
    const QImage image = thumbnail.toImage();
    image.save(reporttest::pictureFolder() + "/shop-thumbnail.png");
    // Pixels other than the background of the corner.
    const QRgb background = image.pixel(0, 0);
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            drawn += image.pixel(x, y) != background ? 1 : 0;
    // More than a fifth has to differ from the corner: over 2000 pixels in a thumbnail of 100 x
    // 100. A blank one gives 0.
    EXPECT_GT(drawn, image.width() * image.height() / 5) << "the cabinet is in the thumbnail";
    dialog.grab().save(reporttest::pictureFolder() + "/shop-dialog.png");
}

// Another account's "Tarnwick 3D" folder in the shared temporary folder, or another run's picture, is
// never printed: the picture lies in a folder of this run that only this user can open.
TEST_F(PictureReports, ThePrintViewPictureIsPrivateToTheUserAndTheRun)
{
    const QString path = reporting::images_report_dialog_print_view::screenshotPath();
    ASSERT_FALSE(path.isEmpty());
    const QFileInfo folder(QFileInfo(path).absolutePath());
    EXPECT_TRUE(folder.isDir());
    // Compares numeric user ids, which ties this test to a Unix system.
    EXPECT_EQ(folder.ownerId(), uint(::getuid()));
    // Qt also reports what the current user may do, as separate User flags. They are masked out,
    // so the comparison is with the owner's three rights alone, and any right for group or others
    // makes it fail.
    EXPECT_EQ(folder.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The process id in the folder name keeps two programs of the same user apart while both are
    // running.
    EXPECT_TRUE(folder.fileName().contains(QString::number(QCoreApplication::applicationPid())))
        << folder.fileName().toStdString();
    EXPECT_NE(QDir::cleanPath(folder.absoluteFilePath()), QDir::cleanPath(QDir::tempPath() + "/Tarnwick 3D"));
    // The path has to stay the same within a run, because the picture is written and read through
    // separate calls.
    EXPECT_EQ(reporting::images_report_dialog_print_view::screenshotPath(), path) << "one folder a run";

    // What lies in the fixed shared folder is not this run's picture.
    const QString shared = QDir::tempPath() + "/Tarnwick 3D";
    // True only if the folder was absent and this test created it. The clean-up at the end depends
    // on it, so a folder that was there before is not removed.
    const bool made = !QFileInfo::exists(shared) && QDir().mkpath(shared);
    QImage other(40, 30, QImage::Format_RGB32);
    other.fill(Qt::red);
    other.save(shared + "/temp.png", "PNG");
    {
        reporting::images_report_dialog_print_view dialog(99); // no such view: nothing captured
        // The red picture in the shared folder must not be picked up for a view that gives none,
        // so nothing may lie at this run's path.
        EXPECT_FALSE(QFileInfo::exists(path));
    }
    if (made)
        QDir(shared).removeRecursively();
}

// The Shop Drawings page of a plan of an L-shaped room with its walls: the plan draws the walls the
// drawing's Prt print draws, the inner walls of the L among them (their grey tops between the floor
// and the background).
TEST_F(PrintedDrawings, AShopDrawingOfAnLShapedRoomDrawsItsWallsAsItsPrintDoes)
{
    CProject* project = getController()->getModel()->getProject();
    project->setUnits(0);
    // The second and third values match the width and depth of the corners below; the first is the
    // remaining extent, the height.
    const double size[3] = {2500.0, 3600.0, 4200.0};
    project->setSize(size);
    // Width and depth of each corner, in order around the room. The notch of the L is at (1800,
    // 2000), where the two inner walls meet.
    const double corners[6][2] = {{0, 0}, {3600, 0}, {3600, 2000}, {1800, 2000}, {1800, 4200}, {0, 4200}};
    std::list<IWall*> walls;
    for (int i = 0; i < 6; ++i)
    {
        auto* wall = new CWall;
        wall->setStartWidth(corners[i][0]);
        wall->setStartDepth(corners[i][1]);
        // Each wall ends where the next begins. The remainder wraps the last one round: wall 5
        // runs from (0, 4200) back to corner 0, which closes the room.
        wall->setEndWidth(corners[(i + 1) % 6][0]);
        wall->setEndDepth(corners[(i + 1) % 6][1]);
        walls.push_back(wall);
    }
    project->setWalls(walls);
    // Sent after the size and the walls are both set, so the scene is rebuilt once from the
    // complete room.
    getController()->notifyModelChanged(eElementChangeSource::ecsProject, nullptr);
    QApplication::processEvents();

    // The drawing takes its view number from this view, and the same number opens and prints it
    // later.
    OgreView* top = m_form->getViewLayout()->findViewByType(View::Top, false, false);
    ASSERT_NE(top, nullptr);
    auto* drawing = new CDimensionDrawing();
    drawing->setName("Kitchen plan");
    drawing->setViewNumber(top->getViewNumber());
    drawing->setViewType(int(View::Top));
    project->CDimensionDrawingMixinCollection::add(drawing, -1);
    // The room as the scene registers it.
    ItemIdentifier room;
    // No assembly or board is named: the kind alone makes the identifier stand for the room, so
    // the dimension spans the room itself.
    room.itemKind = ItemKind::Project;
    auto* line = new CDimensionLine();
    line->setOrientation(1); // horizontal
    line->setFirstReference(room, 0);
    line->setSecondReference(room, 1);
    line->setOffset(-300.0);
    drawing->CDimensionLineMixinCollection::add(line, -1);

    // Grey wall tops: the walls are greyer than the light floor and the white paper.
    const auto redPixels = [](const QImage& page)
    {
        // Looks at every second pixel in both directions, about a quarter of the page. The limit
        // of 20 below therefore means roughly 80 red pixels.
        int red = 0;
        for (int y = 0; y < page.height(); y += 2)
            for (int x = 0; x < page.width(); x += 2)
            {
                const QColor c = page.pixelColor(x, y);
                red += c.red() > 110 && c.green() < 70 && c.blue() < 70;
            }
        return red;
    };
    // Counts sampled pixels of a neutral middle grey, with the same steps as redPixels, so that
    // two pages can be compared by number.
    const auto wallPixels = [](const QImage& page)
    {
        int grey = 0;
        for (int y = 0; y < page.height(); y += 2)
            for (int x = 0; x < page.width(); x += 2)
            {
                const QColor c = page.pixelColor(x, y);
                // The channels may differ by less than 12 and red has to lie between 91 and 214. A
                // pixel of 160, 160, 165 counts, while white paper at 255 and black text at 0 do
                // not.
                if (std::abs(c.red() - c.blue()) < 12 && std::abs(c.red() - c.green()) < 12 && c.red() > 90 &&
                    c.red() < 215)
                    ++grey;
            }
        return grey;
    };

    reporting::images_report_dialog_drawings dialog;
    // Puts each filled combo box on its first entry, so the list does not depend on what the
    // dialog chose at the start. Empty ones have no entry to choose.
    for (QComboBox* combo : dialog.findChildren<QComboBox*>())
        if (combo->count() > 0)
            combo->setCurrentIndex(0);
    QTableWidget* list = dialog.drawingPicker()->tableWidgetDrawings;
    ASSERT_GE(list->rowCount(), 1);
    list->selectRow(0);
    const QString pdf = saveAs("room-shop-drawing.pdf");
    {
        reporting::ScopedReportDialogAnswers answers(
            {[&](QWidget*, reporting::SaveFileKind, const QString&) { return pdf; }, {}, {}});
        dialog.on_generate_click();
    }
    ASSERT_EQ(boxes.back().title, "Save succeeded");
    const QString page = reporttest::pdfPageToPng(pdf, 1, reporttest::pictureFolder() + "/room-shop-drawing");
    ASSERT_FALSE(page.isEmpty());
    const int shopWalls = wallPixels(QImage(page));
    EXPECT_GT(redPixels(QImage(page)), 20) << "the room's dimension is on the page";
    viewstest::saveShot(QImage(page), "room-shop-drawing.png");

    // The same drawing open in the plan view, printed with its Prt button.
    int key = -1;
    // Called for the key alone, which the view needs in order to open the drawing; the returned
    // pointer is not used.
    project->CDimensionDrawingMixinCollection::getAt(0, &key);
    // The print takes what the view is showing, so the drawing has to be open in it before
    // printDimensioningView is called.
    m_form->onOpenDimMode(top->getViewNumber(), key, false);
    const QString printed = saveAs("room-print.pdf");
    {
        reporting::ScopedReportDialogAnswers answers({{},
                                                      [&](QPrinter* printer, QWidget*)
                                                      {
                                                          printer->setOutputFormat(QPrinter::PdfFormat);
                                                          printer->setOutputFileName(printed);
                                                          return true;
                                                      },
                                                      {}});
        reporting::printDimensioningView(top->getViewNumber());
    }
    const QString printPage = reporttest::pdfPageToPng(printed, 1, reporttest::pictureFolder() + "/room-print");
    ASSERT_FALSE(printPage.isEmpty());
    const int printWalls = wallPixels(QImage(printPage));
    viewstest::saveShot(QImage(printPage), "room-print.png");
    // The print is the yardstick for the last check, so it has to show walls itself. With 0 here,
    // almost any shop drawing would pass the comparison.
    EXPECT_GT(printWalls, 200) << "the print draws the walls";
    EXPECT_GT(redPixels(QImage(printPage)), 20) << "and the room's dimension";
    // The two pages may show the plan at different sizes, so the counts are compared loosely: 1000
    // grey samples in the print ask for more than 500 in the shop drawing.
    EXPECT_GT(shopWalls, printWalls / 2) << "the shop drawing draws the walls the print draws";
}
