// The board details panel.
#include "forms/BoardDetailsForm.h"

#include "commands/CSelectSurfacingCommand.h"
#include "commands/CSwitchOnOffEditSurfaceCommand.h"
#include "commands/CUpdateBoardDetailsCommand.h"
#include "commands/IController.h"
#include "dataaccess/FaceIdentifier.h"
#include "forms/AttributeTexts.h"
#include "forms/BoardDetailDialogs.h"
#include "forms/BoardPanelSupport.h"
#include "forms/HSDialog.h"
#include "forms/PanelSupport.h"
#include "formwidgets/GeneralDimLocWidget.h"
#include "geometryrules/BoardPlacement.h"
#include "helpers/CPoint.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CContouring.h"
#include "model/CControlPoint.h"
#include "model/CEdge.h"
#include "model/CJoinery.h"
#include "model/CMaterial.h"
#include "model/CProject.h"
#include "model/CSurface.h"
#include "model/CSurfacing.h"
#include "model/IModel.h"
#include "platform/UserMessages.h"
#include "renderwindow/engine/SelectionManager.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace
{
void notAvailable(QWidget* parent)
{
    platform::information(parent, QStringLiteral("Warning"),
                          QStringLiteral("The board detail dialogs are not available in this installation."));
}

CContouring* copyOf(const IContouring* contouring)
{
    const auto* concrete = dynamic_cast<const CContouring*>(contouring);
    return concrete ? new CContouring(*concrete) : nullptr;
}

CJoinery* copyOf(const IJoinery* joinery)
{
    const auto* concrete = dynamic_cast<const CJoinery*>(joinery);
    return concrete ? new CJoinery(*concrete) : nullptr;
}
} // namespace

BoardDetailsForm::BoardDetailsForm(ItemKind itemKind, QWidget* parent)
    : CAbstractForm(parent), m_itemKind(itemKind)
{
    ui.setupUi(this);
    ui.btnShapeSpreadsheet->hide();
    ui.btnShapeSpreadsheet->setEnabled(false);
    ui.checkFlipY->hide();
    ui.btnShowAttrOnImg->setEnabled(false);
    ui.btnShowAttrOnImg->hide();
    ui.btnRail->hide();
    ui.btnStile->hide();
    ui.groupBoxErrors->hide();
    ui.btnSlanting->hide();
    setMinimumHeight(minimumHeight() - (ui.btnStile->sizeHint().height() + 6));
    setDefaults();

    connect(ui.btnJoinery, &QPushButton::clicked, this, &BoardDetailsForm::onJoineryClick);
    connect(ui.btnSurfacing, &QPushButton::clicked, this, &BoardDetailsForm::onSurfacingClick);
    connect(ui.btnContourEdge, &QPushButton::clicked, this, &BoardDetailsForm::onContourEdge);
    connect(ui.checkFlipX, &QCheckBox::clicked, this, &BoardDetailsForm::onFlipXClick);
    connect(ui.checkFlipY, &QCheckBox::clicked, this, &BoardDetailsForm::onFlipYClick);
    connect(ui.btnHoles, &QPushButton::clicked, this, &BoardDetailsForm::onHoleAttributeBtn);
    connect(ui.btnNonRound, &QPushButton::clicked, this, &BoardDetailsForm::onNonRoundHoleAttributeBtn);
    connect(ui.btnHolesSpreadsheet, &QPushButton::clicked, this, &BoardDetailsForm::onHolesSpreadsheet);
    connect(ui.btnShapeSpreadsheet, &QPushButton::clicked, this, &BoardDetailsForm::onShapeSpreadsheetClick);
    connect(ui.DimLocWidget, &GeneralDimLocWidget::FocusForwards, this,
            &BoardDetailsForm::Focus_1stEnabledAfterDimLocWidget);
    connect(ui.btnShape, &QPushButton::clicked, this, &BoardDetailsForm::setAdditionalAttributesFormShape);
    connect(ui.pushButtonRemove, &QPushButton::clicked, this, &BoardDetailsForm::onRemoveClicked);
    connect(ui.DimLocWidget, &GeneralDimLocWidget::sizeChanged, this,
            &BoardDetailsForm::warningBoardWithAttributesChanges);
    connect(ui.DimLocWidget, &GeneralDimLocWidget::Verified, this, &BoardDetailsForm::onDimLocWidgetVerified);
    connect(ui.DimLocWidget, &GeneralDimLocWidget::Inconsistent, this, &CAbstractForm::NotifyInputRefused);
    connect(getController(), &IController::ModelChanged, this,
            [this](eElementChangeSource source, ActionDetails*) { onModelChanged(source); });
    connect(this, &BoardDetailsForm::FocusBackwardsToDimLocWidget, ui.DimLocWidget,
            &GeneralDimLocWidget::FocusLastEnabled);
    createTableDialogs();
    Update(eElementChangeSource::ecsGeneralRefresh, nullptr);
}

BoardDetailsForm::~BoardDetailsForm() = default;

void BoardDetailsForm::createTableDialogs()
{
    IBoardDetailDialogs* dialogs = boarddetaildialogs::installed();
    m_holesDialog = new HSDialog(this);
    m_holesDialog->setWindowTitle(QStringLiteral("Holes"));
    auto* holesLayout = new QVBoxLayout(m_holesDialog);
    holesLayout->setContentsMargins(1, 1, 1, 1);
    if (dialogs && (m_holeTable = dialogs->createHoleTable(m_holesDialog, m_itemKind)))
        holesLayout->addWidget(m_holeTable);
    connect(m_holesDialog, &QDialog::finished, this, &BoardDetailsForm::deselectAllHoles);

    m_shapeDialog = new CHelpDialog(QStringLiteral("shapecontrolpoints.html"), this);
    m_shapeDialog->setWindowTitle(QStringLiteral("Shape control points"));
    auto* shapeLayout = new QVBoxLayout(m_shapeDialog);
    shapeLayout->setContentsMargins(1, 1, 1, 1);
    if (dialogs && (m_shapeTable = dialogs->createShapeTable(m_shapeDialog)))
        shapeLayout->addWidget(m_shapeTable);
}

void BoardDetailsForm::setItemKind(ItemKind kind)
{
    m_itemKind = kind;
    if (IBoardDetailDialogs* dialogs = boarddetaildialogs::installed())
        if (m_holeTable)
            dialogs->setHoleTableKind(m_holeTable, kind);
}

CBoard* BoardDetailsForm::getCurrentBoard(IModel* model, ItemIdentifier& identifier) const
{
    CBoard* board = model ? model->getCurrentBoard() : nullptr;
    if (board)
        board->makeIdentifier(&identifier);
    return board;
}

IJoinery* BoardDetailsForm::getJoinery(bool take)
{
    return take ? m_joinery.release() : m_joinery.get();
}

void BoardDetailsForm::setJoinery(IJoinery* joinery)
{
    m_joinery.reset(joinery);
}

void BoardDetailsForm::setDefaults()
{
    ui.DimLocWidget->clear();
}

bool BoardDetailsForm::isRelevantChange(eElementChangeSource source)
{
    switch (source)
    {
    case eElementChangeSource::ecsCurrentLevel:
    case eElementChangeSource::ecsEdge:
    case eElementChangeSource::ecsSurface:
    case eElementChangeSource::ecsEditSurfaceMode:
    case eElementChangeSource::ecsEditSlantingMode:
    case eElementChangeSource::ecsHoleInEdge:
    case eElementChangeSource::ecsHoleInSurface:
    case eElementChangeSource::ecsInsertMaterialsMode:
    case eElementChangeSource::ecsDimInsertMode:
        return true;
    default:
        return isBoardKind(itemKindOf(source));
    }
}

bool BoardDetailsForm::clearsStateOnUpdate(eElementChangeSource source, ActionDetails*)
{
    return source != eElementChangeSource::ecsEdge && source != eElementChangeSource::ecsSurface;
}

void BoardDetailsForm::applyShapeModeEnabling(bool shapeMode)
{
    ui.btnSlanting->setEnabled(!shapeMode);
    ui.DimLocWidget->setEnabled(!shapeMode);
    ui.btnHolesSpreadsheet->setEnabled(!shapeMode);
    for (QWidget* w : std::initializer_list<QWidget*>{ui.btnHoles, ui.btnNonRound, ui.groupBoxEdge,
                                                      ui.btnSurfacing, ui.labelSurfacing})
        w->setEnabled(false);
    ui.pushButtonRemove->hide();
    if (shapeMode && m_holesDialog->isVisible())
        m_holesDialog->close();
    if (!shapeMode && m_shapeDialog->isVisible())
        m_shapeDialog->close();
    ui.btnShape->setEnabled(true);
    ui.btnShapeSpreadsheet->setVisible(shapeMode);
    ui.btnShapeSpreadsheet->setEnabled(shapeMode);
}

void BoardDetailsForm::updateFromModel(IModel* model, eElementChangeSource source, ActionDetails* details)
{
    CProject* project = panelsupport::project(model);
    switch (source)
    {
    case eElementChangeSource::ecsCurrentLevel:
    {
        const bool boardLevel = model && model->getLevel() == EditingLevel::BoardInAssembly;
        if (model && !boardLevel)
        {
            m_holesDialog->close();
            m_shapeDialog->close();
        }
        // The assembly's origin marker is kept out of the way while one of its boards is edited.
        CBoard* board = model ? model->getCurrentBoard() : nullptr;
        CAssembly* assembly = board ? dynamic_cast<CAssembly*>(board->getParent()) : nullptr;
        if (!assembly && model && !boardLevel)
            assembly = model->getCurrentAssembly();
        if (assembly)
            assembly->applyShowOrigin(boardLevel);
        return;
    }
    case eElementChangeSource::ecsEditSurfaceMode:
    {
        const bool shapeMode = project && project->isEditSurfaceMode();
        ui.btnShape->setText(shapeMode ? QStringLiteral("Exit Shape") : QStringLiteral("Shape"));
        applyShapeModeEnabling(shapeMode);
        return;
    }
    case eElementChangeSource::ecsEditSlantingMode:
        ui.btnSlanting->setText(project && project->isEditSlantingMode() ? QStringLiteral("Exit Slant")
                                                                         : QStringLiteral("Slant"));
        return;
    case eElementChangeSource::ecsDimInsertMode:
        if (model)
            if (std::optional<bool> enabled =
                    panelsupport::dimensionInsertEnabling(*model, model->getCurrentBoard(), details))
                setEnabled(*enabled);
        return;
    default:
        refreshBoard(model);
    }
}

void BoardDetailsForm::refreshBoard(IModel* model)
{
    CProject* project = panelsupport::project(model);
    ItemIdentifier identifier;
    CBoard* board = getCurrentBoard(model, identifier);
    const bool shapeMode = project && project->isEditSurfaceMode();
    if (board)
    {
        const bool slanted = board->hasNonZeroSlant();
        const bool slantingMode = project && project->isEditSlantingMode();
        CEdge* edge = board->CEdgeMixinCollection::getCurrent(nullptr);
        CSurface* surface = board->CSurfaceMixinCollection::getCurrent(nullptr);

        ui.labelSurfacing->clear();
        if (surface)
            m_surfacing.reset(surface->getSurfacing() ? new CSurfacing(*surface->getSurfacing())
                                                      : new CSurfacing);
        if (m_surfacing)
            if (const CMaterial* material = model->getMaterialById(m_surfacing->getMaterialId()))
                ui.labelSurfacing->setText(QString::fromStdString(material->getName()));

        GeneralDimLocWidget& dimLoc = *ui.DimLocWidget;
        dimLoc.m_strName = QString::fromStdString(board->getName());
        dimLoc.m_strNotes = QString::fromStdString(board->getNotes());
        dimLoc.setLocationAndSize(board->getLocation(), board->getDimensions());
        board->getParentOrigin(dimLoc.m_dParentBottom, dimLoc.m_dParentLeft, dimLoc.m_dParentFront);
        updateSlantedSizeLabel(*board);

        m_thickness = helpers::getAxisComponent(board->getThicknessDirection(), board->getDimensions());
        updateAttributeState(*board);
        if (edge && edge->getStartPoint() && edge->getEndPoint())
        {
            const double dx = edge->getEndPoint()->getX() - edge->getStartPoint()->getX();
            const double dy = edge->getEndPoint()->getY() - edge->getStartPoint()->getY();
            m_edgeLength = std::sqrt(dx * dx + dy * dy);
        }
        dimLoc.m_bFractions = board->isDisplayImperial();
        dimLoc.m_bFractionsChosen = board->isDisplayUnitsChosen();
        dimLoc.m_bImperial = panelsupport::isImperial(model);

        if (edge)
        {
            setOwnedObject(copyOf(edge->getContouring()));
            const IContouring* contouring = getOwnedObject();
            {
                const QSignalBlocker x(ui.checkFlipX), y(ui.checkFlipY);
                ui.checkFlipX->setChecked(contouring && contouring->isFlippedX());
                ui.checkFlipY->setChecked(contouring && contouring->isFlippedY());
            }
            m_joinery.reset(copyOf(edge->getJoinery()));
            updateEdgeAttributes(m_joinery.get(), contouring, edge->hasHoles(),
                                 edge->touchesRectangularSurfaceHole());
        }
        else
        {
            updateEdgeAttributes(nullptr, nullptr, false, false);
        }

        dimLoc.applyValues();
        setEnabled(true);
        dimLoc.setEnabled(true);

        ui.groupBoxEdge->setEnabled(edge && !slanted && !slantingMode);
        ui.btnSurfacing->setEnabled(surface != nullptr);
        ui.labelSurfacing->setEnabled(surface != nullptr);
        ui.pushButtonRemove->setVisible(surface && surface->hasSurfacing());
        ui.btnShape->setEnabled(shapeMode ||
                                (surface && !slanted && !slantingMode && !board->hasAttributes() &&
                                 !board->hasSurfaceWithSurfacing() && !board->hasEdgeWithContouring() &&
                                 !board->hasEdgeWithJoinery()));
        ui.btnSlanting->setEnabled(!board->isHiddenInScene());
        updateHoleButtons();
        updateMaterialLabel();
        if (slantingMode)
            dimLoc.setEnabled(false);
        dimLoc.resetHighlight();
        if (!shapeMode)
            return;
    }
    const bool enable = shapeMode;
    setEnabled(enable);
    ui.DimLocWidget->setEnabled(enable);
    // Inside shape mode the face tools stay grey as on entering it, also when an undo brings back the
    // faces that leaving it had cleared.
    if (shapeMode)
    {
        for (QWidget* w : std::initializer_list<QWidget*>{ui.btnHoles, ui.btnNonRound, ui.groupBoxEdge,
                                                          ui.btnSurfacing, ui.labelSurfacing,
                                                          ui.btnHolesSpreadsheet})
            w->setEnabled(false);
        ui.pushButtonRemove->hide();
    }
}

void BoardDetailsForm::updateEdgeAttributes(const IJoinery* joinery, const IContouring* contouring,
                                            bool edgeHasHoles, bool touchesNonRoundHole)
{
    QString joineryLabel = QStringLiteral("None");
    QString contouringLabel = QStringLiteral("None");
    bool j = joinery && joinery->joineryType() != JoineryType::None;
    bool c = contouring && contouring->contouringType() != eContouringType::None;
    if (j)
    {
        c = false;
        ui.checkFlipX->setChecked(false);
        ui.checkFlipY->setChecked(false);
        ui.checkFlipX->setEnabled(false);
        ui.checkFlipY->setEnabled(false);
        joineryLabel = QString::fromStdString(joineryText(*joinery));
    }
    else if (c)
    {
        const IContouring* owned = getOwnedObject();
        contouringLabel = QString::fromStdString(
            contouringText(*contouring, owned && owned->isFlippedX(), owned && owned->isFlippedY()));
        ui.checkFlipY->setEnabled(false);
        ui.checkFlipX->setEnabled(true);
    }
    else
    {
        // An edge with holes takes neither; a free edge may take both.
        j = c = !(edgeHasHoles || touchesNonRoundHole);
        ui.checkFlipX->setChecked(false);
        ui.checkFlipY->setChecked(false);
        ui.checkFlipX->setEnabled(false);
        ui.checkFlipY->setEnabled(false);
    }
    ui.btnJoinery->setEnabled(j);
    ui.labelJoinery->setEnabled(j);
    ui.labelJoinery->setText(joineryLabel);
    ui.btnContourEdge->setEnabled(c);
    ui.labelContouring->setEnabled(c);
    ui.labelContouring->setText(contouringLabel);
    ui.btnEdging->setEnabled(false);
    ui.labelEdging->setEnabled(false);
    ui.labelEdging->setText(QStringLiteral("None"));
}

void BoardDetailsForm::updateHoleButtons()
{
    IModel* model = getController()->getModel();
    CProject* project = panelsupport::project(model);
    ItemIdentifier identifier;
    CBoard* board = getCurrentBoard(model, identifier);
    if (!board)
        return;
    CEdge* edge = board->CEdgeMixinCollection::getCurrent(nullptr);
    CSurface* surface = board->CSurfaceMixinCollection::getCurrent(nullptr);
    if (!board->hasNonZeroSlant() && !(project && (project->isEditSlantingMode() || project->isEditSurfaceMode())))
    {
        const bool holesAllowed =
            surface || (edge && !edge->hasContouring() && !edge->hasJoinery() && !edge->isCurved());
        ui.btnHoles->setEnabled(holesAllowed);
        ui.btnNonRound->setEnabled(holesAllowed);
        ui.btnHolesSpreadsheet->setEnabled(board->hasAttributes());
    }
    else
    {
        ui.btnHoles->setEnabled(false);
        ui.btnNonRound->setEnabled(false);
        ui.btnHolesSpreadsheet->setEnabled(false);
    }
}

void BoardDetailsForm::updateSlantedSizeLabel(const CBoard& board)
{
    if (!board.hasNonZeroSlant())
    {
        ui.DimLocWidget->showBoardSizeNote(false, 0.0, 0.0);
        return;
    }
    const std::pair<double, double> extents =
        boardpanelsupport::slantedExtents(getController()->getModel(), board);
    ui.DimLocWidget->showBoardSizeNote(true, extents.first, extents.second);
}

void BoardDetailsForm::updateAttributeState(const CBoard& board)
{
    m_noAttributes = !boardpanelsupport::hasAttributes(board);
    ui.DimLocWidget->setThicknessAxis(board.getThicknessDirection());
}

void BoardDetailsForm::updateMaterialLabel()
{
    IModel* model = getController()->getModel();
    ItemIdentifier identifier;
    boardpanelsupport::showMaterial(ui.labelMaterial, model, getCurrentBoard(model, identifier));
}

void BoardDetailsForm::resetSizeFromBoard(const CBoard& board)
{
    ui.DimLocWidget->setLocationAndSize(board.getLocation(), board.getDimensions());
}

bool BoardDetailsForm::verifyInput()
{
    ItemIdentifier identifier;
    CBoard* board = getCurrentBoard(getController()->getModel(), identifier);
    if (!board)
        return false;
    const GeneralDimLocWidget& dimLoc = *ui.DimLocWidget;
    const double size[3] = {dimLoc.m_dHeight, dimLoc.m_dWidth, dimLoc.m_dDepth};
    std::string refusal;
    if (CPoint::validateResize(*board, size, &refusal))
        return true;
    resetSizeFromBoard(*board);
    platform::warning(this, QStringLiteral("Warning"), QString::fromStdString(refusal));
    ui.DimLocWidget->applyValues();
    NotifyVerified();
    return false;
}

ICommand* BoardDetailsForm::createUpdateCommand()
{
    IModel* model = getController()->getModel();
    auto* board = model ? dynamic_cast<CBoard*>(model->getCurrentEntity()) : nullptr;
    if (!board)
        return nullptr;
    ItemIdentifier identifier;
    board->makeIdentifier(&identifier);
    auto* command = new CUpdateBoardDetailsCommand;
    command->setIdentifier(identifier);
    GeneralDimLocWidget& dimLoc = *ui.DimLocWidget;
    command->setName(dimLoc.m_strName.toStdString());
    command->setNotes(dimLoc.m_strNotes.toStdString());
    double location[3], dimensions[3];
    dimLoc.getLocationAndSize(location, dimensions);
    command->setLocation(location);
    command->setDimensions(dimensions);
    if (const IContouring* owned = getOwnedObject())
    {
        CContouring& target = command->contouring();
        target.setMachine(owned->getMachine());
        target.setContourType(owned->getContourType());
        target.setParameters(owned->getParameters());
        target.setFirstReal(owned->getFirstReal());
        target.setHorizontalOffset(owned->getHorizontalOffset());
        target.setLength(owned->getLength());
        target.setFlippedX(owned->isFlippedX());
        target.setFlippedY(owned->isFlippedY());
        target.setNotes(owned->getNotes());
    }
    if (const IJoinery* joinery = m_joinery.get())
    {
        CJoinery& target = command->joinery();
        target.setMachine(joinery->getMachine());
        target.setJoineryType(joinery->getJoineryType());
        target.setDimensions(joinery->getDimensions());
        target.setVerticalOffset(joinery->getVerticalOffset());
        target.setHeight(joinery->getHeight());
        target.setHorizontalOffset(joinery->getHorizontalOffset());
        target.setLength(joinery->getLength());
        target.setFirstReal(joinery->getFirstReal());
        target.setCenteredHorizontally(joinery->isCenteredHorizontally());
        target.setCenteredVertically(joinery->isCenteredVertically());
        target.setNotes(joinery->getNotes());
        target.setLabel(joinery->getLabel());
    }
    command->setFractionMode(dimLoc.m_bFractions);
    dimLoc.m_bFractionsChosen = true;
    command->setFractionModeSet(dimLoc.m_bFractionsChosen);

    CEdge* edge = board->CEdgeMixinCollection::getCurrent(nullptr);
    updateEdgeAttributes(m_joinery.get(), getOwnedObject(), edge && edge->hasHoles(), false);
    updateAttributeState(*board);
    return command;
}

void BoardDetailsForm::showErrors(std::list<std::string>& messages)
{
    updateEdgeAttributes(nullptr, nullptr, false, false);
    panelsupport::showErrorGroup(messages, ui.listErrors, ui.groupBoxErrors);
    clearMessages();
    getMessages() = messages;
    setValid(false);
}

void BoardDetailsForm::clearErrors()
{
    panelsupport::clearErrorGroup(ui.listErrors, ui.groupBoxErrors);
    setValid(true);
}

void BoardDetailsForm::onBlinking(QColor* p_pColor)
{
    if (!p_pColor)
        return;
    panelsupport::blink(*p_pColor, {ui.DimLocWidget}, ui.listErrors);
}

void BoardDetailsForm::onModelChanged(eElementChangeSource source)
{
    IModel* model = getController()->getModel();
    if (source == eElementChangeSource::ecsEditSurfaceMode)
    {
        CProject* project = panelsupport::project(model);
        applyShapeModeEnabling(project && project->isEditSurfaceMode());
        return;
    }
    ItemIdentifier identifier;
    CBoard* board = getCurrentBoard(model, identifier);
    if (isBoardKind(itemKindOf(source)))
    {
        if (board)
            updateHoleButtons();
    }
    else if (source == eElementChangeSource::ecsShapeEdit && board)
    {
        ui.DimLocWidget->m_dHeight = board->getDimensions()[0];
        ui.DimLocWidget->m_dWidth = board->getDimensions()[1];
        ui.DimLocWidget->m_dDepth = board->getDimensions()[2];
        ui.DimLocWidget->applyValues();
    }
}

void BoardDetailsForm::onJoineryClick()
{
    IBoardDetailDialogs* dialogs = boarddetaildialogs::installed();
    if (!dialogs)
    {
        notAvailable(this);
        return;
    }
    dialogs->runJoinery(*this, panelsupport::isImperial(getController()->getModel()));
}

void BoardDetailsForm::onContourEdge()
{
    IModel* model = getController()->getModel();
    ItemIdentifier identifier;
    CBoard* board = getCurrentBoard(model, identifier);
    if (!board)
        return;
    CEdge* edge = board->CEdgeMixinCollection::getCurrent(nullptr);
    if (edge && edge->hasHoles())
    {
        platform::warning(
            this, QStringLiteral("Contouring"),
            QStringLiteral("Can't apply contouring for the selected edge because it has holes."));
        return;
    }
    if (board->hasNonZeroSlant())
    {
        platform::warning(
            this, QStringLiteral("Contouring"),
            QStringLiteral("Can't apply contouring for the selected edge because the board is slanted."));
        return;
    }
    IBoardDetailDialogs* dialogs = boarddetaildialogs::installed();
    if (!dialogs)
    {
        notAvailable(this);
        return;
    }
    dialogs->runContour(*this, panelsupport::isImperial(model), m_thickness);
}

void BoardDetailsForm::onFlipXClick(bool checked)
{
    ui.checkFlipY->setChecked(false);
    if (auto* contouring = dynamic_cast<CContouring*>(getOwnedObject()))
    {
        contouring->setFlippedX(checked);
        contouring->setFlippedY(false);
        VerifyAndApply();
    }
}

void BoardDetailsForm::onFlipYClick(bool checked)
{
    ui.checkFlipX->setChecked(false);
    if (auto* contouring = dynamic_cast<CContouring*>(getOwnedObject()))
    {
        contouring->setFlippedY(checked);
        contouring->setFlippedX(false);
        VerifyAndApply();
    }
}

void BoardDetailsForm::onSurfacingClick()
{
    IBoardDetailDialogs* dialogs = boarddetaildialogs::installed();
    if (!dialogs)
    {
        notAvailable(this);
        return;
    }
    int materialId = m_surfacing ? m_surfacing->getMaterialId() : 0;
    int orientation = m_surfacing ? m_surfacing->getOrientation() : 0;
    if (!dialogs->runSurfacing(this, materialId, orientation) || materialId == 0)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!m_surfacing)
        m_surfacing = std::make_unique<CSurfacing>();
    m_surfacing->setMaterialId(materialId);
    m_surfacing->setOrientation(orientation);
    ItemIdentifier identifier;
    if (getCurrentBoard(getController()->getModel(), identifier))
        getController()->executeCommand(new CSelectSurfacingCommand(identifier, new CSurfacing(*m_surfacing)),
                                        nullptr);
    QApplication::restoreOverrideCursor();
}

void BoardDetailsForm::onRemoveClicked()
{
    m_surfacing.reset();
    ItemIdentifier identifier;
    if (getCurrentBoard(getController()->getModel(), identifier))
        getController()->executeCommand(new CSelectSurfacingCommand(identifier, nullptr), nullptr);
}

void BoardDetailsForm::runHoleSetup(bool round)
{
    ItemIdentifier identifier;
    CBoard* board = getCurrentBoard(getController()->getModel(), identifier);
    IEntity* face = board ? board->getCurrentFace() : nullptr;
    if (!face)
        return;
    IBoardDetailDialogs* dialogs = boarddetaildialogs::installed();
    if (!dialogs)
    {
        notAvailable(this);
        return;
    }
    FaceIdentifier faceIdentifier;
    face->makeIdentifier(&faceIdentifier);
    if (dialogs->runHoleSetup(this, faceIdentifier, face->getItemKind() == ItemKind::Edge, round))
        emit updateBoard();
}

void BoardDetailsForm::onHoleAttributeBtn()
{
    runHoleSetup(true);
}

void BoardDetailsForm::onNonRoundHoleAttributeBtn()
{
    runHoleSetup(false);
}

void BoardDetailsForm::onHolesSpreadsheet()
{
    m_holesDialog->show();
    if (IBoardDetailDialogs* dialogs = boarddetaildialogs::installed(); dialogs && m_holeTable)
        dialogs->refillHoleTable(m_holeTable, false);
}

void BoardDetailsForm::onShapeSpreadsheetClick()
{
    m_shapeDialog->show();
}

void BoardDetailsForm::Focus_1stEnabledAfterDimLocWidget()
{
    ui.btnJoinery->setFocus();
}

void BoardDetailsForm::deselectAllHoles()
{
    if (SelectionManager* selection = SelectionManager::getInstance())
        emit selection->selectionChanged(SelectionManager::ActionData());
}

void BoardDetailsForm::setAdditionalAttributesFormShape()
{
    IModel* model = getController()->getModel();
    CProject* project = panelsupport::project(model);
    ItemIdentifier identifier;
    CBoard* board = getCurrentBoard(model, identifier);
    if (!project || !board)
        return;
    ICommand* toggle = createSwitchEditSurfaceCommand(!project->isEditSurfaceMode());
    if (project->isEditSurfaceMode())
    {
        // Leaving shape mode clears the board's current faces in the same step.
        toggle = panelsupport::withoutCurrentFaces(identifier, toggle);
    }
    else if (board->hasNonZeroSlant())
    {
        delete toggle;
        platform::information(this, QStringLiteral("Warning"),
                              QStringLiteral("Can't enter shape mode because the board is slanted."));
        return;
    }
    getController()->executeCommand(toggle, nullptr);
}

void BoardDetailsForm::onSlantingToggled()
{
    ItemIdentifier identifier;
    CBoard* board = getCurrentBoard(getController()->getModel(), identifier);
    if (!board)
        return;
    boardpanelsupport::toggleSlanting(this, *getController(), identifier,
                                      board->hasAttributes() || board->hasEdgeWithContouring() ||
                                          board->hasEdgeWithJoinery());
}

void BoardDetailsForm::warningBoardWithAttributesChanges()
{
    if (!m_noAttributes)
        boardpanelsupport::warnAboutAttributes(this);
}

void BoardDetailsForm::onDimLocWidgetVerified()
{
    VerifyAndApply();
    ItemIdentifier identifier;
    if (CBoard* board = getCurrentBoard(getController()->getModel(), identifier))
        if (board->hasNonZeroSlant())
            updateSlantedSizeLabel(*board);
}
