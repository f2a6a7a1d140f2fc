#include "program/ProgramSeams.h"

#include "PhotoRendering.h"
#include "commands/IController.h"
#include "dialogs/assemblytools/AssemblyToolsHooks.h"
#include "dialogs/boarddetails/CBoardDetailDialogs.h"
#include "dialogs/projects/SaveChangesPrompt.h"
#include "forms/PanelHooks.h"
#include "mainwindow/updater/UpgradeLaunch.h"
#include "program/EngineHooks.h"
#include "projectexchange/ProjectExchange.h"
#include "renderwindow/designpanel/OrgeForm.h"
#include "renderwindow/scene/Object.h"
#include "renderwindow/scene/SceneHooks.h"
#include "renderwindow/scene/SceneRegistry.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"
#include "renderwindow/views/ViewOverlays.h"
#include "reporting/ui/ReportCommands.h"
#include "spreadsheets/SpreadsheetSetup.h"

#include "dataaccess/FaceIdentifier.h"
#include "dialogs/materials/CSelectStandardDialog.h"
#include "mainframe/CMainWindow.h"
#include "photo/SaveFileChooser.h"
#include "platform/TerminationHandler.h"
#include "platformwidgets/SpinBoxWheelGuard.h"
#include "platformwidgets/WidgetBusyPresenter.h"
#include "platformwidgets/WidgetMessagePresenter.h"
#include "reporting/ui/ReportDialogs.h"
#include "storagewidgets/CWidgetStorageDialogs.h"

#include <QCoreApplication>

namespace
{
// The element panels' calls into the views and the scene.
void installPanelViewHooks()
{
    // Make Standard's preview picture: the element's scene object rendered alone by the perspective view.
    panelhooks::installPreview(
        [](const ItemIdentifier& identifier) -> std::unique_ptr<QPixmap>
        {
            Object* object = SceneRegistry::getInstance().findObject(identifier);
            OgreViewLayout* layout = OgreViewLayout::getInstance();
            OgreView* view = layout ? layout->getPerspectiveView(true) : nullptr;
            if (!object || !view)
                return nullptr;
            auto picture = std::make_unique<QPixmap>();
            view->captureObjectImage(picture.get(), object);
            return picture;
        });
    // A picked surface's key: the face key of the surface the scene registry records for it.
    panelhooks::installSurfaceKey(
        [](ISceneObject* object, int index)
        {
            FaceIdentifier face;
            if (!SceneRegistry::getInstance().findFaceIdentifier(dynamic_cast<Object*>(object), index,
                                                                 ItemKind::Surface, face) ||
                face.path.empty())
                return -1;
            return face.path.back();
        });
}
} // namespace

void installProgramSeams()
{
    // Message boxes, the busy cursor and progress window, the storage code's list boxes and progress.
    platform::installWidgetMessagePresenter();
    platform::installWidgetBusyPresenter();
    storage::installWidgetStorageDialogs();
    // Spin boxes take the wheel only with the focus; a signal to end quits the event loop.
    platform::installSpinBoxWheelGuard();
    platform::installTerminationHandler(QCoreApplication::instance());
    // The controller, made here, and the model's hooks to it.
    installControllerHooks();
    // The model, the commands and the board shape reach the engine and the scene.
    installEngineHooks();
    installSceneHooks();
    // The overlay element classes, the views' title overlays and the drawings' preview pictures.
    installViewOverlays();
    // The central frame's view panel is the design panel, which keeps the scene in step with the model.
    OrgeForm::install();
    OrgeForm::setPrintDimensioningHook(&reporting::printDimensioningView);
    spreadsheets::installSpreadsheetHooks();
    // Clone and space, and the shrink and stretch tool of the assembly panel.
    installAssemblyToolsHooks();
    // The board detail dialogs behind the board panels' buttons and the main window's entries.
    boarddetails::install();
    installPanelViewHooks();
    // The input and colour boxes of the panels, the standard items and Save As; the save-file dialogs
    // of the photos and the reports, and the reports' print and preview dialogs.
    panelhooks::installTextPrompt(&panelhooks::defaultTextPrompt);
    panelhooks::installColourPrompt(&panelhooks::defaultColourPrompt);
    CSelectStandardDialog::setNamePrompt(&CSelectStandardDialog::askNameInBox);
    CMainWindow::setSaveAsPrompt(&CMainWindow::saveAsDialog);
    photoviews::setSaveFileChooser(&photoviews::saveFileDialog);
    reporting::reportDialogs().install(&reporting::toolkitReportDialogs);
    // The views' hand-over of their scene to the photo renderer (while it exists).
    installPhotoRendering();
    storage::installImportHooks();
    // "Close and upgrade now" asks to save the open project first.
    upgradelaunch::installCloseConfirmation(&mayCloseForUpgrade);
    // Closing the project from a dialog asks to save it first; the main window installs its own close.
    installCloseProjectHandler(&closeProjectAfterPrompt);
}
