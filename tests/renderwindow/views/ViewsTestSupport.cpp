// Engine, scene and pictures for the view tests.
#include "ViewsTestSupport.h"

#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"

#include <OGRE/OgreRenderWindow.h>

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QSettings>

namespace viewstest
{
ViewsEngine::ViewsEngine(bool headless)
{
    OgreEngine::Options options = enginetest::testOptions(m_folder.path(), m_messages);
    options.headless = headless;
    // The engine options switch Qt's test paths on, which share one settings folder in the home
    // folder: the views' stored options go into this process's own folder instead.
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!config.isEmpty())
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config);
    m_engine = OgreEngine::create(options);
}

ViewsEngine::~ViewsEngine()
{
    OgreEngine::destroy();
}

QImage viewPicture(OgreView* view)
{
    Ogre::RenderWindow* window = view->getRenderWindow();
    if (!window)
        return QImage();
    window->update(true);
    const QString path = QDir::temp().absoluteFilePath(QStringLiteral("tw_view_picture.png"));
    window->writeContentsToFile(path.toStdString());
    QImage image(path);
    QFile::remove(path);
    return image;
}

double drawnShare(const QImage& image)
{
    if (image.isNull())
        return 0.0;
    const QColor background = QColor::fromRgbF(0.8f, 0.8f, 1.0f);
    long drawn = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
        {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
                    std::abs(c.blue() - background.blue()) >
                12)
                ++drawn;
        }
    return double(drawn) / double(image.width() * image.height());
}

QImage layoutPicture(OgreViewLayout* layout)
{
    QWidget* top = layout->window();
    QImage canvas(top->size(), QImage::Format_RGB32);
    canvas.fill(QColor(240, 240, 240));
    QPainter painter(&canvas);
    for (int number = 1; number <= OgreViewLayout::ViewNumberCount; ++number)
    {
        OgreView* view = layout->getView(number);
        if (!view || !view->isActive() || !view->isVisible())
            continue;
        painter.drawImage(view->mapTo(top, QPoint(0, 0)), viewPicture(view));
    }
    return canvas;
}

bool saveShot(const QImage& image, const QString& name)
{
    const QString folder = QStringLiteral("/tmp/views-shots");
    QDir().mkpath(folder);
    return image.save(QDir(folder).absoluteFilePath(name));
}
} // namespace viewstest
