// The assembly panel.
#include "forms/AssemblyForm.h"

#include "commands/CCloneAndMirrorObjectCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CUpdateAssemblyCommand.h"
#include "commands/IController.h"
#include "dataaccess/CAssemblyCustomService.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "forms/CloneAndSpace.h"
#include "forms/CollectHiddenBoardsDelegate.h"
#include "forms/DisplayHiddenBoardsDelegate.h"
#include "forms/MakeStandard.h"
#include "forms/PanelHooks.h"
#include "forms/PanelSupport.h"
#include "formwidgets/GeneralDimLocWidget.h"
#include "formwidgets/GeneralRotationWidget.h"
#include "helpers/showErrorList.h"
#include "model/CAssembly.h"
#include "model/CDimensionDrawing.h"
#include "model/CProject.h"
#include "model/IModel.h"
#include "platform/UserMessages.h"

#include <QBoxLayout>
#include <QPushButton>

AssemblyForm::AssemblyForm(QWidget* parent)
    : ContainerForm(parent, QStringLiteral("AssemblyFormClass"),
                    QStringLiteral("frameGeneralDimLocWidgetAssembly"),
                    QStringLiteral("frameGeneralRotationWidgetAssembly"), true)
{
    setWindowTitle(QStringLiteral("Assembly"));
    ui.dimLocWidget->setEnabled(false);
    connect(ui.btnCloneAndMirror, &QPushButton::clicked, this, &AssemblyForm::btnCloneAndMirror_Click);
    connect(ui.shrinkStretchButton, &QPushButton::clicked, this, &AssemblyForm::btnShrinkStretch_Click);
    connect(ui.batchMoveButton, &QPushButton::clicked, this, &AssemblyForm::btnBatchMove_Click);
    finishConstruction();
    // The assembly's Clone and Space restores the current assembly after a refusal.
    disconnect(ui.btnCloneAndSpace, &QPushButton::clicked, this, &ContainerForm::btnCloneAndSpace_Click);
    connect(ui.btnCloneAndSpace, &QPushButton::clicked, this, &AssemblyForm::btnCloneAndSpace_Click);
}

IEntity* AssemblyForm::findItem(IModel* model, ItemIdentifier& identifier) const
{
    CProject* project = model ? model->getProject() : nullptr;
    if (!project)
        return nullptr;
    int key = -1;
    CAssembly* assembly = project->CAssemblyMixinCollection::getCurrent(key);
    if (assembly)
        identifier = ItemIdentifier::makeOneLevel(key, ItemKind::Assembly);
    return assembly;
}

bool AssemblyForm::isRelevantChange(eElementChangeSource source)
{
    return (source >= eElementChangeSource::ecsAssembly &&
            source <= eElementChangeSource::ecsBoardInHardwareInDrawer) ||
           source == eElementChangeSource::ecsCurrentLevel ||
           source == eElementChangeSource::ecsExplodeMode ||
           source == eElementChangeSource::ecsInsertMaterialsMode ||
           source == eElementChangeSource::ecsDimInsertMode ||
           source == eElementChangeSource::ecsShrinkStretchMode;
}

const CDimensionDrawingMixinCollection* AssemblyForm::watchedDrawings(IModel* model) const
{
    return model ? getLevelDimensionDrawings(*model) : nullptr;
}

bool AssemblyForm::isCurrentElementOfKind(IModel*) const
{
    // The project's current assembly is the one checked.
    return true;
}

void AssemblyForm::showNoItem()
{
    ContainerForm::showNoItem();
    setDefaults();
}

void AssemblyForm::updateFromModel(IModel* model, eElementChangeSource source, ActionDetails* details)
{
    if (source == eElementChangeSource::ecsDimInsertMode ||
        source == eElementChangeSource::ecsInsertMaterialsMode)
    {
        ContainerForm::updateFromModel(model, source, details);
        return;
    }
    CProject* project = panelsupport::project(model);
    if (!project)
    {
        if (m_shrinkStretchPanel)
        {
            m_shrinkStretchPanel->setAssembly(nullptr);
            m_shrinkStretchPanel->widget()->hide();
        }
        showNoItem();
        return;
    }
    const bool shrinkStretch = project->isShrinkStretchMode();
    ui.dimLocWidget->setVisible(!shrinkStretch);
    for (QPushButton* button : {ui.btnMakeStandard, ui.btnClone, ui.btnDelete, ui.btnCloneAndSpace,
                                ui.btnCloneAndMirror, ui.shrinkStretchButton, ui.batchMoveButton})
        button->setVisible(!shrinkStretch);
    const bool projectLevel = model->getLevel() == EditingLevel::Project;
    ui.shrinkStretchButton->setEnabled(projectLevel);
    ui.batchMoveButton->setEnabled(projectLevel);

    ItemIdentifier identifier;
    IEntity* assembly = findItem(model, identifier);
    if (!assembly)
    {
        updateShrinkStretchPanel(model, *project, nullptr);
        showNoItem();
        return;
    }
    fillFromItem(model, *assembly);
    updateShrinkStretchPanel(model, *project, assembly);
}

void AssemblyForm::updateShrinkStretchPanel(IModel* model, CProject& project, IEntity* assembly)
{
    const bool on = project.isShrinkStretchMode();
    if (!m_shrinkStretchPanel && on)
    {
        m_shrinkStretchPanel = panelhooks::makeShrinkStretchPanel(ui.dimLocWidget->parentWidget());
        if (m_shrinkStretchPanel)
        {
            QWidget* panel = m_shrinkStretchPanel->widget();
            panel->setObjectName(QStringLiteral("shrinkStrecthAssemblyWidget"));
            if (auto* layout = qobject_cast<QBoxLayout*>(ui.dimLocWidget->parentWidget()->layout()))
                layout->insertWidget(layout->indexOf(ui.dimLocWidget) + 1, panel);
        }
    }
    if (!m_shrinkStretchPanel)
        return;
    m_shrinkStretchPanel->widget()->setVisible(on);
    m_shrinkStretchPanel->setMoveMode(project.isBatchMoveMode());
    m_shrinkStretchPanel->setAssembly(on ? dynamic_cast<IAssembly*>(assembly) : nullptr);
    if (on && assembly)
        m_shrinkStretchPanel->setUnits(ui.dimLocWidget->m_bFractions, panelsupport::isImperial(model));
}

ICommand* AssemblyForm::newUpdateCommand(const ItemIdentifier& identifier, ContainerValues*& values)
{
    auto* command = new CUpdateAssemblyCommand;
    command->setAssemblyId(identifier.path[0]);
    values = &command->values();
    return command;
}

void AssemblyForm::deleteCurrentItem()
{
    IModel* model = getController()->getModel();
    CProject* project = panelsupport::project(model);
    if (!project || project->isShrinkStretchMode())
        return;
    IEntity* current = model->getCurrentEntity();
    if (!current || current->getItemKind() != ItemKind::Assembly)
        return;
    ItemIdentifier identifier;
    if (!current->makeIdentifier(&identifier))
        return;
    panelsupport::deleteAtLevel(identifier, targetLevel(), this);
}

void AssemblyForm::btnCloneAndMirror_Click()
{
    ItemIdentifier identifier;
    if (!findItem(getController()->getModel(), identifier))
        return;
    panelsupport::executeAtLevel(createCloneAndMirrorObjectCommand(identifier), targetLevel(), this);
}

void AssemblyForm::btnCloneAndSpace_Click()
{
    IModel* model = getController()->getModel();
    ItemIdentifier identifier;
    IEntity* assembly = findItem(model, identifier);
    if (!assembly)
        return;
    if (!runCloneAndSpace(this, *assembly, identifier, ItemKind::Assembly))
        if (CProject* project = panelsupport::project(getController()->getModel()))
            project->CAssemblyMixinCollection::setCurrentId(identifier.path[0]);
}

void AssemblyForm::btnShrinkStretch_Click()
{
    startShrinkStretch(false);
}

void AssemblyForm::btnBatchMove_Click()
{
    startShrinkStretch(true);
}

void AssemblyForm::startShrinkStretch(bool batchMove)
{
    ICommand* switchOn = panelhooks::makeShrinkStretchCommand(this, true, batchMove);
    if (!switchOn)
        return;
    auto* nested = new CNestedCommands;
    nested->addCommand(switchOn);
    ItemIdentifier identifier;
    if (IEntity* assembly = findItem(getController()->getModel(), identifier))
    {
        CollectHiddenBoardsDelegate hidden;
        assembly->traverse(&hidden);
        if (hidden.count() > 0)
        {
            platform::information(
                nullptr, QStringLiteral("Information"),
                batchMove
                    ? QStringLiteral("There are hidden boards. All the boards in the assembly will be shown "
                                     "as they could be affected by the batch moving.")
                    : QStringLiteral("There are hidden boards. All the boards in the assembly will be shown "
                                     "as they could be affected by the stretching or shrinking."));
            DisplayHiddenBoardsDelegate display(nested);
            assembly->traverse(&display);
        }
    }
    std::list<std::string> messages;
    if (!getController()->executeCommand(nested, &messages))
        showErrorList(this, messages);
}

bool AssemblyForm::saveStandard(const IEntity& item, const ItemIdentifier& identifier)
{
    const makestandard::Texts texts{
        QStringLiteral("Please, provide the name for the selected standard assembly."),
        QStringLiteral("Name '%1' already in use. Please provide a different name."),
        QStringLiteral("This Assembly is successfully saved as Standard and has a name ")};
    return makestandard::save<IAssembly>(this, static_cast<const CAssembly&>(item), identifier,
                                         *CDatabaseServiceManager::AssemblyCustomService(), texts);
}
