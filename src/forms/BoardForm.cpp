// The board panel.
#include "forms/BoardForm.h"

#include "commands/BoardValues.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CUpdateBoardCommand.h"
#include "commands/CUpdateBoardInObjectCmd.h"
#include "commands/IController.h"
#include "dataaccess/CBoardCustomService.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/ItemIdentifier.h"
#include "forms/BoardPanelSupport.h"
#include "forms/CloneAndSpace.h"
#include "forms/MakeStandard.h"
#include "forms/PanelHooks.h"
#include "forms/PanelSupport.h"
#include "formwidgets/GeneralDimLocWidget.h"
#include "formwidgets/GeneralRotationWidget.h"
#include "formwidgets/OrientationPicture.h"
#include "helpers/CMakeUniqueNameCommand.h"
#include "helpers/CPoint.h"
#include "helpers/showErrorList.h"
#include "lengthinputs/TWDoubleSpinBox.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CProject.h"
#include "model/IModel.h"
#include "platform/UserMessages.h"

#include <QCheckBox>
#include <QDebug>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>

#include <cmath>

namespace
{
// The board-details editing level of each board kind.
std::optional<EditingLevel> boardDetailsLevel(ItemKind itemKind)
{
    switch (itemKind)
    {
    case ItemKind::BoardInAssembly:
        return EditingLevel::BoardInAssembly;
    case ItemKind::BoardInDoor:
        return EditingLevel::BoardInDoor;
    case ItemKind::BoardInDrawer:
        return EditingLevel::BoardInDrawer;
    case ItemKind::BoardInHardware:
        return EditingLevel::BoardInHardware;
    case ItemKind::BoardInHardwareInDoor:
        return EditingLevel::BoardInHardwareInDoor;
    case ItemKind::BoardInHardwareInDrawer:
        return EditingLevel::BoardInHardwareInDrawer;
    default:
        return std::nullopt;
    }
}
} // namespace

BoardForm::BoardForm(ItemKind itemKind, QWidget* parent) : CAbstractForm(parent), m_nItemKind(itemKind)
{
    ui.setupUi(this);
    setDefaults();
    ui.labelOrientation->setScaledContents(true);

    connect(ui.DimLocWidget, &GeneralDimLocWidget::Verified, this, &BoardForm::onDimLocWidgetVerified);
    connect(ui.DimLocWidget, &GeneralDimLocWidget::Inconsistent, this, &CAbstractForm::NotifyInputRefused);
    connect(ui.RotationWidget, &GeneralRotationWidget::Verified, this, &CAbstractForm::VerifyAndApply);
    for (QCheckBox* box : {ui.checkBoxCost, ui.checkBoxDisplay, ui.checkBoxHide})
        connect(box, &QCheckBox::toggled, this, &CAbstractForm::VerifyAndApply);
    connect(ui.checkBoxHide, &QCheckBox::toggled, this, &BoardForm::onHiddenToggled);
    connect(ui.pushButtonStandard, &QPushButton::clicked, this, &BoardForm::makeStandard);
    connect(ui.pushButtonOrientationMaterial, &QPushButton::clicked, this,
            &BoardForm::startOrientationMaterialDialog);
    connect(ui.DimLocWidget, &GeneralDimLocWidget::sizeChanged, this,
            &BoardForm::warningBoardWithAttributesChanges);
    connect(ui.btnConvertUnits, &QPushButton::clicked, this, &BoardForm::switchUnits);
    connect(ui.btnGoBoardDetails, &QPushButton::clicked, this, &BoardForm::onGoBoardDetails);
    connect(ui.btnClone, &QPushButton::clicked, this, &BoardForm::btnClone_Click);
    connect(ui.btnCloneAndSpace, &QPushButton::clicked, this, &BoardForm::btnCloneAndSpace_Click);
    connect(ui.btnDelete, &QPushButton::clicked, this, &BoardForm::btnDelete_Click);
    connect(ui.pushButtonSlanting, &QPushButton::clicked, this, &BoardForm::onSlantingToggled);
    connect(ui.DimLocWidget, &GeneralDimLocWidget::FocusBackwards, this,
            &BoardForm::FocusLastEnabledBeforeDimLocWidget);
    connect(ui.DimLocWidget, &GeneralDimLocWidget::FocusForwards, ui.RotationWidget,
            &GeneralRotationWidget::Focus_1stEnabled);
    connect(this, &BoardForm::FocusForwardsToDimLocWidget, ui.DimLocWidget,
            &GeneralDimLocWidget::Focus_1stEnabled);
    connect(ui.RotationWidget, &GeneralRotationWidget::FocusForwards, this,
            &BoardForm::Focus_1stEnabledAfterRotationalWidget);
    connect(ui.RotationWidget, &GeneralRotationWidget::FocusBackwards, ui.DimLocWidget,
            &GeneralDimLocWidget::FocusLastEnabled);
    connect(this, &BoardForm::FocusBackwardsToRotationalWidget, ui.RotationWidget,
            &GeneralRotationWidget::FocusLastEnabled);

    for (QWidget* w : {static_cast<QWidget*>(ui.checkBoxDisplay), static_cast<QWidget*>(ui.checkBoxCost),
                       static_cast<QWidget*>(ui.pushButtonCost), static_cast<QWidget*>(ui.pushButtonSlanting),
                       static_cast<QWidget*>(ui.label_2), static_cast<QWidget*>(ui.doubleSpinBox_2)})
        w->setEnabled(false);
    ui.checkBoxHide->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(ui.label_2), static_cast<QWidget*>(ui.doubleSpinBox_2),
                       static_cast<QWidget*>(ui.pushButtonCost), static_cast<QWidget*>(ui.RotationWidget),
                       static_cast<QWidget*>(ui.checkBoxCost), static_cast<QWidget*>(ui.checkBoxDisplay),
                       static_cast<QWidget*>(ui.pushButtonSave)})
        w->hide();
    setMinimumHeight(minimumHeight() - (ui.RotationWidget->minimumHeight() + 6));
    ui.groupBoxErrors->hide();

    ui.pushButtonCost->installEventFilter(this);
    ui.btnGoBoardDetails->installEventFilter(this);
    Update(eElementChangeSource::ecsGeneralRefresh, nullptr);
}

CBoard* BoardForm::getCurrentBoard(IModel* model, ItemIdentifier& identifier) const
{
    if (!model || !model->getProject())
        return nullptr;
    auto* board = dynamic_cast<CBoard*>(model->getCurrentEntity());
    if (board && board->getParent())
        board->makeIdentifier(&identifier);
    return board;
}

bool BoardForm::isRelevantChange(eElementChangeSource source)
{
    return source == changeSourceOf(m_nItemKind) || source == eElementChangeSource::ecsExplodeMode ||
           source == eElementChangeSource::ecsEditSlantingMode || source == eElementChangeSource::ecsSlant ||
           source == eElementChangeSource::ecsInsertMaterialsMode ||
           source == eElementChangeSource::ecsDimInsertMode;
}

void BoardForm::setDefaults()
{
    ui.DimLocWidget->clear();
    for (double& d : m_dDimensions)
        d = 1.0;
}

void BoardForm::applyExplodeState(IModel* model)
{
    CAssembly* assembly = model ? model->getCurrentAssembly() : nullptr;
    const bool exploded = assembly && assembly->isExploded();
    setEnabled(!exploded);
    ui.DimLocWidget->setEnabled(!exploded);
    ui.RotationWidget->setEnabled(false);
}

void BoardForm::updateFromModel(IModel* model, eElementChangeSource source, ActionDetails* details)
{
    CProject* project = panelsupport::project(model);
    switch (source)
    {
    case eElementChangeSource::ecsExplodeMode:
        applyExplodeState(model);
        updateMaterialLabel();
        return;
    case eElementChangeSource::ecsEditSlantingMode:
    {
        const bool on = project && project->isEditSlantingMode();
        for (QWidget* w : std::initializer_list<QWidget*>{
                 ui.pushButtonSlanting, ui.checkBoxHide, ui.pushButtonOrientationMaterial,
                 ui.labelOrientation, ui.groupBoxMaterial, ui.labelMaterial, ui.btnGoBoardDetails,
                 ui.pushButtonStandard, ui.pushButtonSave, ui.btnDelete, ui.btnCloneAndSpace, ui.btnClone,
                 ui.btnConvertUnits})
            w->setEnabled(!on);
        return;
    }
    case eElementChangeSource::ecsInsertMaterialsMode:
    {
        const bool on = project && project->isInsertMaterialsMode();
        setEnabled(!on);
        ui.DimLocWidget->setEnabled(!on);
        ui.RotationWidget->setEnabled(!on);
        updateMaterialLabel();
        return;
    }
    case eElementChangeSource::ecsDimInsertMode:
    {
        CAssembly* assembly = model ? model->getCurrentAssembly() : nullptr;
        if (assembly && model)
            if (std::optional<bool> enabled = panelsupport::dimensionInsertEnabling(
                    *model, static_cast<const CDimensionDrawingMixinCollection*>(assembly), details))
                setEnabled(*enabled);
        return;
    }
    default:
        fullRefresh(model);
    }
}

void BoardForm::fullRefresh(IModel* model)
{
    ItemIdentifier identifier;
    CBoard* board = getCurrentBoard(model, identifier);
    if (!board)
    {
        ui.labelOrientation->setPixmap(QPixmap());
        setEnabled(false);
        ui.DimLocWidget->setEnabled(false);
        ui.RotationWidget->setEnabled(false);
        updateMaterialLabel();
        return;
    }
    GeneralDimLocWidget& dimLoc = *ui.DimLocWidget;
    dimLoc.m_strName = QString::fromStdString(board->getName());
    dimLoc.m_strNotes = QString::fromStdString(board->getNotes());
    const bool hidden = board->isHiddenInScene();
    {
        const QSignalBlocker cost(ui.checkBoxCost), display(ui.checkBoxDisplay), hide(ui.checkBoxHide);
        ui.checkBoxCost->setChecked(board->isCostEnabled());
        ui.checkBoxDisplay->setChecked(board->isDisplayed());
        ui.checkBoxHide->setChecked(hidden);
    }
    double location[3], dimensions[3];
    board->getEffectiveLocationAndDimensions(location, dimensions);
    dimLoc.setLocationAndSize(location, dimensions);
    board->getParentOrigin(dimLoc.m_dParentBottom, dimLoc.m_dParentLeft, dimLoc.m_dParentFront);
    showSlantedSizeInfo(*board);
    m_nGrainDirection = board->getGrainDirection();
    m_nOrientation = board->getThicknessDirection();
    updatePlainBoardState(*board);

    dimLoc.m_bFractions = board->isDisplayImperial();
    dimLoc.m_bFractionsChosen = board->isDisplayUnitsChosen();
    const bool imperial = panelsupport::isImperial(model);
    ui.btnConvertUnits->setEnabled(!imperial);
    dimLoc.m_bImperial = imperial;
    dimLoc.applyValues();

    GeneralRotationWidget& rotation = *ui.RotationWidget;
    rotation.setPivotAndHandle(board->getPivotPoint(), board->getHandlePoint());
    rotation.m_dAngle = std::fabs(board->getRotationAngle());
    rotation.m_nDirection = board->getRotationAngle() > 0.0 ? GeneralRotationWidget::Counterclockwise
                                                            : GeneralRotationWidget::Clockwise;
    rotation.m_bFractions = board->isDisplayImperial();
    rotation.m_bImperial = imperial;
    rotation.refresh();

    m_nMaterialId = board->getMaterialId();
    CProject* project = panelsupport::project(model);
    ui.pushButtonSlanting->setEnabled(!hidden && !(project && project->isEditSlantingMode()));
    applyExplodeState(model);
    dimLoc.resetHighlight();
    setSelectedOrientation();
}

void BoardForm::updatePlainBoardState(const CBoard& board)
{
    m_bPlainBoard = !boardpanelsupport::hasAttributes(board);
    ui.DimLocWidget->setThicknessAxis(board.getThicknessDirection());
}

void BoardForm::setSelectedOrientation()
{
    updateMaterialLabel();
    // The same pictures as the orientation dialog's: the shelf, a side, for any other code the back.
    const ThicknessAxis axis = kindFromValue<ThicknessAxis>(m_nOrientation);
    const ThicknessAxis orientation =
        axis == ThicknessAxis::Horizontal || axis == ThicknessAxis::Vertical ? axis : ThicknessAxis::Flat;
    ui.labelOrientation->setPixmap(orientationpicture::draw(orientation, true));
}

void BoardForm::updateMaterialLabel()
{
    IModel* model = getController()->getModel();
    ItemIdentifier identifier;
    boardpanelsupport::showMaterial(ui.labelMaterial, model, getCurrentBoard(model, identifier));
}

void BoardForm::showSlantedSizeInfo(const CBoard& board)
{
    if (!board.hasNonZeroSlant())
    {
        ui.labelSlantedSizeInfo->clear();
        return;
    }
    const std::pair<double, double> extents =
        boardpanelsupport::slantedExtents(getController()->getModel(), board);
    ui.labelSlantedSizeInfo->setText(
        QStringLiteral("Length = %1\nWidth = %2").arg(extents.first).arg(extents.second));
}

bool BoardForm::verifyInput()
{
    IModel* model = getController()->getModel();
    GeneralDimLocWidget& dimLoc = *ui.DimLocWidget;
    const std::string name = dimLoc.m_strName.toStdString();
    ItemIdentifier identifier;
    CBoard* board = getCurrentBoard(model, identifier);
    if (!board)
        return false;
    const double size[3] = {dimLoc.m_dHeight, dimLoc.m_dWidth, dimLoc.m_dDepth};
    std::string refusal;
    if (!CPoint::validateResize(*board, size, &refusal))
    {
        double location[3], dimensions[3];
        board->getEffectiveLocationAndDimensions(location, dimensions);
        dimLoc.setLocationAndSize(location, dimensions);
        platform::warning(this, QStringLiteral("Warning"), QString::fromStdString(refusal));
        dimLoc.applyValues();
        NotifyVerified();
        return false;
    }
    std::unique_ptr<helpers::CMakeUniqueNameCommand> unique =
        helpers::createMakeUniqueNameCommand(name, identifier, model);
    if (!unique)
        return false;
    unique->execute(model);
    if (!unique->accepted)
        return false;
    dimLoc.m_strName = QString::fromStdString(unique->resultName);
    dimLoc.applyValues();
    return true;
}

void BoardForm::fillValues(BoardValues& values, const CBoard& board)
{
    GeneralDimLocWidget& dimLoc = *ui.DimLocWidget;
    GeneralRotationWidget& rotation = *ui.RotationWidget;
    values.name = dimLoc.m_strName.toStdString();
    values.notes = dimLoc.m_strNotes.toStdString();
    values.costFlag = ui.checkBoxCost->isChecked();
    values.displayFlag = ui.checkBoxDisplay->isChecked();
    values.hidden = ui.checkBoxHide->isChecked();
    dimLoc.getLocationAndSize(values.location, values.dimensions);
    // The panel shows a slanted board's outer box; the command converts it on its first run.
    values.slantAdjustmentPending = board.hasNonZeroSlant();
    rotation.getPivotAndHandle(values.rotationPivot, values.rotationHandle);
    dimLoc.m_bFractionsChosen = true;
    values.fractionModeSet = dimLoc.m_bFractionsChosen;
    values.fractionMode = dimLoc.m_bFractions;
    values.rotationDirection = rotation.m_nDirection;
    // The widget shows the angle's magnitude with its direction; the board keeps it signed.
    values.rotationAngle = rotation.m_nDirection == GeneralRotationWidget::Counterclockwise
                               ? rotation.m_dAngle
                               : -rotation.m_dAngle;
    values.materialId = m_nMaterialId;
    values.thicknessDirection = m_nOrientation;
    values.grainDirection = m_nGrainDirection;
    rotation.m_bFractions = dimLoc.m_bFractions;
}

ICommand* BoardForm::createUpdateCommand()
{
    IModel* model = getController()->getModel();
    ItemIdentifier identifier;
    CBoard* board = getCurrentBoard(model, identifier);
    if (!board)
        return nullptr;
    if (m_nItemKind == ItemKind::BoardInAssembly)
    {
        CAssembly* assembly = model->getCurrentAssembly();
        if (!assembly)
            return nullptr;
        const int assemblyKey = model->getProject()->CAssemblyMixinCollection::getCurrentKey();
        const int boardKey = assembly->CBoardMixinCollection::getCurrentKey();
        CBoard* target = assembly->CBoardMixinCollection::getById(boardKey);
        if (!target)
            return nullptr;
        auto* command = new CUpdateBoardCommand(*target, assemblyKey, boardKey);
        command->setItemKind(ItemKind::BoardInAssembly);
        fillValues(command->values(), *target);
        return command;
    }
    auto* command = new CUpdateBoardInObjectCmd(*board);
    command->createProvider(m_nItemKind);
    command->setIdentifier(identifier);
    fillValues(command->values(), *board);
    return command;
}

void BoardForm::onDimLocWidgetVerified()
{
    VerifyAndApply();
    ItemIdentifier identifier;
    if (CBoard* board = getCurrentBoard(getController()->getModel(), identifier))
        if (board->hasNonZeroSlant())
            showSlantedSizeInfo(*board);
}

void BoardForm::showErrors(std::list<std::string>& messages)
{
    panelsupport::showErrorGroup(messages, ui.listErrors, ui.groupBoxErrors);
    m_lastErrors = messages;
    m_bNoErrors = false;
}

void BoardForm::clearErrors()
{
    panelsupport::clearErrorGroup(ui.listErrors, ui.groupBoxErrors);
    m_lastErrors.clear();
    m_bNoErrors = true;
}

void BoardForm::onBlinking(QColor* p_pColor)
{
    if (!p_pColor)
        return;
    panelsupport::blink(*p_pColor, {ui.DimLocWidget, ui.RotationWidget}, ui.listErrors);
}

void BoardForm::startOrientationMaterialDialog()
{
    IModel* model = getController()->getModel();
    ItemIdentifier identifier;
    CBoard* board = getCurrentBoard(model, identifier);
    if (!board)
        return;
    if (!m_bPlainBoard)
        boardpanelsupport::warnAboutAttributes(this);
    panelhooks::OrientationDialogEntries entries;
    entries.fractions = board->isDisplayImperial();
    entries.slanted = board->hasNonZeroSlant();
    entries.orientation = m_nOrientation;
    entries.grainDirection = m_nGrainDirection;
    entries.materialId = m_nMaterialId;
    entries.name = board->getName();
    for (int i = 0; i < 3; ++i)
        entries.dimensions[i] = m_dDimensions[i] = board->getDimensions()[i];
    entries.location[0] = ui.DimLocWidget->m_dHeight;
    entries.location[1] = ui.DimLocWidget->m_dWidth;
    entries.location[2] = ui.DimLocWidget->m_dDepth;
    const bool slanted = entries.slanted;
    for (;;)
    {
        clearErrors();
        if (!panelhooks::runOrientationDialog(this, entries))
        {
            updateForCurrentItem();
            return;
        }
        m_nMaterialId = entries.materialId;
        m_nOrientation = entries.orientation;
        m_nGrainDirection = entries.grainDirection;
        for (int i = 0; i < 3; ++i)
            m_dDimensions[i] = entries.dimensions[i];
        m_strDialogName = entries.name;
        const double* size = slanted ? entries.location : m_dDimensions;
        ui.DimLocWidget->m_dHeight = size[0];
        ui.DimLocWidget->m_dWidth = size[1];
        ui.DimLocWidget->m_dDepth = size[2];
        ui.DimLocWidget->applyValues();
        ui.DimLocWidget->setThicknessAxis(m_nOrientation);
        ui.DimLocWidget->m_strName = QString::fromStdString(m_strDialogName);
        VerifyAndApply();
        setSelectedOrientation();
        if (m_bNoErrors)
        {
            if (CBoard* current = getCurrentBoard(model, identifier))
                showSlantedSizeInfo(*current);
            return;
        }
        showErrorList(this, m_lastErrors);
    }
}

void BoardForm::onSlantingToggled()
{
    ItemIdentifier identifier;
    CBoard* board = getCurrentBoard(getController()->getModel(), identifier);
    if (!board)
        return;
    boardpanelsupport::toggleSlanting(this, *getController(), identifier,
                                      board->hasAttributes() || board->hasEdgeWithContouring() ||
                                          board->hasEdgeWithJoinery() ||
                                          (board->hasShapedOutline() && !board->hasNonZeroSlant()));
}

void BoardForm::onHiddenToggled(bool hidden)
{
    ui.pushButtonSlanting->setEnabled(!hidden);
}

void BoardForm::switchUnits()
{
    if (panelsupport::toggleFractions(*ui.DimLocWidget, *ui.RotationWidget))
        VerifyAndApply();
}

void BoardForm::makeStandard()
{
    IModel* model = getController()->getModel();
    ItemIdentifier identifier;
    CBoard* board = getCurrentBoard(model, identifier);
    if (!board)
        return;
    if (panelhooks::hasPreview() && !panelhooks::renderPreview(identifier))
    {
        qDebug() << "Not supported for second level boards yet...";
        return;
    }
    makestandard::save<IBoard>(this, *board, identifier, *CDatabaseServiceManager::BoardCustomService(),
                               makestandard::textsFor(QStringLiteral("board")));
}

void BoardForm::deleteCurrentItem()
{
    IModel* model = getController()->getModel();
    CProject* project = panelsupport::project(model);
    if (!project || project->isEditSlantingMode())
        return;
    ItemIdentifier identifier;
    if (!getCurrentBoard(model, identifier))
        return;
    panelsupport::deleteAtLevel(identifier, std::nullopt, this);
}

void BoardForm::btnDelete_Click()
{
    deleteCurrentItem();
}

void BoardForm::btnClone_Click()
{
    ItemIdentifier identifier;
    if (!getCurrentBoard(getController()->getModel(), identifier))
        return;
    panelsupport::cloneAtLevel(identifier, std::nullopt, this);
}

void BoardForm::btnCloneAndSpace_Click()
{
    IModel* model = getController()->getModel();
    ItemIdentifier identifier;
    CBoard* board = getCurrentBoard(model, identifier);
    if (!board)
        return;
    if (runCloneAndSpace(this, *board, identifier, m_nItemKind))
        return;
    // After a refusal the board is current again in its assembly (for boards of an assembly).
    model = getController()->getModel();
    if (CAssembly* assembly = model->getCurrentAssembly())
        if (m_nItemKind == ItemKind::BoardInAssembly && identifier.path.size() >= 2)
            assembly->CBoardMixinCollection::setCurrentId(identifier.path[1]);
}

void BoardForm::onGoBoardDetails()
{
    if (const std::optional<EditingLevel> level = boardDetailsLevel(m_nItemKind))
        getController()->executeCommand(createChangeLevelCommand(*level), nullptr);
}

void BoardForm::warningBoardWithAttributesChanges()
{
    if (!m_bPlainBoard)
        boardpanelsupport::warnAboutAttributes(this);
}

void BoardForm::Focus_1stEnabledAfterRotationalWidget()
{
    ui.btnGoBoardDetails->setFocus();
    focusNextPrevChild(false);
}

void BoardForm::FocusLastEnabledBeforeDimLocWidget()
{
    ui.pushButtonCost->setFocus();
    focusNextPrevChild(true);
}

bool BoardForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
    {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == ui.pushButtonCost && key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier)
        {
            emit FocusForwardsToDimLocWidget();
            return true;
        }
        if (watched == ui.btnGoBoardDetails && key->key() == Qt::Key_Backtab)
        {
            emit FocusBackwardsToRotationalWidget();
            return true;
        }
    }
    return CAbstractForm::eventFilter(watched, event);
}
