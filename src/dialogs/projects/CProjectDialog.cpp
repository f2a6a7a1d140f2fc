// The project information dialog.
#include "CProjectDialog.h"

#include "NameValidators.h"
#include "codes/Units.h"

#include "dialogs/projects/CInsertWallsDialog.h"

#include "appcore/CCommandDB.h"
#include "appcore/IDatabase.h"
#include "appcore/TimeManager.h"
#include "codes/ItemKind.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CUpdateProjectInfoCommand.h"
#include "commands/IController.h"
#include "dataaccess/CAssemblyService.h"
#include "dataaccess/CConnectionScope.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CProjectService.h"
#include "dataaccess/CWallService.h"
#include "geometryrules/ContainerFit.h"
#include "helpers/showErrorList.h"
#include "lengthinputs/FractionSpinBox.h"
#include "lengthinputs/LayoutMinimum.h"
#include "model/CAssembly.h"
#include "model/CWall.h"
#include "model/EditingLevel.h"
#include "model/IModel.h"
#include "platform/UserMessages.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <list>

namespace
{
// Shows and edits a project's name, dates, size, units, notes, picture and walls, and writes them
// back on OK. The constructor builds the widgets, loads projectCopy and fills the fields from it;
// only then are the signals connected. The flag editOpenProject picks one of two ways out of onOK,
// both behind validateInput: acceptOpenProject sends a command to the controller, while
// acceptStoredProject fills projectCopy, verifies it and saves it in one transaction. Walls edited
// in between wait in pendingWalls for the open project and in projectCopy otherwise; currentWalls
// hides that difference.
QString translated(const char* text)
{
    // The lookup context is the object name set in setupUi, not the class name that tr() uses, so
    // captions made here and messages made with tr() are translated under two different contexts.
    return QCoreApplication::translate("CProjectDialogClass", text);
}

EntityCollection<IWall>& wallsOf(CProject& project)
{
    return project.CWallMixinCollection::getCollection();
}

FractionSpinBox* makeDimensionBox(QWidget* parent, const char* name)
{
    auto* box = new FractionSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    // Six decimals are enough for 1/64, which is 0.015625. The range starts at 0, so validateInput
    // has only 0 to look for as a missing dimension.
    box->setDecimals(6);
    box->setRange(0, 1000000000);
    return box;
}

QLabel* makeLabel(QWidget* parent, const char* name, const char* caption)
{
    auto* label = new QLabel(translated(caption), parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

QDateEdit* makeDateEdit(QWidget* parent, const char* name)
{
    auto* edit = new QDateEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMinimumWidth(120);
    return edit;
}
} // namespace

CProjectDialog::CProjectDialog(int customerId, const std::string& customerName, int projectId,
                               bool editOpenProject, QWidget* parent)
    : CHelpDialog(QStringLiteral("projectinformation.html"), parent), customerName(customerName),
      editOpenProject(editOpenProject)
{
    setupUi();
    projectCopy.setCustomerInfoId(customerId);
    if (projectId != 0)
    {
        {
            // The block ends the connection scope before the widgets are filled. With no database
            // nothing is loaded, and showProject then shows the values projectCopy started with.
            CConnectionScope scope(currentDatabase());
            if (scope.database())
                CDatabaseServiceManager::ProjectService()->getById(scope.database(), projectId, projectCopy);
        }
        showProject();
    }
    else
    {
        // setupUi preselects Accepted; a new project starts as Proposed. With all three dates on
        // the same day the date checks in validateInput pass, since equal dates are allowed.
        m_radioButtonProposed->setChecked(true);
        const QDate today = QDate::currentDate();
        m_dateEditStartDate->setDate(today);
        m_dateEditDeliveryDate->setDate(today);
        m_dateEditDueDate->setDate(today);
    }

    // The stored walls of a stored project. The open project keeps its own walls: they are what its
    // next save writes, and copies without database ids would be stored beside the old rows.
    if (!editOpenProject && projectCopy.getDatabaseId() > 0)
    {
        EntityCollection<IWall> stored;
        CConnectionScope scope(currentDatabase());
        if (scope.database())
            CDatabaseServiceManager::WallService()->getByProjectId(scope.database(),
                                                                   projectCopy.getDatabaseId(), stored);
        projectCopy.copyWallsFrom(stored);
    }

    // Connected only after the fields are filled: a value set by showProject could otherwise reach
    // dimchanged, which marks the fraction mode as set although the user has typed nothing.
    connect(m_buttonLoadPreviewImage, &QPushButton::clicked, this, &CProjectDialog::onLoadPreviewImage);
    connect(m_buttonOK, &QPushButton::clicked, this, &CProjectDialog::onOK);
    connect(m_buttonCancel, &QPushButton::clicked, this, &CProjectDialog::onCancel);
    connect(m_pushButtonWall, &QPushButton::clicked, this, &CProjectDialog::onInsertWallsClicked);
    connect(m_radioButtonImperial, &QRadioButton::clicked, this, &CProjectDialog::onUnitsChanged);
    connect(m_radioButtonMetric, &QRadioButton::clicked, this, &CProjectDialog::onUnitsChanged);
    for (FractionSpinBox* box : {m_fractionSpinBoxHeight, m_fractionSpinBoxWidth, m_fractionSpinBoxLength})
        connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &CProjectDialog::dimchanged);
    for (QDateEdit* edit : {m_dateEditDueDate, m_dateEditStartDate, m_dateEditDeliveryDate})
        edit->setCalendarPopup(true);
    // The radio buttons are connected by clicked, which setChecked does not emit, so the unit
    // chosen above has to be applied to the boxes by this call.
    onUnitsChanged();
}

CProjectDialog::~CProjectDialog() = default;

void CProjectDialog::setupUi()
{
    setObjectName(QStringLiteral("CProjectDialogClass"));
    setWindowTitle(translated("Project Information"));
    resize(450, 515);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(11, 11, 11, 11);
    outer->setSpacing(6);
    auto* groupBox = new QGroupBox(this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    outer->addWidget(groupBox);
    auto* main = new QVBoxLayout(groupBox);

    auto* nameRow = new QHBoxLayout();
    m_labelProjectName = makeLabel(groupBox, "labelProjectName", "Project Name");
    m_lineEditProjectName = new QLineEdit(groupBox);
    m_lineEditProjectName->setObjectName(QStringLiteral("lineEditProjectName"));
    nameRow->addWidget(m_labelProjectName);
    nameRow->addWidget(m_lineEditProjectName);
    main->addLayout(nameRow);

    auto* columns = new QHBoxLayout();
    auto* left = new QVBoxLayout();
    // Radio buttons exclude each other among those with the same parent. Proposed and Accepted
    // share this group box and the two unit buttons share another, so a choice in one pair leaves
    // the other pair alone.
    auto* acceptance = new QGroupBox(groupBox);
    acceptance->setObjectName(QStringLiteral("groupBoxAcceptance"));
    auto* acceptanceRow = new QHBoxLayout(acceptance);
    m_radioButtonProposed = new QRadioButton(translated("Proposed"), acceptance);
    m_radioButtonProposed->setObjectName(QStringLiteral("radioButtonProposed"));
    m_radioButtonAccepted = new QRadioButton(translated("Accepted"), acceptance);
    m_radioButtonAccepted->setObjectName(QStringLiteral("radioButtonAccepted"));
    // This preselection stays when showProject meets an acceptance status other than 0 or 1.
    // Imperial plays the same part for a unit system that is neither imperial nor metric.
    m_radioButtonAccepted->setChecked(true);
    acceptanceRow->addWidget(m_radioButtonProposed);
    acceptanceRow->addWidget(m_radioButtonAccepted);
    left->addWidget(acceptance);

    auto* dimensions = new QGroupBox(translated("Dimensions"), groupBox);
    dimensions->setObjectName(QStringLiteral("groupBoxDimensions"));
    auto* dimensionGrid = new QGridLayout(dimensions);
    m_labelHeight = makeLabel(dimensions, "labelHeight", "Height");
    m_labelWidth = makeLabel(dimensions, "labelWidth", "Width");
    // The third dimension is called length in the member names and Depth on screen. It is the
    // number passed to the walls dialog as depth and stored at index 2 of the size.
    m_labelLength = makeLabel(dimensions, "labelLength", "Depth");
    m_fractionSpinBoxHeight = makeDimensionBox(dimensions, "fractionSpinBoxHeight");
    m_fractionSpinBoxWidth = makeDimensionBox(dimensions, "fractionSpinBoxWidth");
    m_fractionSpinBoxLength = makeDimensionBox(dimensions, "fractionSpinBoxLength");
    dimensionGrid->addWidget(m_labelHeight, 0, 0);
    dimensionGrid->addWidget(m_fractionSpinBoxHeight, 0, 1);
    dimensionGrid->addWidget(m_labelWidth, 1, 0);
    dimensionGrid->addWidget(m_fractionSpinBoxWidth, 1, 1);
    dimensionGrid->addWidget(m_labelLength, 2, 0);
    dimensionGrid->addWidget(m_fractionSpinBoxLength, 2, 1);
    left->addWidget(dimensions);

    auto* units = new QGroupBox(translated("Units"), groupBox);
    units->setObjectName(QStringLiteral("groupBoxUnits"));
    auto* unitsRow = new QHBoxLayout(units);
    m_radioButtonImperial = new QRadioButton(translated("Imperial"), units);
    m_radioButtonImperial->setObjectName(QStringLiteral("radioButtonImperial"));
    m_radioButtonImperial->setChecked(true);
    m_radioButtonMetric = new QRadioButton(translated("Metric"), units);
    m_radioButtonMetric->setObjectName(QStringLiteral("radioButtonMetric"));
    unitsRow->addWidget(m_radioButtonImperial);
    unitsRow->addWidget(m_radioButtonMetric);
    left->addWidget(units);
    columns->addLayout(left);

    auto* right = new QVBoxLayout();
    auto* dates = new QGroupBox(translated("Dates"), groupBox);
    dates->setObjectName(QStringLiteral("groupBox_2"));
    auto* dateGrid = new QGridLayout(dates);
    m_labelDueDate = makeLabel(dates, "labelDueDate", "Due Date");
    m_labelStartDate = makeLabel(dates, "labelStartDate", "Start Date");
    m_labelDeliveryDate = makeLabel(dates, "labelDeliveryDate", "Delivery Date");
    m_dateEditDueDate = makeDateEdit(dates, "dateEditDueDate");
    m_dateEditStartDate = makeDateEdit(dates, "dateEditStartDate");
    m_dateEditDeliveryDate = makeDateEdit(dates, "dateEditDeliveryDate");
    dateGrid->addWidget(m_labelDueDate, 1, 0);
    dateGrid->addWidget(m_dateEditDueDate, 1, 1);
    dateGrid->addWidget(m_labelStartDate, 2, 0);
    dateGrid->addWidget(m_dateEditStartDate, 2, 1);
    dateGrid->addWidget(m_labelDeliveryDate, 3, 0);
    dateGrid->addWidget(m_dateEditDeliveryDate, 3, 1);
    right->addWidget(dates);

    m_textLableTimeInProject = new QLabel(groupBox);
    m_textLableTimeInProject->setObjectName(QStringLiteral("TextLableTimeInProject"));
    m_textLableTimeInProject->setMinimumHeight(40);
    QFont timeFont(QStringLiteral("MS Shell Dlg 2"), 10);
    timeFont.setBold(true);
    m_textLableTimeInProject->setFont(timeFont);
    m_textLableTimeInProject->setFrameShape(QFrame::StyledPanel);
    m_textLableTimeInProject->setAlignment(Qt::AlignCenter);
    right->addWidget(m_textLableTimeInProject);

    m_pushButtonWall = new QPushButton(translated("Insert Walls"), groupBox);
    m_pushButtonWall->setObjectName(QStringLiteral("pushButtonWall"));
    m_pushButtonWall->setMaximumWidth(100);
    right->addWidget(m_pushButtonWall);

    auto* complete = new QGroupBox(translated("Percent Complete"), groupBox);
    complete->setObjectName(QStringLiteral("groupBoxStatus"));
    auto* completeRow = new QHBoxLayout(complete);
    m_spinBoxCompleteness = new QSpinBox(complete);
    m_spinBoxCompleteness->setObjectName(QStringLiteral("spinBoxCompleteness"));
    m_spinBoxCompleteness->setRange(0, 100);
    m_spinBoxCompleteness->setSingleStep(10);
    completeRow->addWidget(m_spinBoxCompleteness);
    right->addWidget(complete);
    columns->addLayout(right);
    main->addLayout(columns);

    auto* lower = new QHBoxLayout();
    auto* notes = new QGroupBox(translated("Notes"), groupBox);
    notes->setObjectName(QStringLiteral("groupBoxNotes"));
    auto* notesLayout = new QVBoxLayout(notes);
    m_textEditNotes = new QPlainTextEdit(notes);
    m_textEditNotes->setObjectName(QStringLiteral("textEditNotes"));
    notesLayout->addWidget(m_textEditNotes);
    lower->addWidget(notes);
    auto* preview = new QGroupBox(translated("Preview Image"), groupBox);
    preview->setObjectName(QStringLiteral("groupBox_3"));
    auto* previewLayout = new QVBoxLayout(preview);
    m_labelPreviewImage = new QLabel(preview);
    m_labelPreviewImage->setObjectName(QStringLiteral("labelPreviewImage"));
    // The same 100 by 100 that setPreviewImage scales to; the two have to be changed together.
    m_labelPreviewImage->setFixedSize(100, 100);
    m_labelPreviewImage->setFrameShape(QFrame::Box);
    m_buttonLoadPreviewImage = new QPushButton(translated("Insert Image"), preview);
    m_buttonLoadPreviewImage->setObjectName(QStringLiteral("buttonLoadPreviewImage"));
    previewLayout->addWidget(m_labelPreviewImage);
    previewLayout->addWidget(m_buttonLoadPreviewImage);
    lower->addWidget(preview);
    main->addLayout(lower);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    m_buttonOK = new QPushButton(translated("OK"), groupBox);
    m_buttonOK->setObjectName(QStringLiteral("buttonOK"));
    m_buttonCancel = new QPushButton(translated("Cancel"), groupBox);
    m_buttonCancel->setObjectName(QStringLiteral("buttonCancel"));
    buttons->addWidget(m_buttonOK);
    buttons->addWidget(m_buttonCancel);
    main->addLayout(buttons);
    Ui::setLayoutMinimumSize(this, 450, 0);

    // Each call puts its second widget right after its first, so the order of the calls matters:
    // each one starts from the widget that the call before it has just placed.
    setTabOrder(m_lineEditProjectName, m_dateEditStartDate);
    setTabOrder(m_dateEditStartDate, m_dateEditDeliveryDate);
    setTabOrder(m_dateEditDeliveryDate, m_fractionSpinBoxHeight);
    setTabOrder(m_fractionSpinBoxHeight, m_fractionSpinBoxWidth);
    setTabOrder(m_fractionSpinBoxWidth, m_fractionSpinBoxLength);
    setTabOrder(m_fractionSpinBoxLength, m_spinBoxCompleteness);
    setTabOrder(m_spinBoxCompleteness, m_radioButtonAccepted);
    setTabOrder(m_radioButtonAccepted, m_radioButtonMetric);
    setTabOrder(m_radioButtonMetric, m_textEditNotes);
    setTabOrder(m_textEditNotes, m_buttonLoadPreviewImage);
    setTabOrder(m_buttonLoadPreviewImage, m_buttonOK);
    setTabOrder(m_buttonOK, m_buttonCancel);
}

// Names the project whose walls are being edited: the dialog's own copy, or the project open in
// the model. The result is null when editOpenProject is set and no project is open, so callers
// test it.
CProject* CProjectDialog::wallOwner()
{
    if (!editOpenProject)
        return &projectCopy;
    IModel* model = getController()->getModel();
    return model ? model->getProject() : nullptr;
}

std::vector<WallValues> CProjectDialog::currentWalls()
{
    // An empty pending list counts too: deleting every wall in the walls dialog leaves zero
    // pending walls, and the open project's old ones must not show up again.
    if (pendingWalls)
        return *pendingWalls;
    const CProject* owner = wallOwner();
    return owner ? wallValuesOf(*owner) : std::vector<WallValues>();
}

// Runs the walls dialog on the current walls, drops those that hit an assembly and keeps the rest
// until OK. Neither the database nor the open project is changed from here.
void CProjectDialog::onInsertWallsClicked()
{
    const double width = m_fractionSpinBoxWidth->value();
    const double height = m_fractionSpinBoxHeight->value();
    const double depth = m_fractionSpinBoxLength->value();
    // The walls dialog scales its plan by width and depth and needs both to be at least 1, so 0.5
    // is refused here although validateInput accepts it as a dimension.
    if (width < 1 || height < 1 || depth < 1)
    {
        platform::MessageRequest request;
        request.title = tr("Invalid values");
        request.text = tr("Please, set valid height, width and depth values");
        platform::showMessage(request);
        return;
    }
    CProject* owner = wallOwner();
    if (!owner)
        return;
    const std::vector<WallValues> before = currentWalls();

    // The assemblies a new wall must keep clear of: the stored ones and those never stored.
    EntityCollection<IAssembly> assemblies;
    const int projectId = owner->getDatabaseId();
    if (projectId != 0)
    {
        CConnectionScope scope(currentDatabase());
        if (scope.database())
            CDatabaseServiceManager::AssemblyService()->getByProjectId(scope.database(), projectId,
                                                                       assemblies);
    }
    for (int i = 0; i < owner->CAssemblyMixinCollection::getCount(); ++i)
    {
        const CAssembly* assembly = owner->CAssemblyMixinCollection::getAt(i, nullptr);
        // An assembly with a database id is left to the query above, so it is not listed twice.
        // The clone gives the collection an object of its own, apart from the project's.
        if (assembly && assembly->getDatabaseId() == 0)
            assemblies.add(assembly->clone(false, false), -1);
    }

    CInsertWallsDialog dialog(width, depth, height, this);
    {
        // The vector shown owns temporary walls that carry the values into the dialog, and walls
        // holds plain pointers to them. They are destroyed at the end of this block, before exec,
        // so loadWalls must not keep the pointers; the dialog's entries hold their own values.
        std::vector<std::unique_ptr<CWall>> shown;
        std::vector<const IWall*> walls;
        for (const WallValues& values : before)
        {
            auto wall = std::make_unique<CWall>();
            wall->setName(values.name);
            wall->setNotes(values.notes);
            wall->setStartWidth(values.startWidth);
            wall->setStartDepth(values.startDepth);
            wall->setEndWidth(values.endWidth);
            wall->setEndDepth(values.endDepth);
            walls.push_back(wall.get());
            shown.push_back(std::move(wall));
        }
        dialog.loadWalls(walls);
    }
    if (dialog.exec() != QDialog::Accepted)
        return;

    // Each wall stands where the views draw it, which depends on the room and on the other walls.
    const std::vector<const WallEntry*> entries(dialog.getWalls().begin(), dialog.getWalls().end());
    // Created at full size and never grown, because probed keeps pointers to the elements and a
    // reallocation would leave them dangling. Entries, probes and lines share one index, on which
    // the check below relies.
    std::vector<CWall> probes(entries.size());
    std::vector<const IWall*> probed;
    for (size_t w = 0; w < probes.size(); ++w)
    {
        const WallEntry* entry = entries[w];
        probes[w].setStartWidth(entry->startWidth);
        probes[w].setStartDepth(entry->startDepth);
        probes[w].setEndWidth(entry->endWidth);
        probes[w].setEndDepth(entry->endDepth);
        probed.push_back(&probes[w]);
    }
    const double room[2] = {width, depth};
    const double thickness = owner->getWallTolerance();
    // Worked out once from all entries, in the order width, depth for the room; a wall left out
    // further down has still counted for the lines of the others.
    const std::vector<helpers::WallLine> lines = helpers::wallLines(probed, thickness, room);

    std::vector<WallValues> after;
    bool leftOut = false;
    for (size_t w = 0; w < probes.size(); ++w)
    {
        const WallEntry* entry = entries[w];
        const WallValues values{entry->name.toStdString(), entry->notes.toStdString(),
                                entry->startWidth,         entry->startDepth,
                                entry->endWidth,           entry->endDepth};
        bool clear = true;
        if (projectId != 0)
            for (int i = 0; clear && i < assemblies.getCount(); ++i)
                if (const IAssembly* assembly = assemblies.getAt(i, nullptr))
                    clear = helpers::isClearOfWall(*assembly, lines[w], thickness);
        if (clear)
            after.push_back(values);
        else
            leftOut = true;
    }

    // The sizes are compared first, so before[i] exists whenever the loop reads it. If there were
    // two walls and a third was added but left out, both lists hold the same two and the edit does
    // not count as a change.
    bool changed = after.size() != before.size();
    for (size_t i = 0; !changed && i < after.size(); ++i)
        changed = !after[i].samePlace(before[i]);
    // Set but not cleared here, so onCancel still asks after a later visit to the walls dialog has
    // put the walls back.
    if (changed)
        wallsChanged = true;

    // The open project is left alone until acceptOpenProject wraps this list in a command; closing
    // the dialog without OK drops the list.
    if (editOpenProject)
        pendingWalls = after;
    else
    {
        std::list<IWall*> walls;
        for (const WallValues& values : after)
        {
            auto* wall = new CWall;
            // For a project not stored yet this id is 0. saveStoredProject sets the project id
            // again on each wall once the project has its own.
            wall->setProjectId(projectId);
            wall->setName(values.name);
            wall->setNotes(values.notes);
            wall->setStartWidth(values.startWidth);
            wall->setStartDepth(values.startDepth);
            wall->setEndWidth(values.endWidth);
            wall->setEndDepth(values.endDepth);
            walls.push_back(wall);
        }
        owner->setWalls(walls);
    }
    if (leftOut)
        platform::information(this, tr("Information"),
                              tr("Some of the added walls intersect existing assemblies in the project.\n"
                                 "These walls are removed from the project."));
}

void CProjectDialog::showProject()
{
    m_textLableTimeInProject->setText(TimeManager::formatElapsed(projectCopy.getTimeSpent()));
    m_lineEditProjectName->setText(QString::fromUtf8(projectCopy.getName().c_str()));
    m_dateEditStartDate->setDate(projectCopy.getStartDate());
    m_dateEditDeliveryDate->setDate(projectCopy.getDeliveryDate());
    m_dateEditDueDate->setDate(projectCopy.getDueDate());
    // The array runs height, width, depth: {96, 120, 24} shows 96 as Height, 120 as Width and 24
    // as Depth. storeToProject and acceptOpenProject fill it in the same order.
    const double* size = projectCopy.getSize();
    m_fractionSpinBoxHeight->setExactValue(size[0]);
    m_fractionSpinBoxWidth->setExactValue(size[1]);
    m_fractionSpinBoxLength->setExactValue(size[2]);
    m_spinBoxCompleteness->setValue(projectCopy.getCompleteness());
    if (projectCopy.getAcceptanceStatus() == 1)
        m_radioButtonAccepted->setChecked(true);
    else if (projectCopy.getAcceptanceStatus() == 0)
        m_radioButtonProposed->setChecked(true);
    if (units::isImperial(projectCopy.unitSystem()))
        m_radioButtonImperial->setChecked(true);
    else if (units::isMetric(projectCopy.unitSystem()))
        m_radioButtonMetric->setChecked(true);
    m_textEditNotes->setPlainText(QString::fromUtf8(projectCopy.getNotes().c_str()));
    setPreviewImage(projectCopy.getPreviewImage());
    for (FractionSpinBox* box : {m_fractionSpinBoxHeight, m_fractionSpinBoxWidth, m_fractionSpinBoxLength})
        box->setFractionMode(projectCopy.isFractionMode());
}

// Copies the fields into projectCopy, the reverse of showProject. Walls are not handled here,
// because onInsertWallsClicked has already put them into the copy.
void CProjectDialog::storeToProject()
{
    projectCopy.setName(m_lineEditProjectName->text().toStdString());
    projectCopy.setStartDate(m_dateEditStartDate->date());
    projectCopy.setDeliveryDate(m_dateEditDeliveryDate->date());
    projectCopy.setDueDate(m_dateEditDueDate->date());
    const double size[3] = {m_fractionSpinBoxHeight->value(), m_fractionSpinBoxWidth->value(),
                            m_fractionSpinBoxLength->value()};
    projectCopy.setSize(size);
    projectCopy.setCompleteness(m_spinBoxCompleteness->value());
    // 1 stands for Accepted and, in the next line, for Imperial; 0 stands for Proposed and for
    // Metric. acceptOpenProject uses the same numbers, so both places must change together.
    projectCopy.setAcceptanceStatus(m_radioButtonAccepted->isChecked() ? 1 : 0);
    projectCopy.setUnits(m_radioButtonImperial->isChecked() ? 1 : 0);
    projectCopy.setNotes(m_textEditNotes->toPlainText().toStdString());
    // Read back from the label, so the stored picture is the scaled one of at most 100 by 100. A
    // null pixmap means that no picture is shown and is passed on as a null pointer.
    const QPixmap shown = m_labelPreviewImage->pixmap();
    projectCopy.setPreviewImage(shown.isNull() ? nullptr : new QPixmap(shown));
}

void CProjectDialog::setPreviewImage(const QPixmap* picture)
{
    if (!picture || picture->isNull())
    {
        m_labelPreviewImage->clear();
        return;
    }
    // The proportions are kept: a picture of 400 by 200 becomes 100 by 50, and one of 50 by 50 is
    // enlarged to 100 by 100.
    m_labelPreviewImage->setPixmap(picture->scaled(100, 100, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void CProjectDialog::onLoadPreviewImage()
{
    const QString file = QFileDialog::getOpenFileName(this, translated("Open Preview Image"), QString(),
                                                      QStringLiteral("Images (*.png *.bmp *.jpg)"));
    if (file.isEmpty())
        return;
    const QPixmap picture(file);
    // A file that cannot be read as a picture gives a null pixmap, and setPreviewImage then clears
    // the label.
    setPreviewImage(&picture);
}

void CProjectDialog::onUnitsChanged()
{
    const bool imperial = m_radioButtonImperial->isChecked();
    for (FractionSpinBox* box : {m_fractionSpinBoxHeight, m_fractionSpinBoxWidth, m_fractionSpinBoxLength})
        box->lockFractionMode(imperial);
    // Once the project has a fraction mode of its own, it is applied after the lock that follows
    // from the unit, so the order of the two steps matters.
    if (projectCopy.isFractionModeSet())
        for (FractionSpinBox* box :
             {m_fractionSpinBoxHeight, m_fractionSpinBoxWidth, m_fractionSpinBoxLength})
            box->setFractionMode(projectCopy.isFractionMode());
}

// The first changed dimension marks the fraction mode as set, and from then on onUnitsChanged
// applies the project's mode after a unit switch. All three boxes get that mode, whichever of them
// was edited.
void CProjectDialog::dimchanged()
{
    if (!projectCopy.isFractionModeSet())
        projectCopy.setFractionModeSet(true);
    for (FractionSpinBox* box : {m_fractionSpinBoxHeight, m_fractionSpinBoxWidth, m_fractionSpinBoxLength})
        box->setFractionMode(projectCopy.isFractionMode());
}

// Collects the problems of all fields before showing them, so the user sees them together instead
// of one per click on OK. The result is true only if the list stayed empty.
bool CProjectDialog::validateInput()
{
    ValidationMessages messages;
    const double width = m_fractionSpinBoxWidth->value();
    const double depth = m_fractionSpinBoxLength->value();
    // currentWalls includes walls that still wait for OK, so shrinking the room after placing them
    // is caught: with a width of 100 a wall ending at 120 is refused, one ending at 100 is not.
    // The break keeps this to one message however many walls are outside.
    for (const WallValues& wall : currentWalls())
        if (width < wall.startWidth || width < wall.endWidth || depth < wall.startDepth ||
            depth < wall.endDepth)
        {
            messages.push_back(tr("At least one of the walls is out of the Project's boundaries."));
            break;
        }
    validateProjectName(projectCopy.getCustomerInfoId(), customerName, m_labelProjectName->text(),
                        projectCopy.getDatabaseId(), m_lineEditProjectName->text(), messages);
    if (m_fractionSpinBoxHeight->value() == 0)
        messages.push_back(validateRequiredField(m_labelHeight->text()));
    if (m_fractionSpinBoxWidth->value() == 0)
        messages.push_back(validateRequiredField(m_labelWidth->text()));
    if (m_fractionSpinBoxLength->value() == 0)
        messages.push_back(validateRequiredField(m_labelLength->text()));
    const QDate start = m_dateEditStartDate->date();
    if (start > m_dateEditDeliveryDate->date())
        messages.push_back(
            tr("%1 must be less or equal %2.").arg(m_labelStartDate->text(), m_labelDeliveryDate->text()));
    if (start > m_dateEditDueDate->date())
        messages.push_back(
            tr("%1 must be less or equal %2.").arg(m_labelStartDate->text(), m_labelDueDate->text()));
    showValidationErrors(messages);
    return messages.empty();
}

void CProjectDialog::onOK()
{
    // OK can be triggered by the Enter key while a field still has the focus. Moving the focus
    // makes a spin box take over the text typed so far before the values are read.
    m_buttonOK->setFocus();
    if (!validateInput())
        return;
    if (editOpenProject)
        acceptOpenProject();
    else
        acceptStoredProject();
}

// Hands the fields to the controller as a command instead of changing the open project directly;
// projectCopy is not updated on this path.
void CProjectDialog::acceptOpenProject()
{
    auto* command = new CUpdateProjectInfoCommand();
    command->name = m_lineEditProjectName->text().toStdString();
    command->startDate = m_dateEditStartDate->date();
    command->deliveryDate = m_dateEditDeliveryDate->date();
    command->dueDate = m_dateEditDueDate->date();
    command->size = {m_fractionSpinBoxHeight->value(), m_fractionSpinBoxWidth->value(),
                     m_fractionSpinBoxLength->value()};
    command->acceptanceStatus = m_radioButtonAccepted->isChecked() ? 1 : 0;
    command->completeness = m_spinBoxCompleteness->value();
    command->units = m_radioButtonImperial->isChecked() ? 1 : 0;
    command->notes = m_textEditNotes->toPlainText().toStdString();
    const QPixmap shown = m_labelPreviewImage->pixmap();
    command->setPicture(shown.isNull() ? nullptr : new QPixmap(shown));
    // The project's tracked time is kept as it is.
    IController* controller = getController();
    // Read from the open project and not from projectCopy, which holds the time as it was loaded
    // when the dialog was built.
    if (const CProject* open = wallOwner())
        command->timeSpent = open->getTimeSpent();

    // Edited walls go with the other values, so that one undo takes both back.
    ICommand* change = command;
    if (pendingWalls)
    {
        // The values are added ahead of the walls, which have to fit the new room size. Without
        // pending walls the plain command runs alone and no wall command is sent.
        auto* both = new CNestedCommands;
        both->addCommand(command);
        both->addCommand(new CReplaceWallsCommand(*pendingWalls));
        change = both;
    }
    std::list<std::string> messages;
    // On failure the dialog stays open with its fields and pendingWalls intact, so the next OK
    // builds the same commands again.
    if (!controller->executeCommand(change, &messages))
    {
        showErrorList(this, messages);
        return;
    }
    pendingWalls.reset();
    IModel* model = controller->getModel();
    if (model->getLevel() != EditingLevel::Project)
    {
        std::unique_ptr<CNestedCommands> levelChange(createChangeLevelCommand(EditingLevel::Project));
        // Run on the model directly instead of through executeCommand, so the change is announced
        // by the call below. levelChange must live until then, because it is asked for its change
        // source.
        ActionDetails* details = levelChange->execute(model);
        controller->notifyModelChanged(levelChange->getChangeSource(), details);
    }
    const CProject* open = wallOwner();
    projectName = open ? open->getName() : std::string();
    accept();
}

// Checks the new values against the project's stored contents before anything is written. A
// project that was never stored has no rows to load and passes at once.
bool CProjectDialog::verifyStoredProject()
{
    if (projectCopy.getDatabaseId() <= 0)
        return true;
    // The stored assemblies, loaded into a probe that holds the copy's values.
    CProject probe(projectCopy);
    {
        CConnectionScope scope(currentDatabase());
        if (scope.database())
            probe.loadChildren(scope.database(), false);
    }
    std::list<std::string> messages;
    if (probe.verify(nullptr, nullptr, ItemKind::Project, &messages))
        return true;
    // Only the first of the collected messages is shown; if there is none, the warning appears
    // without text.
    platform::warning(this, QStringLiteral("Error"),
                      messages.empty() ? QString() : QString::fromUtf8(messages.front().c_str()));
    return false;
}

// Writes the project and its walls in one transaction, so that a failing step does not leave half
// of them stored. The flag saved carries the outcome along: once a step inside the transaction
// fails, the remaining ones are skipped and it is rolled back.
bool CProjectDialog::saveStoredProject()
{
    const int idBefore = projectCopy.getDatabaseId();
    EntityCollection<IWall>& walls = wallsOf(projectCopy);
    CConnectionScope scope(currentDatabase());
    IDatabase* database = scope.database();
    bool saved = database && database->transaction();
    if (saved)
    {
        saved = CDatabaseServiceManager::ProjectService()->save(database, projectCopy);
        // A project saved for the first time gets its id during save, so the id is read here and
        // not taken from idBefore.
        const int id = projectCopy.getDatabaseId();
        saved = saved && CDatabaseServiceManager::WallService()->deleteByProjectId(database, id);
        for (int i = 0; saved && i < walls.getCount(); ++i)
        {
            IWall* wall = walls.getAt(i, nullptr);
            // The wall rows were just deleted, so an old id would point at nothing. With id 0 the
            // wall is stored as a new row, under the project id read above.
            wall->setDatabaseId(0);
            wall->setProjectId(id);
            saved = CDatabaseServiceManager::WallService()->save(database, *wall);
        }
        saved = saved ? database->commit() : (database->rollback(), false);
    }
    // Take a new project: idBefore is 0, save hands out 42, say, and then a wall fails. With 0 put
    // back, the next OK stores the project as new instead of addressing a row 42 that does not
    // exist.
    if (!saved)
    {
        // Nothing was written: the ids handed out inside the rolled-back transaction are void.
        projectCopy.setDatabaseId(idBefore);
        for (int i = 0; i < walls.getCount(); ++i)
            walls.getAt(i, nullptr)->setDatabaseId(0);
    }
    return saved;
}

void CProjectDialog::acceptStoredProject()
{
    const double* size = projectCopy.getSize();
    // getSize returns a pointer, so the three numbers are copied before storeToProject replaces
    // the size.
    const double before[3] = {size[0], size[1], size[2]};
    storeToProject();
    if (!verifyStoredProject())
    {
        // A refused size does not stay in the copy. The fields keep what the user typed, and the
        // next OK reads them all again.
        projectCopy.setSize(before);
        return;
    }
    if (!saveStoredProject())
    {
        platform::warning(this, QStringLiteral("Error"),
                          tr("The project could not be saved. Nothing was written; your input is kept."));
        return;
    }
    projectName = projectCopy.getName();
    accept();
}

void CProjectDialog::onCancel()
{
    // The question comes up only after a change to the walls; other edited fields are dropped
    // without asking. Any answer but Yes keeps the dialog open.
    if (wallsChanged &&
        platform::warning(this, QStringLiteral("My Application"),
                          tr("The internal wall information has been changed.\nIf you leave now, you will "
                             "lost all the changes. Do you still want to cancel?"),
                          platform::Yes | platform::No) != platform::Yes)
        return;
    reject();
}
