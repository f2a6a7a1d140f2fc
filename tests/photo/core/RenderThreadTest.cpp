// The render thread's pieces: the pixel sink's conversion and events, the progress events, and a
// whole render on the worker thread into a sink whose image the receiving side reads meanwhile.
#include "GuiUpdateEvent.h"
#include "ProgressUpdateEvent.h"
#include "QtOutput.h"
#include "QtProgress.h"
#include "RenderImageTarget.h"
#include "TestScenes.h"
#include "Worker.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace phototest;

namespace
{
// Stands in for the label: records the events and copies the image under the sink's lock, as
// the display does.
class RecordingTarget : public QObject, public RenderImageTarget
{
  public:
    QObject* updateReceiver() override { return this; }
    QPoint imageOrigin() const override { return origin; }
    QImage& alphaImage() override { return alpha; }
    std::mutex& imageLock() override { return lock; }
    void prepareForImage(const QSize& size) override { preparedSize = size; }
    void clearImage() override { copy = QImage(); }

    bool event(QEvent* e) override
    {
        if (e->type() == GuiUpdateEvent::EventType)
        {
            auto* update = static_cast<GuiUpdateEvent*>(e);
            std::lock_guard<std::mutex> locker(lock);
            if (update->fullUpdate)
            {
                copy = update->image->copy();
                ++fullUpdates;
            }
            else
            {
                areas.push_back(update->rect);
                if (!copy.isNull() && !update->rect.isEmpty())
                    copy = update->image->copy(); // reading while the render threads write
            }
            return true;
        }
        if (e->type() == ProgressUpdateEvent::EventType)
        {
            auto* p = static_cast<ProgressUpdateEvent*>(e);
            progress.push_back({p->value, p->minimum, p->maximum});
            return true;
        }
        return QObject::event(e);
    }

    QPoint origin;
    QImage alpha;
    std::mutex lock;
    QSize preparedSize;
    QImage copy;
    int fullUpdates = 0;
    std::vector<QRect> areas;
    std::vector<std::array<int, 3>> progress;
};
} // namespace

TEST(RenderThreadTest, SinkConvertsColoursWithoutGammaAndClampsAlpha)
{
    RecordingTarget target;
    QtOutput output(&target);
    output.setupImage(QSize(4, 1));
    EXPECT_EQ(target.preparedSize, QSize(4, 1));
    EXPECT_EQ(output.getImage().pixel(0, 0), 0u) << "starts transparent black";
    struct Case
    {
        float c[4];
        int channels;
        QRgb rgb;
        int alpha;
    };
    const Case cases[] = {
        {{1.0f, 0.999f, 0.5f, 0.0f}, 3, qRgb(255, 254, 127), 255},
        {{-0.2f, 2.0f, 0.0f, 1.5f}, 4, qRgb(0, 255, 0), 255},
        {{0.2f, 0.2f, 0.2f, -0.5f}, 4, qRgb(51, 51, 51), 0},
        {{0.0f, 0.0f, 1.0f, 0.5f}, 4, qRgb(0, 0, 255), 127},
    };
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_TRUE(output.putPixel(i, 0, cases[i].c, cases[i].channels));
        EXPECT_EQ(output.getImage().pixel(i, 0), cases[i].rgb) << i;
        EXPECT_EQ(target.alpha.constScanLine(0)[i], cases[i].alpha) << i;
    }
}

TEST(RenderThreadTest, SinkPostsAreaAndFullUpdatesShiftedByTheOrigin)
{
    RecordingTarget target;
    target.origin = QPoint(10, 20);
    QtOutput output(&target);
    output.setupImage(QSize(64, 64));
    const float white[3] = {1, 1, 1};
    output.putPixel(1, 2, white, 3);
    EXPECT_EQ(output.getImage().pixel(11, 22), qRgb(255, 255, 255));
    output.flushArea(0, 0, 8, 4);
    output.flushArea(5, 5, 5, 9);
    QCoreApplication::sendPostedEvents(&target);
    EXPECT_EQ(target.fullUpdates, 1) << "setting up the image is a full update";
    ASSERT_EQ(target.areas.size(), 2u);
    EXPECT_EQ(target.areas[0], QRect(10, 20, 8, 4));
    EXPECT_TRUE(target.areas[1].isEmpty());
    output.clearImage();
    EXPECT_TRUE(output.getImage().isNull());
}

TEST(RenderThreadTest, ProgressEventsSetTheRangeThenOnlyTheValue)
{
    RecordingTarget target;
    QtProgress progress(&target, 80);
    progress.init(10);
    progress.update(3);
    progress.update(2);
    progress.done();
    QCoreApplication::sendPostedEvents(&target);
    const std::vector<std::array<int, 3>> expected{{0, 0, 10}, {3, -1, -1}, {5, -1, -1}, {10, -1, -1}};
    EXPECT_EQ(target.progress, expected);
}

TEST(RenderThreadTest, WorkerRendersIntoTheSinkWhileTheDisplayReadsAndCanBeAborted)
{
    const int w = 128, h = 96;
    yafaray::yafrayInterface_t r;
    setupStage(r, {0, 6, 6}, {0, 0, 0}, true, w, h);
    addFloor(r);
    addBox(r, {-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}, diffuse(r, "box", 0.2f, 0.8f, 0.2f));
    setRenderParameters(r, w, h, 2, 2);
    RecordingTarget target;
    QtOutput output(&target);
    output.setupImage(QSize(w, h));
    {
        Worker worker(&r, &target, &output);
        bool finished = false;
        QObject::connect(
            &worker, &QThread::finished, &target, [&]() { finished = true; }, Qt::QueuedConnection);
        worker.start();
        QElapsedTimer clock;
        clock.start();
        while (!finished && clock.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        ASSERT_TRUE(finished);
    }
    QCoreApplication::sendPostedEvents(&target);
    ASSERT_FALSE(target.progress.empty());
    EXPECT_EQ(target.progress.front()[1], 0);
    EXPECT_EQ(target.progress.back()[0], target.progress.front()[2]) << "progress ends at its total";
    EXPECT_EQ(target.copy.size(), QSize(w, h));
    EXPECT_EQ(target.copy, output.getImage()) << "the last full update shows the finished picture";
    const QRgb box = target.copy.pixel(w / 2, h / 2 - 8);
    EXPECT_GT(qGreen(box), qRed(box) + 40);

    // Abort mid-render from the display's side, then wait for the thread like a closing view.
    setupStage(r, {0, 6, 6}, {0, 0, 0}, true, 640, 480);
    addFloor(r);
    setRenderParameters(r, 640, 480, 64, 3);
    output.setupImage(QSize(640, 480));
    target.progress.clear();
    Worker worker(&r, &target, &output);
    worker.start();
    // Mid-render: once the first tile is counted (in work, not in time).
    while (target.progress.size() < 2 && !worker.isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    r.abort();
    worker.wait();
    QCoreApplication::sendPostedEvents(&target);
    ASSERT_GE(target.progress.size(), 2u);
    const int total = target.progress.front()[2];
    EXPECT_EQ(total, 20 * 15 * 3);
    EXPECT_LT(target.progress.back()[0], total / 3) << "the first pass does not run to its end";
    EXPECT_FALSE(r.lastRenderCompleted());
}
