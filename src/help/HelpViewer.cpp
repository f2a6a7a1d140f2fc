// The viewer singleton and the shared help-event reaction.
#include "help/HelpViewer.h"

#include "appcore/CApplicationSettings.h"
#include "help/QtHelpWidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QPointer>
#include <QWhatsThis>

namespace
{
QPointer<QtHelpWidget>& viewer()
{
    static QPointer<QtHelpWidget> instance;
    return instance;
}

QString& configuredPath()
{
    static QString path;
    return path;
}
} // namespace

QString helpFilePath()
{
    if (!configuredPath().isEmpty())
        return configuredPath();
    return QDir(getProgramFolder()).filePath(QStringLiteral("Help/TW3D.chm"));
}

void setHelpFilePath(const QString& path)
{
    configuredPath() = path;
}

QtHelpWidget* openHelpViewer()
{
    if (!viewer())
    {
        viewer() = new QtHelpWidget(helpFilePath());
        // The extracted pages go with the viewer when the program quits.
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, viewer(),
                         [] { closeHelpViewer(); });
    }
    return viewer();
}

void showHelpViewer()
{
    if (viewer())
        viewer()->open();
}

void showHelpPage(const QString& page)
{
    openHelpViewer()->showTopic(page);
    showHelpViewer();
}

bool handleHelpEvent(QEvent* event, const QString& page)
{
    if (!event)
        return false;
    if (event->type() == QEvent::EnterWhatsThisMode)
    {
        QWhatsThis::leaveWhatsThisMode();
        showHelpPage(page);
        return true;
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1)
        showHelpPage(page);
    return false;
}

void closeHelpViewer()
{
    delete viewer().data();
    viewer() = nullptr;
}
