// The main window's Photo Render and Export PDF commands on the kitchen, with everything installed
// through the composition root as main installs it: the dialog renders the design; the 3D PDF comes from the converter
// with a 3D annotation, and a missing, failing, silent or hanging converter is reported with why.
#include "../spreadsheets/KitchenFixture.h"
#include "TestDatabase.h"
#include "ViewsTestSupport.h"

#include "commands/CController.h"
#include "mainframe/CMainWindow.h"
#include "model/CModel.h"
#include "platform/UserMessages.h"
#include "program/ProgramSeams.h"
#include "renderwindow/scene/SceneRegistry.h"

#include "CPhotoRender.h"
#include "CPhotoRenderer.h"
#include "RenderWidget.h"
#include "SaveFileChooser.h"
#include "YafarayView.h"
#include "YafarayViewWidget.h"
#include "mainframe/PhotoPdfLaunchers.h"
#include "renderwindow/engine/ViewSettings.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"
#include "yafrayInterface_t.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// The main window over the kitchen with live views under Xvfb, message boxes answered by the test.
class Launchers : public ::testing::Test
{
  protected:
    // The order counts: the seams and the model factory are in place before newModel, and the
    // message presenter and the renderer before the window exists. The kitchen is installed only
    // once the window is exposed, and the two calls after it tell the window's views about the
    // loaded project and the current level.
    void SetUp() override
    {
        ASSERT_TRUE(database.isReady());
        ASSERT_NE(engine.engine(), nullptr);
        // As main does; the central frame's panel is then the design panel, which builds the scene.
        installProgramSeams();
        controller->setModelFactory([this] { return new CModel(&database); });
        controller->newModel();
        // Each box is recorded and answered at once with its default button, or Ok where it has
        // none, so no modal box can block a test. The old presenter is kept for TearDown.
        previousPresenter = platform::setMessagePresenter(
            [this](const platform::MessageRequest& request)
            {
                boxes.push_back(request);
                return request.defaultButton != platform::NoButton ? request.defaultButton : platform::Ok;
            });
        ASSERT_NE(CPhotoRenderer::createInstance(), nullptr);
        ViewSettings::getInstance()->renderWidth = 480;
        ViewSettings::getInstance()->renderHeight = 360;
        window = std::make_unique<CMainWindow>();
        window->resize(1400, 900);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        kitchen::install(2, 2);
        controller->notifyModelChanged(eElementChangeSource::ecsProjectLoaded, nullptr);
        window->SetCurrentLevel(eElementChangeSource::ecsCurrentLevel, nullptr);
        QTest::qWait(100);
    }

    void TearDown() override
    {
        // The chooser, the converter path, the render size and the presenter are not members of
        // the fixture and would carry over into the next test, so each is put back here.
        photoviews::setSaveFileChooser({});
        launchers::setConverterPath(QString());
        ViewSettings::getInstance()->renderWidth = 1280;
        ViewSettings::getInstance()->renderHeight = 1024;
        // The design panel takes its scene down while the engine of this test still runs.
        controller->setModelFactory(nullptr);
        // The factory from SetUp captured this fixture, so it is replaced before the fixture dies.
        // After the new model the window goes, then the registry is cleared, and the renderer goes
        // last.
        controller->newModel();
        window.reset();
        SceneRegistry::getInstance().clear();
        platform::setMessagePresenter(previousPresenter);
        CPhotoRenderer::destroyInstance();
    }

    // Answers the save dialog of Export PDF with the given name.
    void chooseTarget(const QString& path)
    {
        // The path is captured by value because the chooser is called later, from exportPdf. The
        // checks on caption and filter run each time it is asked, and it answers with the given
        // name unchanged; adding a missing .pdf is left to the export.
        photoviews::setSaveFileChooser(
            [path](QWidget*, const QString& caption, const QString&, const QString& filters, QString*)
            {
                EXPECT_EQ(caption, "Export To PDF");
                EXPECT_EQ(filters, "Adobe PDF (*.pdf)");
                return path;
            });
    }

    // A converter stand-in: a shell script with this body.
    QString fakeConverter(const QString& body)
    {
        // There is one script file per test, so each call overwrites the last, and a path returned
        // earlier then runs the new body.
        const QString path = m_folder.filePath("converter.sh");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(("#!/bin/sh\n" + body + "\n").toUtf8());
        // Closed before it is made executable and run: Linux refuses to execute a file that is
        // still open for writing.
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    QString lastBoxText() const { return boxes.empty() ? QString() : boxes.back().text; }

    TestDatabase database;
    viewstest::ViewsEngine engine{false};
    CController* controller = static_cast<CController*>(getController());
    std::unique_ptr<CMainWindow> window;
    std::vector<platform::MessageRequest> boxes;
    platform::MessagePresenter previousPresenter;
    QTemporaryDir m_folder;
};
} // namespace

TEST_F(Launchers, PhotoRenderOpensTheDialogThatRendersTheDesign)
{
    bool rendered = false;
    // showPhotoRender does not return until the dialog closes, so the work is queued beforehand
    // and runs inside the dialog's own event loop. If the dialog is not there, ASSERT_NE leaves
    // only the lambda; rendered stays false and the check after the call fails.
    QTimer::singleShot(0,
                       [&]()
                       {
                           auto* dialog = qobject_cast<CPhotoRender*>(QApplication::activeModalWidget());
                           ASSERT_NE(dialog, nullptr);
                           // The spy is in place before the click so that the signal of a quick
                           // render is not missed. The wait goes through qWait, which keeps events
                           // running, and gives up after 60 seconds.
                           QSignalSpy finished(dialog->getViewWidget(), &YafarayViewWidget::renderFinished);
                           dialog->qualitySlider()->setValue(5);
                           QTest::mouseClick(dialog->renderButton(), Qt::LeftButton);
                           QElapsedTimer clock;
                           clock.start();
                           while (finished.isEmpty() && clock.elapsed() < 60000)
                               QTest::qWait(20);
                           rendered = !finished.isEmpty() &&
                                      !dialog->getViewWidget()->getRenderWidget()->getImage().isNull();
                           dialog->grab().save(QDir::temp().filePath("tw_photo_launcher_dialog.png"));
                           dialog->accept();
                       });
    window->grab().save(QDir::temp().filePath("tw_photo_launcher_window.png"));
    window->showPhotoRender();
    EXPECT_TRUE(rendered);
    EXPECT_TRUE(CPhotoRenderer::getInstance()->getRenderer()->lastRenderCompleted());
}

TEST_F(Launchers, ViewRenderEntryOpensTheDialogAndTheRenderSlotTheStandAloneWindow)
{
    OgreView* view = OgreViewLayout::getInstance()->getPerspectiveView(true);
    ASSERT_NE(view, nullptr);

    // The view menu's Render entry reaches the main window, which opens the photo-render dialog.
    bool dialogOpened = false;
    QTimer::singleShot(0,
                       [&]()
                       {
                           auto* dialog = qobject_cast<CPhotoRender*>(QApplication::activeModalWidget());
                           dialogOpened = dialog != nullptr;
                           if (dialog)
                               dialog->accept();
                       });
    view->toggleRender();
    EXPECT_TRUE(dialogOpened);

    // The view's render slot opens the stand-alone window, which renders on its Render! button.
    bool windowRendered = false;
    QTimer::singleShot(
        0,
        [&]()
        {
            auto* window = qobject_cast<YafarayView*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            EXPECT_FALSE(window->getProgressBar()->isVisible()) << "waits for Render!";
            QTest::mouseClick(window->getRenderButton(), Qt::LeftButton);
            QElapsedTimer clock;
            clock.start();
            // The render counts as over once the progress bar is hidden and the button is enabled
            // again; while either is outstanding the loop goes on, for at most 60 seconds.
            while ((window->getProgressBar()->isVisible() || !window->getRenderButton()->isEnabled()) &&
                   clock.elapsed() < 60000)
                QTest::qWait(20);
            windowRendered = !window->getRenderWidget()->getImage().isNull() &&
                             CPhotoRenderer::getInstance()->getRenderer()->lastRenderCompleted();
            window->grab().save(QDir::temp().filePath("tw_photo_launcher_standalone.png"));
            window->close();
        });
    // Set after the timer is queued but before it fires, since the callback waits for an event
    // loop to run. The window therefore opens with 240 x 180 in force, and TearDown restores the
    // size.
    ViewSettings::getInstance()->renderWidth = 240;
    ViewSettings::getInstance()->renderHeight = 180;
    view->photorealisticRenderSlot();
    EXPECT_TRUE(windowRendered);
}

TEST_F(Launchers, ExportPdfWritesA3dPdfThroughTheConverter)
{
    const QString converter = QStringLiteral(TW_PROGRAM_DIR "/Quorrel");
    if (!QFile::exists(converter))
        GTEST_SKIP() << "the converter is not built";
    launchers::setConverterPath(converter);
    chooseTarget(m_folder.filePath("kitchen"));
    window->exportPdf();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().title, "Export PDF");
    EXPECT_EQ(lastBoxText(), "The PDF file was successfully saved") << lastBoxText().toStdString();
    const QString target = m_folder.filePath("kitchen.pdf");
    ASSERT_TRUE(QFile::exists(target));
    QProcess objects;
    // These options make qpdf write the objects out as readable text instead of packed into
    // compressed streams, so the names can be searched for; the final dash sends the result to
    // standard output. waitForFinished also returns false when qpdf cannot be started, so the test
    // needs it installed.
    objects.start("qpdf", {"--qdf", "--object-streams=disable", target, "-"});
    ASSERT_TRUE(objects.waitForFinished(30000));
    const QByteArray text = objects.readAll();
    EXPECT_TRUE(text.contains("/Subtype /3D")) << "a 3D annotation";
    EXPECT_TRUE(text.contains("/Subtype /U3D")) << "with a U3D stream";
}

TEST_F(Launchers, ExportPdfReportsAConverterThatFails)
{
    struct Case
    {
        const char* script; // empty: no converter at all
        const char* reason;
    };
    // Each row ends in a different way: not started, a non-zero exit code, exit code 0 with no
    // file, and death by a signal. In the last one $$ is the shell's own process id, so the
    // converter itself is killed and not a child of it.
    const Case cases[] = {
        {"", "could not be started"},
        {"echo Cannot convert from idtf to u3d.; exit 1", "Export failed with exit code: 1"},
        {"exit 0", "ended without writing the PDF file"},
        {"kill -SEGV $$", "Export crashed."},
    };
    for (const Case& c : cases)
    {
        launchers::setConverterPath(*c.script ? fakeConverter(c.script)
                                              : m_folder.filePath("missing-converter"));
        chooseTarget(m_folder.filePath("failed.PDF"));
        boxes.clear();
        window->exportPdf();
        ASSERT_EQ(boxes.size(), 1u) << c.script;
        EXPECT_EQ(boxes.back().kind, platform::MessageKind::Warning);
        EXPECT_TRUE(lastBoxText().startsWith("The PDF file couldn't be created")) << c.script;
        EXPECT_TRUE(lastBoxText().contains(c.reason)) << lastBoxText().toStdString();
        EXPECT_FALSE(QFile::exists(m_folder.filePath("failed.PDF.pdf"))) << "no second extension";
    }
    EXPECT_TRUE(lastBoxText().contains("Export crashed."));
    // The chooser from the last case still answers here. The boxes are not cleared this time, so
    // only the newest one is read.
    launchers::setConverterPath(fakeConverter("echo Cannot convert from idtf to u3d.; exit 1"));
    window->exportPdf();
    EXPECT_TRUE(lastBoxText().contains("Cannot convert from idtf to u3d."))
        << "the converter's output is shown";
}

TEST_F(Launchers, ConverterRunsWithoutAShellInItsFolderAndIsStoppedAfterTheTimeLimit)
{
    QTemporaryDir work;
    // The blanks and the semicolon would split this name into two commands if a shell were given
    // the joined command line; as one argument it stays a plain file name.
    const QString target = m_folder.filePath("a b; touch injected.pdf");
    // The arguments reach the program as they are, and it runs in the work folder.
    const QString echo = fakeConverter("pwd > \"$2\"; echo \"$1\" >> \"$2\"");
    // The script writes its working folder and then its first argument into the file named by the
    // second. The expected text is thus the path of work, a line break and out.mesh, which shows
    // the folder, the order of the arguments and the unchanged target in one go.
    launchers::ConverterOutcome outcome = launchers::runConverter(echo, work.path(), target, 10000);
    EXPECT_TRUE(outcome.succeeded) << outcome.reason.toStdString();
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), (work.path() + "\nout.mesh\n").toUtf8());
    EXPECT_FALSE(QFile::exists(m_folder.filePath("injected.pdf")));

    // The script sleeps for 30 seconds and the limit is 300 milliseconds, so coming back within 10
    // seconds shows that the converter was not waited for to its end.
    QElapsedTimer clock;
    clock.start();
    outcome =
        launchers::runConverter(fakeConverter("sleep 30"), work.path(), m_folder.filePath("slow.pdf"), 300);
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_TRUE(outcome.reason.contains("did not finish")) << outcome.reason.toStdString();

    // An older PDF of the same name is not the converter's output.
    const QString older = m_folder.filePath("older.pdf");
    QFile oldFile(older);
    ASSERT_TRUE(oldFile.open(QIODevice::WriteOnly));
    oldFile.write("%PDF-1.4 older");
    oldFile.close();
    // A script that writes nothing must fail although the file is there, and one that writes to
    // the same path must succeed, so the existence of the target alone cannot decide the outcome.
    outcome = launchers::runConverter(fakeConverter("exit 0"), work.path(), older, 10000);
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_TRUE(outcome.reason.contains("ended without writing")) << outcome.reason.toStdString();
    outcome = launchers::runConverter(fakeConverter("echo newer > \"$2\""), work.path(), older, 10000);
    EXPECT_TRUE(outcome.succeeded) << outcome.reason.toStdString();
}
