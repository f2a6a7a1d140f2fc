// The photo-render dialog, the stand-alone render window and the advanced settings under Xvfb, on
// the views of the central frame with photo rendering installed as the program installs it:
// renders with progress to done, saves in every offered format, prints to PDF, aborts, renders
// again, and closes during a render.
#include "CAdvancedRenderSettingsDialog.h"
#include "CPhotoRender.h"
#include "CPhotoRenderer.h"
#include "PhotoRendering.h"
#include "RenderViewSupport.h"
#include "RenderWidget.h"
#include "SaveFileChooser.h"
#include "ViewsTestSupport.h"
#include "YafarayView.h"
#include "YafarayViewWidget.h"
#include "yafrayInterface_t.h"

#include "platform/UserMessages.h"
#include "renderwindow/engine/ViewSettings.h"
#include "renderwindow/scene/Project.h"
#include "renderwindow/views/MainViewProject.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"
#include "renderwindow/views/ViewPanel.h"

#include <OpenEXR/ImfRgbaFile.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSlider>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{
// Gives each test a shown window with the central frame, a scene of cabinets and the photo
// renderer's single instance. The engine is declared first, so it is destroyed after the other
// members. The frame is a child of the window, but TearDown deletes it itself, to have it gone
// before the scene and the renderer.
class PhotoDialogs : public ::testing::Test
{
  protected:
    // The engine and the renderer must exist before the frame and its views are made. A failed
    // ASSERT here skips the test body, but TearDown still runs; it copes with a frame that is
    // still null.
    void SetUp() override
    {
        ASSERT_NE(m_engine.engine(), nullptr);
        ASSERT_NE(CPhotoRenderer::createInstance(), nullptr);
        installPhotoRendering();
        m_window.resize(1000, 700);
        m_frame = new MainViewProject(&m_window);
        m_frame->resize(m_window.size());
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
        m_scene = viewstest::makeCabinets();
        layout()->setRootObject(m_scene.get());
        QTest::qWait(60);
        // The settings are one object for the whole process. This small size keeps renders short;
        // tests that need a longer render raise it themselves.
        settings()->renderWidth = 320;
        settings()->renderHeight = 240;
    }

    void TearDown() override
    {
        photoviews::setSaveFileChooser({});
        delete m_frame;
        m_scene.reset();
        settings()->renderWidth = 1280;
        settings()->renderHeight = 1024;
        CPhotoRenderer::destroyInstance();
    }

    OgreViewLayout* layout() const { return m_frame->getOrgeForm()->getViewLayout(); }
    static ViewSettings* settings() { return ViewSettings::getInstance(); }

    // Waits for the signal, processing events; false on time-out.
    static bool waitFor(QSignalSpy& spy, int count = 1, int milliseconds = 60000)
    {
        QElapsedTimer clock;
        clock.start();
        // The spy counts all signals since it was made, so a second render on the same spy is
        // awaited with a count of 2. qWait runs the event loop, which lets queued signals of other
        // threads arrive.
        while (spy.count() < count && clock.elapsed() < milliseconds)
            QTest::qWait(20);
        return spy.count() >= count;
    }

    viewstest::ViewsEngine m_engine;
    QWidget m_window;
    MainViewProject* m_frame = nullptr;
    viewstest::ProjectTree m_scene;
};

// The threads of the process whose name is that (the render's threads carry QThread's).
int threadsNamed(const QString& name)
{
    // Linux lists each thread of the process as a directory under /proc/self/task, with its name
    // in the file comm, ended by a line break that trimmed() removes. A thread that ends between
    // the listing and the open is simply not counted.
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && QString::fromUtf8(comm.readAll()).trimmed() == name)
            ++count;
    }
    return count;
}

// Answers the save dialog with a file name and a filter.
void chooseFile(const QString& path, const QString& filter)
{
    // The callback runs after this function has returned, so it holds copies of the path and
    // filter. It stays installed until the next chooseFile or TearDown. The selected filter works
    // both ways: it comes in as the preselected one and goes out as the chosen one.
    photoviews::setSaveFileChooser(
        [path, filter](QWidget*, const QString&, const QString&, const QString& filters, QString* selected)
        {
            EXPECT_TRUE(filters.contains(filter)) << filters.toStdString();
            // The dialog starts at PNG.
            EXPECT_EQ(*selected, QStringLiteral("PNG (*.png)"));
            *selected = filter;
            return path;
        });
}
} // namespace

TEST(RenderViewTexts, RenderTimeAndSaveExtensions)
{
    // The argument is in milliseconds: 3725000 is 3725 s, that is 3600 + 2 * 60 + 5. Parts of a
    // second are dropped, so 7207999 ends in 7s. Leading units of zero are left out but keep their
    // blank, which is why 42s follows three blanks; zero minutes after hours are written.
    EXPECT_EQ(photoviews::renderTimeText(3725000), "Render time: 1h 2min 5s");
    EXPECT_EQ(photoviews::renderTimeText(7207999), "Render time: 2h 0min 7s");
    EXPECT_EQ(photoviews::renderTimeText(65000), "Render time:  1min 5s");
    EXPECT_EQ(photoviews::renderTimeText(42000), "Render time:   42s");
    const struct
    {
        const char* name;
        const char* filter;
        const char* saved;
    } cases[] = {{"shot", "PNG (*.png)", "shot.png"},
                 {"shot.PNG", "PNG (*.png)", "shot.PNG"},
                 {"plan", "BMP (*.bmp)", "plan.bmp"},
                 {"a.exr", "EXR (*.exr)", "a.exr"},
                 // A typed extension of an offered type decides the type, whatever the filter.
                 {"render.png", "BMP (*.bmp)", "render.png"},
                 {"render.JPG", "BMP (*.bmp)", "render.JPG"},
                 {"render.tif", "PNG (*.png)", "render.tif"},
                 {"render.v2", "PNG (*.png)", "render.v2.png"}};
    // The extension is compared without regard to case, and the typed spelling is kept. For
    // "render.v2" the ending is no offered type, so it counts as part of the name and .png is
    // added.
    for (const auto& c : cases)
        EXPECT_EQ(photoviews::withFilterExtension(c.name, c.filter), c.saved) << c.name;
    // A null name must stay null rather than become a file called ".png".
    EXPECT_TRUE(photoviews::withFilterExtension(QString(), "PNG (*.png)").isNull());
    EXPECT_EQ(photoviews::defaultImageFilter(), "PNG (*.png)");
    EXPECT_TRUE(photoviews::saveImageFilters().split(";;").contains(photoviews::defaultImageFilter()));
    EXPECT_TRUE(photoviews::saveImageFilters().endsWith("PNG (*.png);;EXR (*.exr)") ||
                photoviews::saveImageFilters().contains("PNG (*.png);;"));
    EXPECT_TRUE(photoviews::saveImageFilters().endsWith("EXR (*.exr)"));
}

TEST(RenderViewTexts, AdvancedSettingsRoundTripAndClamp)
{
    CAdvancedRenderSettingsDialog dialog(nullptr);
    // Goes through each hundredth because a float can lie just under its decimal value: 0.29f *
    // 100 is a little below 29 in double precision, and cutting it to an integer would give 28.
    for (int position = 0; position <= 100; ++position)
    {
        dialog.setAntialiasingThreshold(float(position / 100.0));
        ASSERT_FLOAT_EQ(dialog.antialiasingThreshold(), float(position / 100.0)) << position;
    }
    for (int position = 0; position <= 80; ++position)
    {
        dialog.setFilterSize(float(position / 10.0));
        ASSERT_FLOAT_EQ(dialog.filterSize(), float(position / 10.0)) << position;
    }
    dialog.setAntialiasingThreshold(0.29f);
    EXPECT_EQ(dialog.thresholdLabel()->text(), "0.29");
    // Values out of range: a threshold above 1 is held at 1, an unknown filter type falls back to
    // the first, and the sample count does not go below 1.
    dialog.setAntialiasingThreshold(2.0f);
    EXPECT_FLOAT_EQ(dialog.antialiasingThreshold(), 1.0f);
    dialog.setFilterType(7);
    EXPECT_EQ(dialog.filterType(), 0);
    dialog.setFilterType(2);
    EXPECT_EQ(dialog.filterType(), 2);
    dialog.setAntialiasingSamples(0);
    EXPECT_EQ(dialog.antialiasingSamples(), 1);
}

// Follows one render from click to finished picture, then uses that same picture for saving and
// printing, so the later parts depend on the render having ended. The button states are checked
// before, during and after it.
TEST_F(PhotoDialogs, DialogRendersWithProgressToDoneThenSavesEveryFormatAndPrints)
{
    CPhotoRender dialog(m_frame);
    dialog.show();
    EXPECT_FALSE(dialog.cancelButton()->isEnabled());
    EXPECT_FALSE(dialog.saveButton()->isEnabled());
    YafarayViewWidget* view = dialog.getViewWidget();
    // Made before the click, so that the end of even a very short render is caught.
    QSignalSpy finished(view, &YafarayViewWidget::renderFinished);
    dialog.fullLighting()->setChecked(true);
    EXPECT_FALSE(dialog.simplifiedLighting()->isChecked());
    dialog.qualitySlider()->setValue(25);
    QTest::mouseClick(dialog.renderButton(), Qt::LeftButton);
    // The slider counts in percent: 25 becomes a quality of 0.25. These checks come right after
    // the click, while the render is still under way.
    EXPECT_FLOAT_EQ(dialog.getQuality(), 0.25f);
    EXPECT_TRUE(dialog.cancelButton()->isEnabled());
    EXPECT_FALSE(dialog.renderButton()->isEnabled());
    ASSERT_TRUE(waitFor(finished));
    EXPECT_FALSE(view->getProgressBar()->isVisible());
    EXPECT_EQ(view->getProgressBar()->value(), view->getProgressBar()->maximum()) << "progress ends at done";
    EXPECT_TRUE(view->getStatusBar()->currentMessage().startsWith("Render time: "));
    EXPECT_TRUE(dialog.renderButton()->isEnabled());
    EXPECT_TRUE(dialog.saveButton()->isEnabled());
    EXPECT_TRUE(dialog.printButton()->isEnabled());
    EXPECT_FALSE(dialog.cancelButton()->isEnabled());
    const QImage picture = view->getRenderWidget()->getImage();
    ASSERT_EQ(picture.size(), QSize(settings()->renderWidth, settings()->renderHeight));
    // Counts the pixels that differ from the background grey, 204 in each channel. At 320 x 240
    // more than 76800 / 20 = 3840 of them must differ, so an empty picture fails.
    int drawn = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            drawn += picture.pixel(x, y) != qRgb(204, 204, 204) ? 1 : 0;
    EXPECT_GT(drawn, picture.width() * picture.height() / 20) << "the cabinets are in the picture";
    dialog.grab().save(QDir::temp().filePath("tw_photo_dialog.png"));
    std::cout << "screenshot: " << QDir::temp().filePath("tw_photo_dialog.png").toStdString() << std::endl;

    // Every offered format; EXR goes through the renderer.
    QTemporaryDir folder;
    const QStringList filters = photoviews::saveImageFilters().split(";;");
    for (const QString& filter : filters)
    {
        // "PNG (*.png)" gives the base name "shot_png". It has no extension, so saving has to add
        // the one of the chosen filter.
        const QString base = folder.filePath("shot_" + filter.left(filter.indexOf(' ')).toLower());
        chooseFile(base, filter);
        QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);
        const QString saved = photoviews::withFilterExtension(base, filter);
        ASSERT_TRUE(QFile::exists(saved)) << saved.toStdString();
        if (saved.endsWith(".exr"))
        {
            // Read with OpenEXR itself to get the size. The data window's max is the last pixel,
            // not one past it: a picture 320 wide ends at 319, hence the + 1.
            Imf::RgbaInputFile exr(saved.toLocal8Bit().constData());
            EXPECT_EQ(exr.dataWindow().max.x + 1, settings()->renderWidth);
            EXPECT_EQ(exr.dataWindow().max.y + 1, settings()->renderHeight);
        }
        else
            EXPECT_EQ(QImage(saved).size(), picture.size()) << saved.toStdString();
    }
    // EXR is the last filter in the list, so the view has just written an .exr file; the name it
    // reports must still not be that one.
    EXPECT_FALSE(view->getFileName().endsWith(".exr"));

    // Printing: the picture on a PDF page.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("print.pdf"));
    view->getRenderWidget()->printTo(printer);
    QFile pdf(folder.filePath("print.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // The first four bytes show that it is a PDF; the size is a rough sign that the page holds
    // more than an empty frame.
    EXPECT_TRUE(pdf.read(4) == "%PDF");
    EXPECT_GT(pdf.size(), 2000);
}

// The preview showed a large render at 1:1, so only a grey corner of it was seen.
TEST_F(PhotoDialogs, ThePreviewShowsTheWholePictureScaledToFit)
{
    CPhotoRender dialog(m_frame);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    YafarayViewWidget* view = dialog.getViewWidget();
    auto* area = view->findChild<QScrollArea*>(QStringLiteral("renderArea"));
    ASSERT_NE(area, nullptr);
    // The space the scroll area has when no scroll bars are shown, so a picture that fits in it
    // needs none.
    const QSize room = area->maximumViewportSize();
    // setup alone gives the widget its picture size; no render is started in this test.
    view->setup(CPhotoRenderer::getInstance()->getRenderer(), 1600, 1200, 0, 0, false);
    const QSize shown = view->getRenderWidget()->size();
    EXPECT_LE(shown.width(), room.width());
    EXPECT_LE(shown.height(), room.height());
    EXPECT_TRUE(shown.width() == room.width() || shown.height() == room.height()) << "as large as it fits";
    // 1600 x 1200 is 4:3. The tolerance allows for sides rounded to whole pixels.
    EXPECT_NEAR(double(shown.width()) / shown.height(), 4.0 / 3.0, 0.01);
    // A small picture is shown as it is.
    view->setup(CPhotoRenderer::getInstance()->getRenderer(), 200, 100, 0, 0, false);
    EXPECT_EQ(view->getRenderWidget()->size(), QSize(200, 100));
}

// An aborted render also sends renderFinished, keeps its partial picture and reports itself as not
// completed. The second, small render shows that the abort leaves nothing behind that would stop
// the next one.
TEST_F(PhotoDialogs, AbortEndsTheRenderEarlyAndRenderingAgainWorks)
{
    // A larger picture and nearly full quality make the render long enough to be caught in the
    // middle.
    settings()->renderWidth = 800;
    settings()->renderHeight = 600;
    CPhotoRender dialog(m_frame);
    dialog.show();
    YafarayViewWidget* view = dialog.getViewWidget();
    QSignalSpy finished(view, &YafarayViewWidget::renderFinished);
    dialog.fullLighting()->setChecked(true);
    dialog.qualitySlider()->setValue(99);
    QTest::mouseClick(dialog.renderButton(), Qt::LeftButton);
    // Mid-render: once the first tile is counted.
    const QProgressBar* progress = view->getProgressBar();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return progress->value() > progress->minimum(); }, 60000));
    ASSERT_TRUE(view->isRendering());
    QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(waitFor(finished));
    // Less than half of the progress range may be used up: with a range of 0 to 100, the value
    // must be under 50.
    EXPECT_LT(progress->value(), progress->minimum() + (progress->maximum() - progress->minimum()) / 2)
        << "the abort stops the render long before its end";
    EXPECT_TRUE(dialog.renderButton()->isEnabled());
    EXPECT_TRUE(dialog.saveButton()->isEnabled()) << "the partial picture can be saved";
    EXPECT_FALSE(CPhotoRenderer::getInstance()->getRenderer()->lastRenderCompleted());

    dialog.qualitySlider()->setValue(5);
    settings()->renderWidth = 200;
    settings()->renderHeight = 150;
    QTest::mouseClick(dialog.renderButton(), Qt::LeftButton);
    // The spy already holds the signal of the aborted render, so the second one is reached at a
    // count of 2.
    ASSERT_TRUE(waitFor(finished, 2));
    EXPECT_TRUE(CPhotoRenderer::getInstance()->getRenderer()->lastRenderCompleted());
}

TEST_F(PhotoDialogs, ClosingTheDialogDuringARenderStopsItCleanly)
{
    settings()->renderWidth = 800;
    settings()->renderHeight = 600;
    // On the heap, since the test has to destroy the dialog itself before it looks at the threads
    // and the queued events.
    auto* dialog = new CPhotoRender(m_frame);
    dialog->show();
    dialog->qualitySlider()->setValue(99);
    dialog->fullLighting()->setChecked(true);
    // Taken before the click: other threads may already carry this name, so the later checks
    // compare with this count and not with zero.
    const int idle = threadsNamed(QStringLiteral("QThread"));
    QTest::mouseClick(dialog->renderButton(), Qt::LeftButton);
    const QProgressBar* progress = dialog->getViewWidget()->getProgressBar();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return progress->value() > progress->minimum(); }, 60000));
    ASSERT_TRUE(dialog->getViewWidget()->isRendering());
    // Makes sure that the count rises during a render; without it the final comparison could pass
    // without having seen a render thread.
    ASSERT_GT(threadsNamed(QStringLiteral("QThread")), idle) << "the render's threads are seen";
    dialog->close();
    delete dialog;
    EXPECT_FALSE(CPhotoRenderer::getInstance()->getRenderer()->lastRenderCompleted())
        << "closing stops the render rather than waiting for its end";
    // Joined, not left running: the threads are gone as soon as the system has reaped them.
    QElapsedTimer reaping;
    reaping.start();
    // A joined thread can stay listed under /proc for a moment, so the count is polled for up to
    // 30 s. msleep does not run the event loop, which leaves queued events for the qWait below,
    // when the dialog is already gone.
    while (threadsNamed(QStringLiteral("QThread")) > idle && reaping.elapsed() < 30000)
        QThread::msleep(5);
    EXPECT_EQ(threadsNamed(QStringLiteral("QThread")), idle) << "no render thread outlives the dialog";
    QTest::qWait(50); // queued events of the render must not reach the deleted views
}

TEST_F(PhotoDialogs, StandAloneWindowRendersSavesZoomsAndClosesOnEscape)
{
    // Through the view's hand-off and the installed window maker; the window is closed once done.
    OgreView* perspective = layout()->getPerspectiveView(true);
    ASSERT_NE(perspective, nullptr);
    QTemporaryDir folder;
    bool checked = false;
    // startPhotoRender blocks until the window is closed, so the checks are queued beforehand and
    // run inside the window's own event loop. Capturing the locals by reference works because the
    // lambda runs before this function goes on.
    QTimer::singleShot(0,
                       [&]()
                       {
                           auto* window = qobject_cast<YafarayView*>(QApplication::activeModalWidget());
                           ASSERT_NE(window, nullptr);
                           EXPECT_FALSE(window->getRenderButton()->isEnabled());
                           EXPECT_TRUE(window->getCancelButton()->isEnabled());
                           QElapsedTimer clock;
                           clock.start();
                           // qWait runs a nested event loop inside the timer's call, so the
                           // render's signals still reach the window. The short wait after the
                           // loop lets the last queued ones through before the buttons are
                           // checked.
                           while (window->isRendering() && clock.elapsed() < 60000)
                               QTest::qWait(20);
                           QTest::qWait(50);
                           EXPECT_TRUE(window->getRenderButton()->isEnabled());
                           EXPECT_TRUE(window->getStatusBar()->currentMessage().startsWith("Render time: "));
                           window->grab().save(QDir::temp().filePath("tw_photo_window.png"));
                           for (const char* filter : {"PNG (*.png)", "EXR (*.exr)"})
                           {
                               const QString base = folder.filePath("window");
                               // Both formats use the same base name; the extension added for the
                               // filter keeps window.png and window.exr apart.
                               chooseFile(base, filter);
                               window->slotSaveAs();
                               EXPECT_TRUE(QFile::exists(photoviews::withFilterExtension(base, filter)))
                                   << filter;
                           }
                           // Each step multiplies the zoom by 1.25. After seven steps it is 4.77,
                           // still under 5, so the eighth is taken and gives 5.96; the ninth
                           // changes nothing.
                           for (int i = 0; i < 9; ++i)
                               window->zoomIn();
                           EXPECT_NEAR(window->getZoom(), std::pow(1.25f, 8.0f), 1e-3f)
                               << "stops once past 5";
                           // Render again and leave with Escape: the render stops and the window closes.
                           window->slotRender();
                           // There is no waiting between the key and the checks: by the time the
                           // key has been handled, the render must have stopped and the window
                           // must be hidden.
                           QTest::keyClick(window, Qt::Key_Escape);
                           EXPECT_FALSE(window->isRendering());
                           EXPECT_FALSE(window->isVisible());
                           checked = true;
                       });
    // Passed by address, so both values have to live as long as the window; they do, as the call
    // returns after it has closed.
    float quality = 0.1f;
    const bool simplified = false;
    perspective->startPhotoRender(nullptr, &quality, &simplified, true);
    // An ASSERT in the lambda leaves just the lambda, and a lambda that never ran would report
    // nothing. The flag proves that its last line was reached.
    EXPECT_TRUE(checked);
}

TEST_F(PhotoDialogs, MissingPerspectiveViewAsksForTheRenderSource)
{
    // Brings about the missing source: a single view is left and turned to the front, and the
    // ASSERT confirms that no perspective view is found any more.
    layout()->arrangeViews(1);
    OgreView* only = layout()->findViewByType(View::Perspective, true, true);
    ASSERT_NE(only, nullptr);
    only->setViewType(View::Front, true);
    ASSERT_EQ(layout()->getPerspectiveView(false), nullptr);

    CPhotoRender dialog(m_frame);
    QSignalSpy viewIndex(&dialog, &CPhotoRender::setComboBoxViewIndex);
    platform::MessageRequest asked;
    // Answers the question in place of a message box while this object lives, and keeps the
    // request for the checks. No is the button labelled "Open Perspective".
    platform::ScopedMessagePresenter answer(
        [&](const platform::MessageRequest& request)
        {
            asked = request;
            return platform::No;
        });
    dialog.doPhotoRender();
    EXPECT_EQ(asked.title, "Missing render source");
    EXPECT_EQ(asked.yesText, "Use Default");
    EXPECT_EQ(asked.noText, "Open Perspective");
    ASSERT_EQ(viewIndex.count(), 1);
    // The first argument of the first signal: the dialog asks for view index 0 to be selected.
    EXPECT_EQ(viewIndex.at(0).at(0).toInt(), 0);
    // Finding the same object shows that the existing view was switched and no new one was added.
    // With this answer no render is started yet.
    EXPECT_EQ(layout()->findViewByType(View::Perspective, false, true), only)
        << "the view became perspective";
    EXPECT_FALSE(dialog.getViewWidget()->isRendering());
}

// The other answer to the same question: Yes is the button "Use Default". The render runs to its
// end although the layout has a front view alone.
TEST_F(PhotoDialogs, UseDefaultRendersAFrontViewAsAPerspectiveShot)
{
    layout()->arrangeViews(1);
    OgreView* only = layout()->findViewByType(View::Perspective, true, true);
    ASSERT_NE(only, nullptr);
    only->setViewType(View::Front, true);
    QTest::qWait(60);
    CPhotoRender dialog(m_frame);
    QSignalSpy finished(dialog.getViewWidget(), &YafarayViewWidget::renderFinished);
    platform::ScopedMessagePresenter answer([](const platform::MessageRequest&) { return platform::Yes; });
    dialog.doPhotoRender();
    ASSERT_TRUE(waitFor(finished));
    EXPECT_TRUE(CPhotoRenderer::getInstance()->getRenderer()->lastRenderCompleted());
    const QImage picture = dialog.getViewWidget()->getRenderWidget()->getImage();
    // The same measure as in the first dialog test: more than a twentieth of the pixels must
    // differ from the background grey, so a camera that misses the cabinets fails.
    int drawn = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            drawn += picture.pixel(x, y) != qRgb(204, 204, 204) ? 1 : 0;
    EXPECT_GT(drawn, picture.width() * picture.height() / 20) << "the cabinets seen from the front";
    picture.save(QDir::temp().filePath("tw_photo_front_default.png"));
    // Unlike the answer "Open Perspective", this one must leave the type of the view in the layout
    // alone.
    EXPECT_EQ(only->getViewType(), View::Front) << "the view keeps its kind";
}
