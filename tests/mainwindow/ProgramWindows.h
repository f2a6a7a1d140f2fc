// For tests of the whole main window under a display: the program's start-up as main makes it, and
// the windows other than the main window that a menu entry brings up.
#pragma once

#include "CPhotoRenderer.h"
#include "appcore/CCommandDB.h"
#include "appcore/IDatabase.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/IController.h"
#include "dataaccess/CStatementCache.h"
#include "help/HelpViewer.h"
#include "model/CBoard.h"
#include "model/IModel.h"
#include "program/ProgramSeams.h"

#include "UrlSink.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace programtest
{
// The engine with OpenGL views, the photo renderer and everything the composition root installs, real
// message boxes among them; the URLs the program asks the desktop to open go to the receiver's slot
// instead.
inline void installProgram(QObject* urlReceiver, const char* urlSlot)
{
    CPhotoRenderer::createInstance();
    installProgramSeams();
    setHelpFilePath(QStringLiteral(TW_HELP_FILE));
    for (const char* scheme : {"mailto", "http", "https"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), urlReceiver, urlSlot);
}

inline void uninstallProgram()
{
    for (const char* scheme : {"mailto", "http", "https"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    closeHelpViewer();
    CPhotoRenderer::destroyInstance();
    // The program's connection and its prepared statements go before the process ends, as at exit.
    CStatementCache::releaseAll();
    if (IDatabase* database = currentDatabase())
        database->close();
}

// The program's start-up once per test program, as main makes it, with its URLs kept in the sink.
class ProgramEnvironment : public ::testing::Environment
{
  public:
    void SetUp() override
    {
        urls() = new UrlSink;
        installProgram(urls(), "open");
    }
    void TearDown() override
    {
        uninstallProgram();
        delete urls();
        urls() = nullptr;
    }
    static UrlSink*& urls()
    {
        static UrlSink* sink = nullptr;
        return sink;
    }
};

// The entry (not a submenu) of the menu or its submenus with the text.
inline QAction* findMenuEntry(const QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions())
    {
        if (action->text() == text && !action->menu())
            return action;
        if (action->menu())
            if (QAction* inner = findMenuEntry(*action->menu(), text))
                return inner;
    }
    return nullptr;
}

// The window an entry brought up: the active modal one, else a shown dialog, window or tool window
// other than the main window, its floating docks and its menus.
inline QWidget* foreignWindow(const QWidget* mainWindow)
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        if (widget == mainWindow || !widget->isVisible() || qobject_cast<QDockWidget*>(widget) ||
            qobject_cast<QMenu*>(widget))
            continue;
        const Qt::WindowType type = widget->windowType();
        if (type == Qt::Dialog || type == Qt::Window || type == Qt::Sheet || type == Qt::Tool)
            return widget;
    }
    return nullptr;
}

// Runs the event loop until no foreign window is up, nothing is pending and none came for quietMs.
inline bool waitUntilQuiet(const QWidget* mainWindow, const std::function<bool()>& pending, int quietMs,
                           int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer quiet;
    quiet.start();
    while (clock.elapsed() < timeoutMs)
    {
        QTest::qWait(20);
        if (foreignWindow(mainWindow) || (pending && pending()))
            quiet.restart();
        else if (quiet.elapsed() > quietMs)
            return true;
    }
    return false;
}

// Makes the element current and moves to the level as the level selector would; false when the
// controller refused.
inline bool goTo(const IEntity& element, EditingLevel level)
{
    ItemIdentifier identifier;
    element.makeIdentifier(&identifier);
    getController()->getModel()->setCurrentItem(identifier);
    return getController()->executeCommand(createChangeLevelCommand(level), nullptr);
}

// A board's first edge (or first surface) made current at its details level.
inline bool goToBoardDetails(CBoard& board, bool edge)
{
    if (!goTo(board, EditingLevel::Assembly) || !goTo(board, EditingLevel::BoardInAssembly))
        return false;
    int surfaceKey = -1;
    board.CSurfaceMixinCollection::getAt(0, &surfaceKey);
    board.CEdgeMixinCollection::setCurrentId(edge ? board.CEdgeMixinCollection::getKeyAt(0) : -1);
    board.CSurfaceMixinCollection::setCurrentId(edge ? -1 : surfaceKey);
    getController()->notifyModelChanged(eElementChangeSource::ecsCurrentLevel, nullptr);
    return true;
}
} // namespace programtest
