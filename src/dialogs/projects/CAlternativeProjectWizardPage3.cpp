// The boards page of the new-project wizard.
#include "CAlternativeProjectWizardPage3.h"

#include "CProjectPreviewWidget.h"

#include "appcore/CCommandDB.h"
#include "appcore/IDatabase.h"
#include "codes/EntityTypes.h"
#include "codes/ItemKind.h"
#include "commands/CUpdateBoardCommand.h"
#include "commands/IController.h"
#include "commands/ObjectGeometry.h"
#include "dataaccess/CConnectionScope.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CMaterialService.h"
#include "dataaccess/ITexture.h"
#include "formwidgets/OrientationPicture.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CMaterial.h"
#include "model/CProject.h"
#include "model/IModel.h"
#include "platform/UserMessages.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include <cmath>

namespace
{
constexpr double kMaterialSheetSize = 9000.0;
constexpr int kSwatchSize = 64;

QPushButton* orientationButton(QWidget* parent, const char* name, ThicknessAxis orientation)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setCheckable(true);
    button->setIcon(QIcon(orientationpicture::draw(orientation, true)));
    return button;
}
} // namespace

CAlternativeProjectWizardPage3::CAlternativeProjectWizardPage3(QWidget* parent) : QWizardPage(parent)
{
    setupUi();

    m_ownedAssembly = std::make_unique<CAssembly>();
    m_assembly = m_ownedAssembly.get();
    m_assembly->setName("Assembly0");

    auto board = std::make_unique<CBoard>();
    m_sliders[HeightControl]->setValue(10);
    m_sliders[WidthControl]->setValue(1);
    m_sliders[DepthControl]->setValue(10);
    board->setThicknessDirection(kindValue(ThicknessAxis::Vertical));
    const double location[3] = {0, 0, 0};
    const double dimensions[3] = {10, 1, 10};
    objectgeometry::setBoardBox(*board, location, dimensions, CBoard::kKeepThicknessDirection,
                                dimensions[kindValue(ThicknessAxis::Vertical)], nullptr);
    board->setMaterialId(1);
    m_board = board.get();
    m_assembly->CBoardMixinCollection::add(board.release(), -1);

    connect(m_pushButtonAddBoard, &QPushButton::clicked, this,
            &CAlternativeProjectWizardPage3::onAddBoardButton);
    connect(m_pushButtonLR, &QPushButton::clicked, this, &CAlternativeProjectWizardPage3::onLRbutton);
    connect(m_pushButtonBF, &QPushButton::clicked, this, &CAlternativeProjectWizardPage3::onBFbutton);
    connect(m_pushButtonTB, &QPushButton::clicked, this, &CAlternativeProjectWizardPage3::onTBbutton);
    connect(m_comboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CAlternativeProjectWizardPage3::onTextureChanged);
    using Page = CAlternativeProjectWizardPage3;
    const auto spin = [this](Control control, void (Page::*slot)(double))
    { connect(m_spinBoxes[control], qOverload<double>(&QDoubleSpinBox::valueChanged), this, slot); };
    spin(WidthControl, &Page::onWidthSpinBoxChanged);
    spin(HeightControl, &Page::onHeightSpinBoxChanged);
    spin(DepthControl, &Page::onDepthSpinBoxChanged);
    spin(BottomControl, &Page::onBottomSpinBoxChanged);
    spin(LeftControl, &Page::onLeftSpinBoxChanged);
    spin(FrontControl, &Page::onFrontSpinBoxChanged);
    const auto slide = [this](Control control, void (Page::*slot)(int))
    { connect(m_sliders[control], &QSlider::valueChanged, this, slot); };
    slide(WidthControl, &Page::onWidthSliderChanged);
    slide(HeightControl, &Page::onHeightSliderChanged);
    slide(DepthControl, &Page::onDepthSliderChanged);
    slide(BottomControl, &Page::onBottomSliderChanged);
    slide(LeftControl, &Page::onLeftSliderChanged);
    slide(FrontControl, &Page::onFrontSliderChanged);
}

CAlternativeProjectWizardPage3::~CAlternativeProjectWizardPage3() = default;

void CAlternativeProjectWizardPage3::setupUi()
{
    setObjectName(QStringLiteral("CAlternativeProjectWizardPage3Class"));
    setWindowTitle(tr("Form"));
    resize(721, 545);
    setMinimumSize(721, 545);
    setMaximumSize(721, 545);

    auto* gridWidget = new QWidget(this);
    gridWidget->setObjectName(QStringLiteral("gridLayoutWidget"));
    gridWidget->setGeometry(10, 20, 251, 458);
    auto* grid = new QGridLayout(gridWidget);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);

    grid->addWidget(new QLabel(tr("Board's name:"), gridWidget), 0, 0);
    m_lineEditBoardName = new QLineEdit(tr("Board"), gridWidget);
    m_lineEditBoardName->setObjectName(QStringLiteral("lineEditBoardName"));
    grid->addWidget(m_lineEditBoardName, 0, 1);

    struct Row
    {
        Control control;
        const char* caption;
        const char* spinName;
        const char* sliderName;
        int decimals;
        double minimum;
        double value;
        int gridRow;
    };
    const Row rows[] = {
        {WidthControl, "Width", "doubleSpinBoxWidth", "horizontalSliderWidth", 3, 0.001, 1, 1},
        {HeightControl, "Height", "doubleSpinBoxHeight", "horizontalSliderHeight", 3, 0.001, 10, 3},
        {DepthControl, "Depth", "doubleSpinBoxDepth", "horizontalSliderDepth", 3, 0.001, 10, 5},
        {LeftControl, "Left", "doubleSpinBoxLeft", "horizontalSliderLeft", 2, 0, 0, 8},
        {BottomControl, "Bottom", "doubleSpinBoxBottom", "horizontalSliderBottom", 2, 0, 0, 10},
        {FrontControl, "Front", "doubleSpinBoxFront", "horizontalSliderFront", 2, 0, 0, 12},
    };
    grid->addWidget(new QLabel(tr("Board's size:"), gridWidget), 1, 0);
    grid->addWidget(new QLabel(tr("Board's position:"), gridWidget), 8, 0);
    for (const Row& row : rows)
    {
        auto* box = new QDoubleSpinBox(gridWidget);
        box->setObjectName(QLatin1String(row.spinName));
        box->setDecimals(row.decimals);
        box->setRange(row.minimum, 1000000000);
        box->setValue(row.value);
        auto* line = new QHBoxLayout();
        line->addWidget(new QLabel(tr(row.caption), gridWidget));
        line->addWidget(box);
        grid->addLayout(line, row.gridRow, 1);
        auto* slider = new QSlider(Qt::Horizontal, gridWidget);
        slider->setObjectName(QLatin1String(row.sliderName));
        grid->addWidget(slider, row.gridRow + 1, 1);
        m_spinBoxes[row.control] = box;
        m_sliders[row.control] = slider;
    }

    auto* orientation = new QHBoxLayout();
    orientation->setObjectName(QStringLiteral("horizontalLayout_7"));
    m_pushButtonLR = orientationButton(gridWidget, "pushButtonLR", ThicknessAxis::Vertical);
    m_pushButtonTB = orientationButton(gridWidget, "pushButtonTB", ThicknessAxis::Horizontal);
    m_pushButtonBF = orientationButton(gridWidget, "pushButtonBF", ThicknessAxis::Flat);
    m_pushButtonLR->setText(tr("LR"));
    m_pushButtonTB->setText(tr("TB"));
    m_pushButtonBF->setText(tr("BF"));
    m_pushButtonLR->setToolTip(tr("Left to right"));
    m_pushButtonTB->setToolTip(tr("Top to bottom"));
    m_pushButtonBF->setToolTip(tr("Back to front"));
    m_pushButtonLR->setChecked(true);
    orientation->addStretch();
    orientation->addWidget(m_pushButtonLR);
    orientation->addStretch();
    orientation->addWidget(m_pushButtonTB);
    orientation->addStretch();
    orientation->addWidget(m_pushButtonBF);
    orientation->addStretch();
    grid->addLayout(orientation, 7, 1);

    grid->addWidget(new QLabel(tr("Texture:"), gridWidget), 14, 0);
    m_comboBox = new QComboBox(gridWidget);
    m_comboBox->setObjectName(QStringLiteral("comboBox"));
    m_comboBox->setMinimumSize(90, 80);
    m_comboBox->setMaxVisibleItems(4);
    grid->addWidget(m_comboBox, 14, 1);

    auto* viewContainer = new QWidget(this);
    viewContainer->setObjectName(QStringLiteral("viewContainer"));
    viewContainer->setGeometry(290, 20, 400, 400);
    viewContainer->setMinimumSize(400, 400);
    m_preview = new CProjectPreviewWidget(viewContainer);
    m_preview->setFixedSize(400, 400);

    m_pushButtonAddBoard = new QPushButton(tr("Add another board"), this);
    m_pushButtonAddBoard->setObjectName(QStringLiteral("pushButtonAddBoard"));
    m_pushButtonAddBoard->setGeometry(80, 500, 111, 23);
}

void CAlternativeProjectWizardPage3::fillTextureCombo()
{
    IModel* model = getController()->getModel();
    if (model->getTextures().getCount() == 0)
    {
        CConnectionScope scope(currentDatabase());
        if (scope.database())
            model->loadTextures(scope.database());
    }
    const QSignalBlocker blocker(m_comboBox);
    m_comboBox->clear();
    m_comboBox->setIconSize(QSize(kSwatchSize, kSwatchSize));
    m_comboBox->addItem(tr("None"), 0);
    const EntityCollection<ITexture>& textures = model->getTextures();
    for (int i = 0; i < textures.getCount(); ++i)
    {
        const ITexture* texture = textures.getAt(i, nullptr);
        const std::shared_ptr<QPixmap> image = texture->getImage();
        m_comboBox->addItem(image ? QIcon(*image) : QIcon(), QString(), texture->getDatabaseId());
    }
}

void CAlternativeProjectWizardPage3::initializePage()
{
    if (!m_project)
        return;
    // Entered again after Back: the assembly is already the project's.
    if (m_ownedAssembly)
        m_project->CAssemblyMixinCollection::add(m_ownedAssembly.release(), -1);
    const double* size = m_project->getSize();
    m_assembly->setDimensions(size);

    fillTextureCombo();
    if (m_comboBox->count() > 1)
        m_comboBox->setCurrentIndex(1);

    m_spinBoxes[HeightControl]->setMaximum(size[0]);
    m_spinBoxes[BottomControl]->setMaximum(size[0]);
    m_spinBoxes[WidthControl]->setMaximum(size[1]);
    m_spinBoxes[LeftControl]->setMaximum(size[1]);
    m_spinBoxes[DepthControl]->setMaximum(size[2]);
    m_spinBoxes[FrontControl]->setMaximum(size[2]);
    m_sliders[HeightControl]->setMaximum(static_cast<int>(size[0]));
    m_sliders[BottomControl]->setMaximum(static_cast<int>(size[0]));
    m_sliders[WidthControl]->setMaximum(static_cast<int>(size[1]));
    m_sliders[LeftControl]->setMaximum(static_cast<int>(size[1]));
    m_sliders[DepthControl]->setMaximum(static_cast<int>(size[2]));
    m_sliders[FrontControl]->setMaximum(static_cast<int>(size[2]));
    m_preview->refresh();
}

void CAlternativeProjectWizardPage3::spinBoxChanged(Control control, double value)
{
    {
        const QSignalBlocker blocker(m_sliders[control]);
        m_sliders[control]->setValue(static_cast<int>(value));
    }
    updateBoardPreview();
}

void CAlternativeProjectWizardPage3::sliderChanged(Control control, int value)
{
    {
        const QSignalBlocker blocker(m_spinBoxes[control]);
        m_spinBoxes[control]->setValue(value);
    }
    updateBoardPreview();
}

void CAlternativeProjectWizardPage3::onWidthSpinBoxChanged(double value)
{
    spinBoxChanged(WidthControl, value);
}
void CAlternativeProjectWizardPage3::onHeightSpinBoxChanged(double value)
{
    spinBoxChanged(HeightControl, value);
}
void CAlternativeProjectWizardPage3::onDepthSpinBoxChanged(double value)
{
    spinBoxChanged(DepthControl, value);
}
void CAlternativeProjectWizardPage3::onBottomSpinBoxChanged(double value)
{
    spinBoxChanged(BottomControl, value);
}
void CAlternativeProjectWizardPage3::onLeftSpinBoxChanged(double value)
{
    spinBoxChanged(LeftControl, value);
}
void CAlternativeProjectWizardPage3::onFrontSpinBoxChanged(double value)
{
    spinBoxChanged(FrontControl, value);
}
void CAlternativeProjectWizardPage3::onWidthSliderChanged(int value)
{
    sliderChanged(WidthControl, value);
}
void CAlternativeProjectWizardPage3::onHeightSliderChanged(int value)
{
    sliderChanged(HeightControl, value);
}
void CAlternativeProjectWizardPage3::onDepthSliderChanged(int value)
{
    sliderChanged(DepthControl, value);
}
void CAlternativeProjectWizardPage3::onBottomSliderChanged(int value)
{
    sliderChanged(BottomControl, value);
}
void CAlternativeProjectWizardPage3::onLeftSliderChanged(int value)
{
    sliderChanged(LeftControl, value);
}
void CAlternativeProjectWizardPage3::onFrontSliderChanged(int value)
{
    sliderChanged(FrontControl, value);
}

bool CAlternativeProjectWizardPage3::verifyCurrentBoard()
{
    std::list<std::string> messages;
    if (m_board->verify(m_assembly, nullptr, ItemKind::BoardInAssembly, &messages))
        return true;
    platform::warning(this, QStringLiteral("Error"),
                      messages.empty() ? QString() : QString::fromUtf8(messages.front().c_str()));
    return false;
}

void CAlternativeProjectWizardPage3::updateBoardPreview()
{
    double keptLocation[3];
    double keptDimensions[3];
    m_board->getLocationAndDimensions(keptLocation, keptDimensions);
    const double location[3] = {m_spinBoxes[BottomControl]->value(), m_spinBoxes[LeftControl]->value(),
                                m_spinBoxes[FrontControl]->value()};
    const double dimensions[3] = {m_spinBoxes[HeightControl]->value(), m_spinBoxes[WidthControl]->value(),
                                  m_spinBoxes[DepthControl]->value()};
    objectgeometry::setBoardBox(*m_board, location, dimensions, CBoard::kKeepThicknessDirection,
                                dimensions[m_board->getThicknessDirection()], nullptr);
    m_board->setName(m_lineEditBoardName->text().toStdString());
    if (!verifyCurrentBoard())
    {
        objectgeometry::setBoardBox(*m_board, keptLocation, keptDimensions, CBoard::kKeepThicknessDirection,
                                    keptDimensions[m_board->getThicknessDirection()], nullptr);
        restoreControls(keptLocation, keptDimensions);
    }
    m_preview->refresh();
}

void CAlternativeProjectWizardPage3::restoreControls(const double location[3], const double dimensions[3])
{
    const double values[ControlCount] = {dimensions[1], dimensions[0], dimensions[2],
                                         location[1],   location[0],   location[2]};
    for (int i = 0; i < ControlCount; ++i)
    {
        const QSignalBlocker spinBlocker(m_spinBoxes[i]);
        const QSignalBlocker sliderBlocker(m_sliders[i]);
        m_spinBoxes[i]->setValue(values[i]);
        m_sliders[i]->setValue(static_cast<int>(values[i]));
    }
}

void CAlternativeProjectWizardPage3::setOrientation(ThicknessAxis orientation)
{
    m_orientation = orientation;
    m_pushButtonTB->setChecked(orientation == ThicknessAxis::Horizontal);
    m_pushButtonLR->setChecked(orientation == ThicknessAxis::Vertical);
    m_pushButtonBF->setChecked(orientation == ThicknessAxis::Flat);
}

void CAlternativeProjectWizardPage3::onTBbutton()
{
    setOrientation(ThicknessAxis::Horizontal);
    applyOrientation();
}

void CAlternativeProjectWizardPage3::onLRbutton()
{
    setOrientation(ThicknessAxis::Vertical);
    applyOrientation();
}

void CAlternativeProjectWizardPage3::onBFbutton()
{
    setOrientation(ThicknessAxis::Flat);
    applyOrientation();
}

void CAlternativeProjectWizardPage3::applyOrientation()
{
    CUpdateBoardCommand command(*m_board, m_assembly->getCollectionKey(), m_board->getCollectionKey());
    command.setItemKind(ItemKind::BoardInAssembly);
    BoardValues& values = command.values();
    const int wanted = kindValue(m_orientation);
    const int present = m_board->getThicknessDirection();
    values.thicknessDirection = wanted;
    if (wanted != present)
        std::swap(values.dimensions[wanted], values.dimensions[present]);
    command.execute(getController()->getModel());
    // The controls follow the turned board, so that the next edit keeps the new orientation.
    double location[3];
    double dimensions[3];
    m_board->getLocationAndDimensions(location, dimensions);
    restoreControls(location, dimensions);
    m_preview->refresh();
}

void CAlternativeProjectWizardPage3::onAddBoardButton()
{
    m_board->setName(m_lineEditBoardName->text().toStdString());
    if (!verifyCurrentBoard())
        return;
    auto board = std::make_unique<CBoard>();
    board->setMaterialId(m_board->getMaterialId());
    board->setThicknessDirection(kindValue(ThicknessAxis::Vertical));
    const double location[3] = {m_spinBoxes[BottomControl]->value(), m_spinBoxes[LeftControl]->value(),
                                m_spinBoxes[FrontControl]->value()};
    const double dimensions[3] = {m_spinBoxes[HeightControl]->value(), m_spinBoxes[WidthControl]->value(),
                                  m_spinBoxes[DepthControl]->value()};
    objectgeometry::setBoardBox(*board, location, dimensions, CBoard::kKeepThicknessDirection,
                                dimensions[kindValue(ThicknessAxis::Vertical)], nullptr);
    auto chosen = m_chosenTextures.find(m_board);
    if (chosen != m_chosenTextures.end())
        m_chosenTextures[board.get()] = chosen->second;
    m_board = board.get();
    m_assembly->CBoardMixinCollection::add(board.release(), -1);
    // The new board lies left to right; the buttons say so.
    setOrientation(ThicknessAxis::Vertical);
    m_preview->refresh();
}

void CAlternativeProjectWizardPage3::onTextureChanged(int index)
{
    if (index < 0)
        return;
    // Only remembered here: the material is stored with the project on Finish.
    m_chosenTextures[m_board] = m_comboBox->itemData(index).toInt();
    updateBoardPreview();
}

bool CAlternativeProjectWizardPage3::storeChosenMaterials(IDatabase* database)
{
    for (int i = 0; i < m_assembly->CBoardMixinCollection::getCount(); ++i)
    {
        CBoard* board = m_assembly->CBoardMixinCollection::getAt(i, nullptr);
        auto chosen = m_chosenTextures.find(board);
        if (chosen == m_chosenTextures.end())
            continue;
        CMaterial material;
        material.setName(board->getName() + "_material");
        material.setMetrics(m_project->getUnits());
        const double* dimensions = board->getDimensions();
        const double size[3] = {dimensions[board->getThicknessDirection()], kMaterialSheetSize,
                                kMaterialSheetSize};
        material.setSize(size);
        material.setTextureId(chosen->second);
        if (!CDatabaseServiceManager::MaterialService()->save(database, material))
            return false;
        board->setMaterialId(material.getDatabaseId());
    }
    return true;
}

bool CAlternativeProjectWizardPage3::validatePage()
{
    if (!m_project)
        return false;
    std::map<CBoard*, int> materialsBefore;
    for (int i = 0; i < m_assembly->CBoardMixinCollection::getCount(); ++i)
    {
        CBoard* board = m_assembly->CBoardMixinCollection::getAt(i, nullptr);
        materialsBefore[board] = board->getMaterialId();
    }
    m_board->setName(m_lineEditBoardName->text().toStdString());

    QString reason;
    CConnectionScope scope(currentDatabase());
    IDatabase* database = scope.database();
    if (!database)
        reason = tr("The database could not be opened.");
    else if (!database->transaction())
        reason = tr("The database could not start the save.");
    else if (!storeChosenMaterials(database))
        reason = tr("The materials of the boards could not be stored.");
    else if (!m_project->save(database, m_project->getCustomerInfoId(), EntityType::CustomerInfo))
        reason = tr("The project, its assembly or its boards could not be stored.");
    else if (!database->commit())
        reason = tr("The database could not complete the save.");

    if (!reason.isEmpty())
    {
        if (database)
            database->rollback();
        for (const auto& entry : materialsBefore)
            entry.first->setMaterialId(entry.second);
        platform::warning(this, QStringLiteral("Error"),
                          tr("The project could not be saved. Nothing was stored.\n%1").arg(reason));
        return false;
    }
    IModel* model = getController()->getModel();
    model->loadTextures(database);
    model->loadMaterials(database);
    return QWizardPage::validatePage();
}
