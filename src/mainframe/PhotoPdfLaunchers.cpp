#include "mainframe/PhotoPdfLaunchers.h"

#include "CPhotoRender.h"
#include "SaveFileChooser.h"
#include "appcore/CApplicationSettings.h"
#include "commands/IController.h"
#include "mainwindow/ShowBoardsDialog.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CHardware.h"
#include "model/CProject.h"
#include "model/CTexture.h"
#include "model/IModel.h"
#include "platform/UserMessages.h"
#include "renderwindow/scene/SceneRegistry.h"
#include "renderwindow/views/MainViewProject.h"
#include "renderwindow/views/OgreView.h"
#include "renderwindow/views/OgreViewLayout.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <map>

namespace launchers
{
namespace
{
constexpr int ConverterTimeout = 150000;

QString tr(const char* text)
{
    return QCoreApplication::translate("TW_V21", text);
}

// False when hidden boards were listed and the user cancelled.
bool offerHiddenBoards(MainViewProject* frame)
{
    ShowBoardsDialog dialog(frame);
    return dialog.isEmpty() || dialog.exec() != 0;
}

void addObject(std::map<int, std::string>& objects, const IEntity& item, const std::string& name)
{
    ItemIdentifier id;
    if (!item.makeIdentifier(&id))
        return;
    objects.emplace(SceneRegistry::getInstance().findObjectId(id), name);
}

template <class TContainer> void addBoards(std::map<int, std::string>& objects, const TContainer& container)
{
    const CBoardMixinCollection& boards = container;
    for (int i = 0; i < boards.getCount(); ++i)
        if (const CBoard* board = boards.getAt(i, nullptr))
            addObject(objects, *board, board->getName());
}

template <class TContainer> void addHardware(std::map<int, std::string>& objects, const TContainer& container)
{
    const CHardwareMixinCollection& hardware = container;
    for (int i = 0; i < hardware.getCount(); ++i)
        if (const CHardware* item = hardware.getAt(i, nullptr))
        {
            addObject(objects, *item, item->getName());
            addBoards(objects, *item);
        }
}

// Scene object id to name, for the assemblies, doors, drawers, hardware and boards of the project.
std::map<int, std::string> objectNames(const CProject& project)
{
    std::map<int, std::string> objects;
    for (int a = 0; a < project.CAssemblyMixinCollection::getCount(); ++a)
    {
        const CAssembly* assembly = project.CAssemblyMixinCollection::getAt(a, nullptr);
        if (!assembly)
            continue;
        addObject(objects, *assembly, assembly->getName());
        addBoards(objects, *assembly);
        addHardware(objects, *assembly);
        for (int d = 0; d < assembly->CDoorMixinCollection::getCount(); ++d)
            if (const CDoor* door = assembly->CDoorMixinCollection::getAt(d, nullptr))
            {
                addObject(objects, *door, door->getName());
                addBoards(objects, *door);
                addHardware(objects, *door);
            }
        for (int d = 0; d < assembly->CDrawerMixinCollection::getCount(); ++d)
            if (const CDrawer* drawer = assembly->CDrawerMixinCollection::getAt(d, nullptr))
            {
                addObject(objects, *drawer, drawer->getName());
                addBoards(objects, *drawer);
                addHardware(objects, *drawer);
            }
    }
    return objects;
}

// Texture database id to its image file; the converter reads names with blanks unquoted.
std::map<std::string, std::string> textureFiles(IModel& model)
{
    std::map<std::string, std::string> files;
    EntityCollection<ITexture>& textures = model.getTextures();
    for (int i = 0; i < textures.getCount(); ++i)
        if (ITexture* texture = textures.getAt(i, nullptr))
            files[std::to_string(texture->getDatabaseId())] =
                joinPath(getTexturesFolder(), QString::fromStdString(texture->getFileName())).toStdString();
    return files;
}

QString& rememberedFolder()
{
    static QString folder;
    return folder;
}

QString& converterOverride()
{
    static QString path;
    return path;
}
} // namespace

QString converterPath()
{
    if (!converterOverride().isEmpty())
        return converterOverride();
    return QDir(QCoreApplication::applicationDirPath()).filePath("Quorrel");
}

void setConverterPath(const QString& path)
{
    converterOverride() = path;
}

void showPhotoRenderFor(MainViewProject* frame)
{
    if (!offerHiddenBoards(frame))
        return;
    CPhotoRender dialog(frame);
    QObject::connect(&dialog, &CPhotoRender::setComboBoxViewIndex, frame, &MainViewProject::setNumViews);
    dialog.exec();
}

ConverterOutcome runConverter(const QString& converter, const QString& workFolder, const QString& target,
                              int timeoutMs)
{
    ConverterOutcome outcome;
    // An older PDF of the same name must not pass for the converter's output.
    const QFileInfo before(target);
    const QDateTime oldStamp = before.isFile() ? before.lastModified() : QDateTime();
    QProcess process;
    process.setWorkingDirectory(workFolder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(converter, {QStringLiteral("out.mesh"), target}, QIODevice::ReadWrite);
    if (!process.waitForStarted(30000))
    {
        outcome.reason = tr("The converter program could not be started (%1): %2")
                             .arg(QDir::toNativeSeparators(converter), process.errorString());
        return outcome;
    }
    if (!process.waitForFinished(timeoutMs))
    {
        process.kill();
        process.waitForFinished(5000);
        outcome.output = QString::fromLocal8Bit(process.readAll());
        outcome.reason =
            tr("The converter did not finish within %1 seconds and was stopped.").arg(timeoutMs / 1000);
        return outcome;
    }
    outcome.output = QString::fromLocal8Bit(process.readAll());
    if (process.exitStatus() == QProcess::CrashExit)
        outcome.reason = tr("Export crashed.");
    else if (process.exitCode() != 0)
        outcome.reason = tr("Export failed with exit code: %1").arg(process.exitCode());
    else if (!QFileInfo(target).isFile() || QFileInfo(target).size() == 0 ||
             (oldStamp.isValid() && QFileInfo(target).lastModified() == oldStamp))
        outcome.reason = tr("The converter ended without writing the PDF file.");
    else
        outcome.succeeded = true;
    if (!outcome.succeeded && QFile::exists(target))
    {
        QFile file(target);
        if (!file.open(QIODevice::ReadWrite))
            outcome.reason += "\n" + tr("The output file is in use by another program.");
    }
    return outcome;
}

void exportProjectToPdf(MainViewProject* frame)
{
    if (!offerHiddenBoards(frame))
        return;
    OgreViewLayout* layout = OgreViewLayout::getInstance();
    OgreView* view = layout ? layout->findViewByType(View::Front, true, true) : nullptr;
    IModel* model = getController() ? getController()->getModel() : nullptr;
    if (!view || !model || !model->getProject())
        return;
    if (rememberedFolder().isNull())
        rememberedFolder() = QDir::currentPath();
    const QString proposal =
        joinPath(rememberedFolder(), QString::fromStdString(model->getProject()->getName()));
    QString filter;
    QString target =
        photoviews::chooseSaveFile(frame, tr("Export To PDF"), proposal, tr("Adobe PDF (*.pdf)"), &filter);
    if (target.isNull())
        return;
    if (!target.endsWith(".pdf", Qt::CaseInsensitive))
        target += ".pdf";
    target = QFileInfo(target).absoluteFilePath();
    rememberedFolder() = QFileInfo(target).absolutePath();

    // A private folder of our own for the exported scene, removed afterwards.
    QTemporaryDir work(joinPath(QDir::tempPath(), "Tarnwick 3D-PdfExport-XXXXXX"));
    ConverterOutcome outcome;
    if (!work.isValid())
        outcome.reason = tr("No folder for the exported scene could be made: %1").arg(work.errorString());
    else if (!view->exportScene(textureFiles(*model), objectNames(*model->getProject()),
                                work.path().toStdString()))
        outcome.reason = tr("The scene could not be exported.");
    else
        outcome = runConverter(converterPath(), work.path(), target, ConverterTimeout);

    if (outcome.succeeded)
    {
        platform::information(nullptr, tr("Export PDF"), tr("The PDF file was successfully saved"));
        return;
    }
    QString text = tr("The PDF file couldn't be created") + "\n\n" + outcome.reason;
    if (!outcome.output.trimmed().isEmpty())
        text += "\n\n" + outcome.output.trimmed();
    platform::warning(nullptr, tr("Export PDF"), text);
}
} // namespace launchers
