// Entry point of the desktop program TW_V21.
#include "CPhotoRenderer.h"
#include "app/SingleApplication.h"
#include "appcore/CApplicationSettings.h"
#include "appcore/CCommandDB.h"
#include "appcore/DatabaseFunctions.h"
#include "appcore/Log.h"
#include "appcore/PrivateFiles.h"
#include "appcore/WorkFiles.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CStatementCache.h"
#include "dataaccess/SchemaScript.h"
#include "mainframe/CMainWindow.h"
#include "mainwindow/updater/AutoUpdater.h"
#include "model/CEntityFactory.h"
#include "platform/CrashReporter.h"
#include "platform/UserMessages.h"
#include "program/ProgramSeams.h"
#include "renderwindow/engine/OgreEngine.h"
#include "storage/CBackupManager.h"
#include "storage/OldInstallationBackups.h"
#include "storage/StartupDatabase.h"

#include <QScreen>
#include <QStatusBar>
#include <QTimer>

int main(int argc, char* argv[])
{
    const QString key = QStringLiteral("Vjlktkxu lcqpfi fhcefd vnf");

    {
        SingleApplication app(argc, argv, SingleApplication::userKey(key));

        // A later start hands its message to the running instance and leaves that instance's
        // log alone: the single-instance question is settled before the log is touched.
        if (app.isRunning())
        {
            app.sendMessage(QStringLiteral(
                "There has been an attempt to start a new\r\ninstance of the Tarnwick 3D Pro application."));
            return 0;
        }

        // The data and configuration folders, and what earlier runs left in them, are the user's alone.
        privatefiles::restrictUserFolders();
        installMessageHandler();
        logVersionBanner();
        if (app.tookOverStaleSegment())
            qWarning() << "The single-instance segment of an ended instance was taken over.";

        installProgramSeams();

        // What runs that were killed left behind: work folders, part files, unfinished backup copies.
        workfiles::removeLeftovers();
        CBackupManager(getDatabaseFilePath()).removeUnfinishedCopies();

        ensureDataFolderAndDatabase();
        IDatabase* db = currentDatabase();
        if (!db)
        {
            platform::warning(nullptr, QStringLiteral("Database not found"),
                              QStringLiteral("Cannot start Tarnwick 3D because database was not found.\r\n"
                                             "Please, repair Tarnwick 3D Pro by re-installing it."));
            return 0;
        }
        // A database the program cannot read is never worked on: it is replaced with the user's
        // consent, or the program ends here.
        const storage::StartupDatabase checked = storage::checkDatabaseAtStartup();
        if (checked == storage::StartupDatabase::Quit)
            return 0;

        QCoreApplication::setOrganizationName(QStringLiteral("Tarnwick Inc."));
        QCoreApplication::setOrganizationDomain(getOrganisationDomain());
        QCoreApplication::setApplicationName(QStringLiteral("Tarnwick 3D Pro"));

        // The 3D engine; when it cannot start it has already told the user why.
        if (!OgreEngine::create())
        {
            OgreEngine::destroy();
            return 0;
        }
        BT_InstallSehFilter();
        // The photo renderer, which the views hand their scenes to.
        CPhotoRenderer::createInstance();

        // The data-access library keeps both for the whole run; neither is freed here.
        CDatabaseServiceManager::init(db, new CEntityFactory());
        // A database of an earlier version gets the tables and columns added since, before anything
        // reads it.
        if (db->open())
        {
            if (!schema::addMissingColumns(db))
                qWarning() << "The database could not be brought up to this version's schema.";
            CStatementCache::release(db);
            db->close();
        }

        // A failed stamp has shown its box; start-up goes on. The stamp of a newer version, which the
        // user chose to go on with, stays.
        if (getSchemaVersion(db, true) <= getBuildNumber().toInt())
            setSchemaVersion(db, true);

        // Offers the backups of an earlier installation, then takes a dated backup; a database just
        // put in place is a backup or the default database already.
        offerOldBackupsAtStartup(db, checked != storage::StartupDatabase::Replaced);

        {
            CMainWindow window;
            // Later starts of the program reach the user through the main window.
            QObject::connect(&app, &SingleApplication::messageAvailable, &window,
                             &CMainWindow::onReceiveApplicationMessage);
            AutoUpdater updater(getUserDataFolder());
            // The check the user did not ask for says what failed in the status bar, not in a box.
            QObject::connect(&updater, &AutoUpdater::checkFailed, &window,
                             [&window](const QString& message) { window.statusBar()->showMessage(message); });
            if (AutoUpdater::isAutoUpdateEnabled())
                updater.checkForUpdates();
            QObject::connect(&updater, &AutoUpdater::updateDownloadProgress, &window,
                             &CMainWindow::onAutoUpdateProgress);
            QObject::connect(&updater, &AutoUpdater::installerDownloadEnded, &window,
                             &CMainWindow::onInstallerDownloadEnded);
            // Without a window manager to maximise it the window still covers the screen.
            if (QScreen* screen = QGuiApplication::primaryScreen())
                window.setGeometry(screen->availableGeometry());
            window.showMaximized();
            if (!AutoUpdater::isAutoUpdateEnabled())
                window.statusBar()->showMessage(
                    QStringLiteral("Warning: Auto - Update functionality is currently OFF, you can turn it "
                                   "back ON from the setup menu"));
            // The set-up wizard (when its option is on) and the project manager, once the loop runs.
            QTimer::singleShot(0, &window,
                               [&window]
                               {
                                   if (CApplicationSettings::showWizardAtStartup())
                                       window.onSetConfiguration(true);
                                   window.onOpenCreateProject();
                               });
            app.exec();
            CPhotoRenderer::destroyInstance();
        }
        OgreEngine::destroy();
    }
    return 0;
}
