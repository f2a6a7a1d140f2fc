// The shared behaviour of the assembly, door, drawer and hardware panels.
#include "forms/ContainerForm.h"

#include "commands/ContainerValues.h"
#include "commands/IController.h"
#include "dataaccess/ItemIdentifier.h"
#include "forms/CloneAndSpace.h"
#include "forms/PanelSupport.h"
#include "formwidgets/GeneralDimLocWidget.h"
#include "formwidgets/GeneralRotationWidget.h"
#include "helpers/CMakeUniqueNameCommand.h"
#include "model/CAssembly.h"
#include "model/CProject.h"
#include "model/IModel.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

ContainerForm::ContainerForm(QWidget* parent, const QString& formClassName, const QString& dimLocName,
                             const QString& rotationName, bool withAssemblyTools)
    : CAbstractForm(parent)
{
    ui.setupUi(this, formClassName, dimLocName, rotationName, withAssemblyTools);
}

void ContainerForm::finishConstruction()
{
    setDefaults();
    connect(ui.dimLocWidget, &GeneralDimLocWidget::Verified, this, &CAbstractForm::VerifyAndApply);
    connect(ui.dimLocWidget, &GeneralDimLocWidget::Inconsistent, this, &CAbstractForm::NotifyInputRefused);
    connect(ui.rotationWidget, &GeneralRotationWidget::Verified, this, &CAbstractForm::VerifyAndApply);
    connect(ui.btnMakeStandard, &QPushButton::clicked, this, &ContainerForm::makeStandard);
    connect(ui.btnConvertUnits, &QPushButton::clicked, this, &ContainerForm::switchUnits);
    connect(ui.btnClone, &QPushButton::clicked, this, &ContainerForm::btnClone_Click);
    connect(ui.btnDelete, &QPushButton::clicked, this, &ContainerForm::btnDelete_Click);
    connect(ui.btnCloneAndSpace, &QPushButton::clicked, this, &ContainerForm::btnCloneAndSpace_Click);
    connect(ui.dimLocWidget, &GeneralDimLocWidget::FocusForwards, ui.rotationWidget,
            &GeneralRotationWidget::Focus_1stEnabled);
    connect(ui.rotationWidget, &GeneralRotationWidget::FocusForwards, this,
            &ContainerForm::Focus_1stEnabledAfterRotationalWidget);
    connect(ui.rotationWidget, &GeneralRotationWidget::FocusBackwards, ui.dimLocWidget,
            &GeneralDimLocWidget::FocusLastEnabled);
    connect(this, &ContainerForm::FocusBackwardsToRotationalWidget, ui.rotationWidget,
            &GeneralRotationWidget::FocusLastEnabled);

    ui.rotationWidget->hide();
    setMinimumHeight(minimumHeight() - (ui.rotationWidget->minimumHeight() + 6));
    ui.groupBoxErrors->hide();
    Update(eElementChangeSource::ecsGeneralRefresh, nullptr);
}

void ContainerForm::setDefaults()
{
    ui.dimLocWidget->clear();
}

const CDimensionDrawingMixinCollection* ContainerForm::watchedDrawings(IModel* model) const
{
    CAssembly* assembly = model ? model->getCurrentAssembly() : nullptr;
    return assembly ? static_cast<const CDimensionDrawingMixinCollection*>(assembly) : nullptr;
}

bool ContainerForm::isCurrentElementOfKind(IModel* model) const
{
    IEntity* current = model ? model->getCurrentEntity() : nullptr;
    return current && current->getItemKind() == itemKind();
}

void ContainerForm::showNoItem()
{
    setEnabled(false);
    ui.dimLocWidget->setEnabled(false);
    ui.rotationWidget->setEnabled(false);
}

void ContainerForm::updateFromModel(IModel* model, eElementChangeSource source, ActionDetails* details)
{
    if (source == eElementChangeSource::ecsDimInsertMode)
    {
        if (model)
            if (std::optional<bool> enabled =
                    panelsupport::dimensionInsertEnabling(*model, watchedDrawings(model), details))
                setEnabled(*enabled);
        return;
    }
    if (source == eElementChangeSource::ecsInsertMaterialsMode)
    {
        CProject* project = panelsupport::project(model);
        setEnabled(!(project && project->isInsertMaterialsMode()));
        return;
    }
    ItemIdentifier identifier;
    IEntity* item = findItem(model, identifier);
    if (!item)
    {
        showNoItem();
        return;
    }
    fillFromItem(model, *item);
}

void ContainerForm::fillFromItem(IModel* model, const IEntity& item)
{
    setEnabled(true);
    ui.dimLocWidget->setEnabled(true);
    ui.rotationWidget->setEnabled(false);

    ContainerValues values;
    values.copyFrom(item);
    GeneralDimLocWidget& dimLoc = *ui.dimLocWidget;
    dimLoc.m_strName = QString::fromStdString(values.name);
    dimLoc.m_bFractions = values.fractionMode;
    dimLoc.m_bFractionsChosen = values.fractionModeSet;
    dimLoc.setLocationAndSize(values.location, values.dimensions);
    double origin[3] = {0.0, 0.0, 0.0};
    if (item.getParent() && item.getItemKind() != ItemKind::Assembly)
    {
        double parentLocation[3] = {0.0, 0.0, 0.0};
        // The parent's own origin plus its location: a container's location is in its parent's
        // coordinates, so the sum over the ancestors is the origin of this item's parent.
        for (const IEntity* ancestor = item.getParent(); ancestor; ancestor = ancestor->getParent())
            if (cloneSourceLocation(*ancestor, parentLocation))
                for (int i = 0; i < 3; ++i)
                    origin[i] += parentLocation[i];
    }
    dimLoc.m_dParentBottom = origin[0];
    dimLoc.m_dParentLeft = origin[1];
    dimLoc.m_dParentFront = origin[2];

    const bool imperial = panelsupport::isImperial(model);
    ui.btnConvertUnits->setEnabled(!imperial);
    dimLoc.m_bImperial = imperial;
    dimLoc.applyValues();
    dimLoc.m_strNotes = QString::fromStdString(values.notes);
    dimLoc.applyValues();

    GeneralRotationWidget& rotation = *ui.rotationWidget;
    rotation.m_dAngle = values.rotationAngle;
    rotation.setPivotAndHandle(values.rotationPivot, values.rotationHandle);
    rotation.m_nDirection = values.rotationDirection;
    rotation.m_bFractions = values.fractionMode;
    rotation.m_bImperial = imperial;
    rotation.refresh();
    dimLoc.resetHighlight();
}

bool ContainerForm::verifyInput()
{
    IModel* model = getController()->getModel();
    ItemIdentifier identifier;
    if (!findItem(model, identifier) || !isCurrentElementOfKind(model))
        return false;
    GeneralDimLocWidget& dimLoc = *ui.dimLocWidget;
    std::unique_ptr<helpers::CMakeUniqueNameCommand> unique =
        helpers::createMakeUniqueNameCommand(dimLoc.m_strName.toStdString(), identifier, model);
    if (!unique)
        return false;
    unique->execute(model);
    if (!unique->accepted)
        return false;
    dimLoc.m_strName = QString::fromStdString(unique->resultName);
    dimLoc.applyValues();
    return true;
}

ICommand* ContainerForm::createUpdateCommand()
{
    IModel* model = getController()->getModel();
    ItemIdentifier identifier;
    IEntity* item = findItem(model, identifier);
    if (!item)
        return nullptr;
    ContainerValues* values = nullptr;
    ICommand* command = newUpdateCommand(identifier, values);
    if (!command || !values)
        return command;
    // The item's own values first: the hidden state of its scene object comes from there.
    values->copyFrom(*item);
    GeneralDimLocWidget& dimLoc = *ui.dimLocWidget;
    GeneralRotationWidget& rotation = *ui.rotationWidget;
    values->name = dimLoc.m_strName.toStdString();
    dimLoc.getLocationAndSize(values->location, values->dimensions);
    values->fractionMode = dimLoc.m_bFractions;
    dimLoc.m_bFractionsChosen = true;
    values->fractionModeSet = dimLoc.m_bFractionsChosen;
    values->notes = dimLoc.m_strNotes.toStdString();
    values->rotationDirection = rotation.m_nDirection;
    values->rotationAngle = rotation.m_dAngle;
    rotation.getPivotAndHandle(values->rotationPivot, values->rotationHandle);
    rotation.m_bFractions = dimLoc.m_bFractions;
    return command;
}

void ContainerForm::showErrors(std::list<std::string>& messages)
{
    panelsupport::showErrorGroup(messages, ui.listErrors, ui.groupBoxErrors);
}

void ContainerForm::clearErrors()
{
    panelsupport::clearErrorGroup(ui.listErrors, ui.groupBoxErrors);
}

void ContainerForm::onBlinking(QColor* p_pColor)
{
    if (!p_pColor)
        return;
    panelsupport::blink(*p_pColor, {ui.dimLocWidget, ui.rotationWidget}, ui.listErrors);
}

void ContainerForm::switchUnits()
{
    if (panelsupport::toggleFractions(*ui.dimLocWidget, *ui.rotationWidget))
        VerifyAndApply();
}

void ContainerForm::deleteCurrentItem()
{
    ItemIdentifier identifier;
    if (!findItem(getController()->getModel(), identifier))
        return;
    panelsupport::deleteAtLevel(identifier, targetLevel(), this);
}

void ContainerForm::btnDelete_Click()
{
    deleteCurrentItem();
}

void ContainerForm::btnClone_Click()
{
    ItemIdentifier identifier;
    if (!findItem(getController()->getModel(), identifier))
        return;
    panelsupport::cloneAtLevel(identifier, targetLevel(), this);
}

void ContainerForm::btnCloneAndSpace_Click()
{
    ItemIdentifier identifier;
    IEntity* item = findItem(getController()->getModel(), identifier);
    if (!item)
        return;
    runCloneAndSpace(this, *item, identifier, itemKind());
}

void ContainerForm::makeStandard()
{
    ItemIdentifier identifier;
    IEntity* item = findItem(getController()->getModel(), identifier);
    if (!item)
        return;
    saveStandard(*item, identifier);
}

void ContainerForm::Focus_1stEnabledAfterRotationalWidget()
{
    ui.btnMakeStandard->setFocus();
}
