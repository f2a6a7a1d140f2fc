// The customers and projects page of the project manager.
#include "CCustomerInfoDialog.h"
#include "StartupDialogs.h"

#include "CProjectDialog.h"
#include "FieldTextOutput.h"
#include "NameValidators.h"
#include "TableItemBuilders.h"

#include "appcore/CCommandDB.h"
#include "commands/IController.h"
#include "dataaccess/CConnectionScope.h"
#include "dataaccess/CCustomerInfoCustomService.h"
#include "dataaccess/CCustomerInfoService.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CProjectCustomService.h"
#include "dataaccess/CProjectService.h"
#include "lengthinputs/LayoutMinimum.h"
#include "materialtables/EnumerationTexts.h"
#include "materialtables/TWTableWidget.h"
#include "model/CCustomerInfo.h"
#include "model/CProject.h"
#include "model/IModel.h"
#include "platform/UserMessages.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <QWizard>

#include <memory>

namespace
{
QString text(const std::string& value)
{
    return QString::fromUtf8(value.c_str());
}

std::string narrow(const QLineEdit* edit)
{
    return edit->text().toStdString();
}

CProject* openProject()
{
    IModel* model = getController()->getModel();
    return model ? model->getProject() : nullptr;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}
} // namespace

CCustomerInfoDialog::CCustomerInfoDialog(QWidget* parent, int lastProjectId)
    : QWizardPage(parent), lastProjectId(lastProjectId)
{
    setupUi();

    m_projectsTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_projectsTable->setHeaderLabels({tr("Name"), tr("Preview"), tr("Start Date"), tr("Delivery Date"),
                                      tr("Due Date"), tr("Height"), tr("Width"), tr("Depth"),
                                      tr("% Complete"), tr("Acceptance"), tr("Units"), tr("Notes"),
                                      tr("Last Opened")});
    m_projectsTable->setIconSize(QSize(100, 100));
    m_projectsTable->verticalHeader()->setDefaultSectionSize(100);
    m_projectsTable->horizontalHeader()->setSortIndicatorShown(true);
    m_projectsTable->horizontalHeader()->setSortIndicator(NameColumn, Qt::DescendingOrder);
    m_projectsTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_projectsTable->setColumnHidden(LastOpenedColumn, true);

    // The combo box lists the names sorted; its rows map back to the load positions.
    auto* source = new QStandardItemModel(m_customerInfoCombo);
    customerProxy = new QSortFilterProxyModel(m_customerInfoCombo);
    customerProxy->setSourceModel(source);
    m_customerInfoCombo->setModel(customerProxy);
    customerProxy->sort(0, Qt::AscendingOrder);

    {
        CConnectionScope scope(currentDatabase());
        reloadCustomers(scope.database(), openProjectCustomerId());
        showCurrentCustomer();
        fillProjects(scope.database());
    }

    connect(m_customerInfoCombo, qOverload<int>(&QComboBox::activated), this,
            &CCustomerInfoDialog::onSelectedCustomerInfoChanged);
    connect(m_createCustomerInfoButton, &QPushButton::clicked, this,
            &CCustomerInfoDialog::onCreateCustomerInfo);
    connect(m_saveCustomerInfoButton, &QPushButton::clicked, this, &CCustomerInfoDialog::onSaveCustomerInfo);
    connect(m_deleteCustomerInfoButton, &QPushButton::clicked, this,
            &CCustomerInfoDialog::onDeleteCustomerInfo);
    connect(m_createProjectButton, &QPushButton::clicked, this, &CCustomerInfoDialog::onCreateProject);
    connect(m_projectsTable, &QAbstractItemView::doubleClicked, this, &CCustomerInfoDialog::onProjectEdit);
    connect(m_editSelectedProjectButton, &QPushButton::clicked, this,
            &CCustomerInfoDialog::onProjectEditClick);
    connect(m_deleteSelectedProjectsButton, &QPushButton::clicked, this,
            &CCustomerInfoDialog::onProjectDeleteClick);
    connect(m_importProjectButton, &QPushButton::clicked, this, &CCustomerInfoDialog::onProjectImportClick);
    connect(m_exportProjectButton, &QPushButton::clicked, this, &CCustomerInfoDialog::onProjectExportClick);
    connect(m_restoreBackupButton, &QPushButton::clicked, this, &CCustomerInfoDialog::onRestoreBackupClick);
    connect(m_copyCustomerInfoButton, &QPushButton::clicked, this, &CCustomerInfoDialog::onCopyCustomerInfo);
    connect(m_printCustomerInfoButton, &QPushButton::clicked, this,
            &CCustomerInfoDialog::onPrintCustomerInfo);
    connect(m_editCustomerInfoButton, &QPushButton::clicked, this, &CCustomerInfoDialog::onEditCustomerInfo);
    connect(m_btnSelectCustomer, &QPushButton::clicked, this, &CCustomerInfoDialog::onBtnSelectCustomer);
    connect(m_projectsTable, &TWTableWidget::itemSelectionChanged, this,
            &CCustomerInfoDialog::onProjectItemSelectonChanged);

    setTitle(QStringLiteral("  "));
    setSubTitle(QStringLiteral("  "));
    setPixmap(QWizard::BannerPixmap, QPixmap(QStringLiteral(":/TW_V21/Resources/headerwizard.png")));
    setPixmap(QWizard::WatermarkPixmap, QPixmap(QStringLiteral(":/TW_V21/Resources/watermark.PNG")));

    // The wizard sizes itself by its page's minimum: the buttons' captions and the fields need their room.
    Ui::setLayoutMinimumSize(this, 0, 0);
    m_btnSelectCustomer->setCheckable(true);
    m_projectsTable->setSortingEnabled(true);
    m_projectsTable->resizeRowsToContents();
    setCustomerReadOnly(true);
    onProjectItemSelectonChanged();
}

QLineEdit* CCustomerInfoDialog::addField(QFormLayout* form, QLabel*& label, const char* labelName,
                                         const char* caption, const char* editName)
{
    label = new QLabel(tr(caption), m_groupBoxCustomer);
    label->setObjectName(QLatin1String(labelName));
    auto* edit = new QLineEdit(m_groupBoxCustomer);
    edit->setObjectName(QLatin1String(editName));
    form->addRow(label, edit);
    return edit;
}

void CCustomerInfoDialog::setupUi()
{
    setObjectName(QStringLiteral("CCustomerInfoDialogClass"));
    resize(756, 507);
    auto* verticalLayout2 = new QVBoxLayout(this);
    verticalLayout2->setObjectName(QStringLiteral("verticalLayout_2"));

    m_groupBoxCustomer = new QGroupBox(this);
    m_groupBoxCustomer->setObjectName(QStringLiteral("groupBoxCustomer"));
    auto* verticalLayout = new QVBoxLayout(m_groupBoxCustomer);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    auto* row1 = new QHBoxLayout();
    row1->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_btnSelectCustomer = makeButton(m_groupBoxCustomer, "btnSelectCustomer", tr("Select Customer"));
    auto* fromList = new QLabel(tr("From List"), m_groupBoxCustomer);
    fromList->setObjectName(QStringLiteral("label"));
    m_customerInfoCombo = new QComboBox(m_groupBoxCustomer);
    m_customerInfoCombo->setObjectName(QStringLiteral("customerInfoCombo"));
    m_customerInfoCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_customerInfoCombo->setMinimumWidth(80);
    auto* orLabel = new QLabel(tr("or"), m_groupBoxCustomer);
    orLabel->setObjectName(QStringLiteral("label_2"));
    m_editCustomerInfoButton = makeButton(m_groupBoxCustomer, "editCustomerInfoButton", tr("Edit Customer"));
    m_createCustomerInfoButton =
        makeButton(m_groupBoxCustomer, "createCustomerInfoButton", tr("Create New Customer"));
    row1->addWidget(m_btnSelectCustomer);
    row1->addWidget(fromList);
    row1->addWidget(m_customerInfoCombo);
    row1->addWidget(orLabel);
    row1->addWidget(m_editCustomerInfoButton);
    row1->addWidget(m_createCustomerInfoButton);
    row1->addStretch();
    verticalLayout->addLayout(row1);

    auto* row2 = new QHBoxLayout();
    auto* form1 = new QFormLayout();
    form1->setObjectName(QStringLiteral("formLayout"));
    auto* form2 = new QFormLayout();
    form2->setObjectName(QStringLiteral("formLayout_2"));
    auto* form3 = new QFormLayout();
    form3->setObjectName(QStringLiteral("formLayout_3"));
    for (QFormLayout* form : {form1, form2, form3})
        form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    m_nameEdit = addField(form1, m_labelCustName, "labelCustName", "Name", "nameEdit");
    m_addressEdit = addField(form1, m_labelAddress, "labelAddress", "Address", "addressEdit");
    m_cityEdit = addField(form1, m_labelCity, "labelCity", "City", "cityEdit");
    m_stateEdit = addField(form2, m_labelState, "labelState", "State", "stateEdit");
    m_phoneEdit = addField(form2, m_labelPhone, "labelPhone", "Phone", "phoneEdit");
    m_emailEdit = addField(form2, m_labelEMail, "labelEMail", "E-mail", "emailEdit");
    m_postalCodeEdit = addField(form3, m_labelZip, "labelZip", "Zip Postal Code", "postalCodeEdit");
    m_faxEdit = addField(form3, m_labelFax, "labelFax", "Fax", "faxEdit");
    m_nameEdit->setMinimumWidth(130);
    m_stateEdit->setMinimumWidth(130);
    m_postalCodeEdit->setMinimumWidth(130);
    row2->addLayout(form1);
    row2->addStretch();
    row2->addLayout(form2);
    row2->addStretch();
    row2->addLayout(form3);
    verticalLayout->addLayout(row2);

    auto* row3 = new QHBoxLayout();
    row3->setObjectName(QStringLiteral("horizontalLayout_3"));
    m_copyCustomerInfoButton = makeButton(m_groupBoxCustomer, "copyCustomerInfoButton", tr("Copy"));
    m_printCustomerInfoButton = makeButton(m_groupBoxCustomer, "printCustomerInfoButton", tr("Print"));
    m_saveCustomerInfoButton = makeButton(m_groupBoxCustomer, "saveCustomerInfoButton", tr("Save Customer"));
    m_saveCustomerInfoButton->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    m_deleteCustomerInfoButton =
        makeButton(m_groupBoxCustomer, "deleteCustomerInfoButton", tr("Delete Customer"));
    row3->addWidget(m_copyCustomerInfoButton);
    row3->addWidget(m_printCustomerInfoButton);
    row3->addStretch();
    row3->addWidget(m_saveCustomerInfoButton);
    row3->addWidget(m_deleteCustomerInfoButton);
    verticalLayout->addLayout(row3);
    verticalLayout2->addWidget(m_groupBoxCustomer);

    m_groupBoxProjects = new QGroupBox(tr("Select a project"), this);
    m_groupBoxProjects->setObjectName(QStringLiteral("groupBoxProjects"));
    auto* gridLayout4 = new QGridLayout(m_groupBoxProjects);
    gridLayout4->setObjectName(QStringLiteral("gridLayout_4"));
    auto* gridLayout3 = new QGridLayout();
    gridLayout3->setObjectName(QStringLiteral("gridLayout_3"));
    m_projectsTable = new TWTableWidget(m_groupBoxProjects);
    m_projectsTable->setObjectName(QStringLiteral("projectsTable"));
    gridLayout3->addWidget(m_projectsTable, 0, 0);
    auto* buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    m_createProjectButton = makeButton(m_groupBoxProjects, "createProjectButton", tr("Create New Project"));
    m_editSelectedProjectButton =
        makeButton(m_groupBoxProjects, "editSelectedProjectButton", tr("Edit Selected Project"));
    m_deleteSelectedProjectsButton =
        makeButton(m_groupBoxProjects, "deleteSelectedProjectsButton", tr("Delete Selected Project"));
    m_deleteSelectedProjectsButton->setShortcut(QKeySequence(QStringLiteral("Del")));
    m_importProjectButton = makeButton(m_groupBoxProjects, "importProjectButton", tr("Import Project"));
    m_exportProjectButton = makeButton(m_groupBoxProjects, "exportProjectButton", tr("Export Project"));
    m_restoreBackupButton = makeButton(m_groupBoxProjects, "restoreBackupButton", tr("Restore Backup"));
    buttons->addWidget(m_createProjectButton);
    buttons->addWidget(m_editSelectedProjectButton);
    buttons->addWidget(m_deleteSelectedProjectsButton);
    buttons->addWidget(m_importProjectButton);
    buttons->addWidget(m_exportProjectButton);
    buttons->addStretch();
    buttons->addWidget(m_restoreBackupButton);
    gridLayout3->addLayout(buttons, 1, 0);
    gridLayout4->addLayout(gridLayout3, 0, 0);
    verticalLayout2->addWidget(m_groupBoxProjects, 1);

    setTabOrder(m_nameEdit, m_addressEdit);
    setTabOrder(m_addressEdit, m_cityEdit);
    setTabOrder(m_cityEdit, m_stateEdit);
    setTabOrder(m_stateEdit, m_phoneEdit);
    setTabOrder(m_phoneEdit, m_emailEdit);
    setTabOrder(m_emailEdit, m_postalCodeEdit);
    setTabOrder(m_postalCodeEdit, m_faxEdit);
}

ICustomerInfo* CCustomerInfoDialog::currentCustomer() const
{
    return customers.getCurrent(nullptr);
}

int CCustomerInfoDialog::currentCustomerId() const
{
    const ICustomerInfo* customer = currentCustomer();
    return customer ? customer->getDatabaseId() : 0;
}

int CCustomerInfoDialog::openProjectCustomerId()
{
    const CProject* project = openProject();
    return project ? project->getCustomerInfoId() : 0;
}

void CCustomerInfoDialog::reloadCustomers(IDatabase* database, int customerId)
{
    customers.clear();
    if (database)
        CDatabaseServiceManager::CustomerInfoService()->getAll(database, customers);
    customers.setCurrentId(customers.getCount() > 0 ? 0 : -1);

    auto* source = static_cast<QStandardItemModel*>(customerProxy->sourceModel());
    source->clear();
    int matched = -1;
    for (int i = 0; i < customers.getCount(); ++i)
    {
        int key = -1;
        ICustomerInfo* customer = customers.getAt(i, key);
        source->appendRow(new QStandardItem(text(customer->getName())));
        if (customer->getDatabaseId() == customerId && matched < 0)
        {
            matched = i;
            customers.setCurrentId(key);
        }
    }
    customerProxy->sort(0, Qt::AscendingOrder);
    const int shown = customers.getCurrentKey();
    m_customerInfoCombo->setCurrentIndex(
        shown < 0 ? -1 : customerProxy->mapFromSource(source->index(shown, 0)).row());
}

void CCustomerInfoDialog::showCurrentCustomer()
{
    const ICustomerInfo* customer = currentCustomer();
    const auto show = [customer](QLineEdit* edit, std::string (ICustomerInfo::*get)() const)
    { edit->setText(customer ? text((customer->*get)()) : QString()); };
    show(m_nameEdit, &ICustomerInfo::getName);
    show(m_addressEdit, &ICustomerInfo::getAddress);
    show(m_cityEdit, &ICustomerInfo::getCity);
    show(m_stateEdit, &ICustomerInfo::getState);
    show(m_postalCodeEdit, &ICustomerInfo::getPostalCode);
    show(m_phoneEdit, &ICustomerInfo::getPhone);
    show(m_faxEdit, &ICustomerInfo::getFax);
    show(m_emailEdit, &ICustomerInfo::getEmail);
}

void CCustomerInfoDialog::fillProjects(IDatabase* database)
{
    selectedProjectId = -1;
    m_projectsTable->clearRows();
    const int customerId = currentCustomerId();
    if (customerId == 0 || !database)
        return;

    // On the heap: GCC 12 misreads the map swap of a local collection's destructor as a dangling pointer.
    const auto projects = std::make_unique<EntityCollection<IProject>>();
    CDatabaseServiceManager::ProjectService()->getByCustomerInfoId(database, customerId, *projects);
    for (int i = 0; i < projects->getCount(); ++i)
    {
        int key = -1;
        const IProject* stored = projects->getAt(i, key);
        const int id = stored->getDatabaseId();
        // The open project shows the details its next save writes: its edits are in the model. Its
        // preview stays the stored one until then.
        const CProject* open = openProject();
        const IProject* project = open && open->getDatabaseId() == id ? open : stored;
        const double* size = project->getSize();
        insertModelRow(m_projectsTable, i);
        makeReadOnlyTextItem(m_projectsTable, i, NameColumn, project->getName(), id);
        makeReadOnlyPixmapItem(m_projectsTable, i, PreviewColumn, stored->getPreviewImage(), id);
        makeReadOnlyDateItem(m_projectsTable, i, StartDateColumn, project->getStartDate(), id);
        makeReadOnlyDateItem(m_projectsTable, i, DeliveryDateColumn, project->getDeliveryDate(), id);
        makeReadOnlyDateItem(m_projectsTable, i, DueDateColumn, project->getDueDate(), id);
        makeReadOnlyNumberItem(m_projectsTable, i, HeightColumn, size[0], id);
        makeReadOnlyNumberItem(m_projectsTable, i, WidthColumn, size[1], id);
        makeReadOnlyNumberItem(m_projectsTable, i, DepthColumn, size[2], id);
        // Sorted by the number: "100%" after "20%".
        makeReadOnlyTextItem(m_projectsTable, i, CompleteColumn,
                             QStringLiteral("%1%").arg(project->getCompleteness()), id)
            ->setData(project->getCompleteness(), TWTableWidget::SortRole);
        QString status;
        QString units;
        try
        {
            status = projectStatusText(project->getAcceptanceStatus());
            units = unitsText(project->getUnits());
        }
        catch (const std::out_of_range&)
        {
            // A value this program never writes shows as an empty cell rather than ending the list.
        }
        makeReadOnlyTextItem(m_projectsTable, i, AcceptanceColumn, status, id);
        makeReadOnlyTextItem(m_projectsTable, i, UnitsColumn, units, id);
        makeReadOnlyTextItem(m_projectsTable, i, NotesColumn, project->getNotes(), id);
        makeReadOnlyNumberItem(m_projectsTable, i, LastLoadedColumn, id == lastProjectId ? 1 : 0, id);
    }

    m_projectsTable->setColumnHidden(LastLoadedColumn, true);
    m_projectsTable->sortByColumn(LastLoadedColumn, Qt::DescendingOrder);
    // A stable sort by the chosen column: the last loaded project leads among equal keys.
    const QHeaderView* header = m_projectsTable->horizontalHeader();
    m_projectsTable->sortByColumn(header->sortIndicatorSection(), header->sortIndicatorOrder());
    m_projectsTable->resizeColumnsToContents();

    const CProject* open = openProject();
    if (open && open->getCustomerInfoId() == customerId)
        selectProjectByName(open->getName());
    onProjectItemSelectonChanged();
}

void CCustomerInfoDialog::selectProjectByName(const std::string& name)
{
    if (!currentCustomer())
        return;
    const QString wanted = text(name);
    const QStandardItemModel* model = m_projectsTable->standardModel();
    for (int row = 0; row < model->rowCount(); ++row)
    {
        if (model->index(row, NameColumn).data().toString() == wanted)
        {
            m_projectsTable->selectRow(row);
            m_projectsTable->setFocus();
            return;
        }
    }
}

void CCustomerInfoDialog::selectProjectById(int projectId)
{
    if (!currentCustomer())
        return;
    const QStandardItemModel* model = m_projectsTable->standardModel();
    for (int row = 0; row < model->rowCount(); ++row)
    {
        if (model->index(row, NameColumn).data(Qt::UserRole).toInt() == projectId)
        {
            m_projectsTable->selectRow(row);
            m_projectsTable->setFocus();
            return;
        }
    }
}

void CCustomerInfoDialog::setCustomerReadOnly(bool readOnly)
{
    const bool current = currentCustomer() != nullptr;
    const bool modifying = editing || creating;
    for (QLineEdit* edit : {m_nameEdit, m_addressEdit, m_cityEdit, m_stateEdit, m_postalCodeEdit, m_phoneEdit,
                            m_faxEdit, m_emailEdit})
        edit->setEnabled(!readOnly);
    m_editCustomerInfoButton->setEnabled(current);
    m_copyCustomerInfoButton->setEnabled(current);
    m_printCustomerInfoButton->setEnabled(current);
    m_deleteCustomerInfoButton->setEnabled(current && !modifying);
    m_saveCustomerInfoButton->setEnabled(modifying);
    m_customerInfoCombo->setEnabled(!modifying);
    m_btnSelectCustomer->setEnabled(modifying && m_customerInfoCombo->count() > 0);
    m_btnSelectCustomer->setChecked(!modifying);
    setProjectsDisabled(!(readOnly && current));
}

void CCustomerInfoDialog::setProjectsDisabled(bool disabled)
{
    if (disabled)
        m_projectsTable->clearSelection();
    m_projectsTable->setEnabled(!disabled);
    m_createProjectButton->setEnabled(!disabled);
    m_importProjectButton->setEnabled(!disabled);
    const bool selected = !m_projectsTable->getSelectedIndexes().isEmpty();
    m_editSelectedProjectButton->setEnabled(!disabled && selected);
    m_deleteSelectedProjectsButton->setEnabled(!disabled && selected);
    m_exportProjectButton->setEnabled(!disabled && selected);
}

void CCustomerInfoDialog::onSelectedCustomerInfoChanged(int index)
{
    const QModelIndex sourceIndex = customerProxy->mapToSource(customerProxy->index(index, 0));
    int key = -1;
    if (sourceIndex.isValid())
        customers.getAt(sourceIndex.row(), key);
    customers.setCurrentId(key);
    showCurrentCustomer();
    CConnectionScope scope(currentDatabase());
    fillProjects(scope.database());
}

void CCustomerInfoDialog::onCreateCustomerInfo()
{
    customers.setCurrentId(-1);
    showCurrentCustomer();
    fillProjects(nullptr);
    m_createProjectButton->setEnabled(false);
    m_editSelectedProjectButton->setEnabled(false);
    m_deleteSelectedProjectsButton->setEnabled(false);
    creating = true;
    setCustomerReadOnly(false);
    // Only an enabled field takes the focus: the name is typed straight away.
    m_nameEdit->setFocus();
}

void CCustomerInfoDialog::onEditCustomerInfo()
{
    editing = true;
    setCustomerReadOnly(false);
    showCurrentCustomer();
}

void CCustomerInfoDialog::onBtnSelectCustomer()
{
    editing = false;
    creating = false;
    onSelectedCustomerInfoChanged(m_customerInfoCombo->currentIndex());
    setCustomerReadOnly(true);
    showCurrentCustomer();
}

bool CCustomerInfoDialog::validateCustomer()
{
    ValidationMessages messages;
    validateCustomerName(creating ? 0 : currentCustomerId(), m_nameEdit->text(), m_labelCustName->text(),
                         messages);
    showValidationErrors(messages);
    return messages.empty();
}

void CCustomerInfoDialog::writeFieldsInto(ICustomerInfo& customer) const
{
    customer.setName(narrow(m_nameEdit));
    customer.setAddress(narrow(m_addressEdit));
    customer.setCity(narrow(m_cityEdit));
    customer.setState(narrow(m_stateEdit));
    customer.setPostalCode(narrow(m_postalCodeEdit));
    customer.setPhone(narrow(m_phoneEdit));
    customer.setFax(narrow(m_faxEdit));
    customer.setEmail(narrow(m_emailEdit));
}

void CCustomerInfoDialog::onSaveCustomerInfo()
{
    if (!validateCustomer())
        return;
    // An edit is saved from a copy, so that a failed save leaves the loaded record as it was.
    std::unique_ptr<ICustomerInfo> record;
    const auto* current = dynamic_cast<const CCustomerInfo*>(currentCustomer());
    if (editing && current)
        record.reset(current->clone(false, true));
    else
        record = std::make_unique<CCustomerInfo>();
    writeFieldsInto(*record);

    CConnectionScope scope(currentDatabase());
    const bool saved =
        scope.database() && CDatabaseServiceManager::CustomerInfoService()->save(scope.database(), *record);
    if (!saved)
    {
        platform::warning(this, QStringLiteral("Warning"),
                          QStringLiteral("The customer could not be saved. Your input is kept."));
        return;
    }
    reloadCustomers(scope.database(), record->getDatabaseId());
    showCurrentCustomer();
    editing = false;
    creating = false;
    setCustomerReadOnly(true);
}

QStringList CCustomerInfoDialog::outputTexts() const
{
    return {m_nameEdit->text(),  m_addressEdit->text(), m_cityEdit->text(),       m_stateEdit->text(),
            m_phoneEdit->text(), m_emailEdit->text(),   m_postalCodeEdit->text(), m_faxEdit->text()};
}

void CCustomerInfoDialog::onCopyCustomerInfo()
{
    copyFieldTexts(outputTexts());
}

void CCustomerInfoDialog::onPrintCustomerInfo()
{
    printFieldTexts(this, outputTexts());
}

void CCustomerInfoDialog::onDeleteCustomerInfo()
{
    const int id = currentCustomerId();
    if (id == 0)
        return;
    if (openProjectCustomerId() == id)
    {
        platform::warning(
            this, QStringLiteral("Warning"),
            QStringLiteral("You can't delete a customer while one of his/her projects is active. "
                           "Please close the active project and try again."));
        return;
    }
    // The question names the customer and every project that goes with the customer.
    QStringList projectNames;
    {
        CConnectionScope scope(currentDatabase());
        if (scope.database())
        {
            const auto projects = std::make_unique<EntityCollection<IProject>>();
            CDatabaseServiceManager::ProjectService()->getByCustomerInfoId(scope.database(), id, *projects);
            for (int i = 0; i < projects->getCount(); ++i)
            {
                int key = -1;
                projectNames << QStringLiteral("    ") + text(projects->getAt(i, key)->getName());
            }
        }
    }
    const ICustomerInfo* customer = currentCustomer();
    QString question = QStringLiteral("Do you really want to delete the customer \"%1\"?\n\n")
                           .arg(customer ? text(customer->getName()) : QString());
    question += projectNames.isEmpty()
                    ? QStringLiteral("The customer has no projects.")
                    : (projectNames.size() == 1
                           ? QStringLiteral("This project of the customer is deleted with the customer and "
                                            "cannot be restored except from a backup:\n")
                           : QStringLiteral("These %1 projects of the customer are deleted with the customer "
                                            "and cannot be restored except from a backup:\n")
                                 .arg(projectNames.size())) +
                          projectNames.join(QLatin1Char('\n'));
    if (platform::question(this, tr("Customer deleting confirmation"), question, platform::Yes | platform::No,
                           platform::No) != platform::Yes)
        return;
    CConnectionScope scope(currentDatabase());
    if (scope.database())
        CDatabaseServiceManager::CustomerInfoCustomService()->deleteWithChildrenById(scope.database(), id);
    reloadCustomers(scope.database(), openProjectCustomerId());
    showCurrentCustomer();
    fillProjects(scope.database());
    if (!currentCustomer())
        setCustomerReadOnly(true);
}

void CCustomerInfoDialog::onProjectItemSelectonChanged()
{
    const QModelIndexList selected = m_projectsTable->getSelectedIndexes();
    const bool any = !selected.isEmpty() && m_projectsTable->isEnabled();
    m_deleteSelectedProjectsButton->setEnabled(any);
    m_editSelectedProjectButton->setEnabled(any);
    m_exportProjectButton->setEnabled(any);
    if (any)
        onProjectSelected(selected.first());
    else
        selectedProjectId = -1;
}

void CCustomerInfoDialog::onProjectSelected(const QModelIndex& index)
{
    selectedProjectId = index.data(Qt::UserRole).toInt();
}

void CCustomerInfoDialog::onCreateProject()
{
    const ICustomerInfo* customer = currentCustomer();
    if (!customer || customer->getDatabaseId() == 0)
        return;
    CProjectDialog dialog(customer->getDatabaseId(), customer->getName(), 0, false, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    CConnectionScope scope(currentDatabase());
    fillProjects(scope.database());
    const std::string name = dialog.getProjectName();
    if (!name.empty())
        selectProjectByName(name);
}

int CCustomerInfoDialog::editProject(int projectId)
{
    const ICustomerInfo* customer = currentCustomer();
    if (!customer || projectId <= 0)
        return QDialog::Rejected;
    // The open project is edited through the model, as File > Edit Project does: a change written
    // straight to the database would be put back by its next save.
    const CProject* open = openProject();
    if (open && open->getDatabaseId() == projectId)
    {
        const bool edited = editOpenProjectInformation(this);
        CConnectionScope scope(currentDatabase());
        if (edited)
            fillProjects(scope.database());
        selectProjectById(projectId);
        return edited ? QDialog::Accepted : QDialog::Rejected;
    }
    CProjectDialog dialog(customer->getDatabaseId(), customer->getName(), projectId, false, this);
    const int result = dialog.exec();
    CConnectionScope scope(currentDatabase());
    if (result == QDialog::Accepted)
        fillProjects(scope.database());
    selectProjectById(projectId);
    return result;
}

void CCustomerInfoDialog::onProjectEdit(const QModelIndex& index)
{
    editProject(index.data(Qt::UserRole).toInt());
}

void CCustomerInfoDialog::onProjectEditClick()
{
    editProject(selectedProjectId);
}

void CCustomerInfoDialog::onProjectDeleteClick()
{
    if (selectedProjectId < 0)
        return;
    const CProject* open = openProject();
    if (open && open->getDatabaseId() == selectedProjectId)
    {
        platform::information(
            this, QStringLiteral("Delete Selected Project"),
            QStringLiteral("You cannot delete project \"%1\" as it is in use.").arg(text(open->getName())));
        return;
    }
    if (platform::question(this, tr("Project deleting confirmation"),
                           QStringLiteral("Do you really want to delete selected project?"),
                           platform::Yes | platform::No, platform::No) != platform::Yes)
        return;
    CConnectionScope scope(currentDatabase());
    if (scope.database())
        CDatabaseServiceManager::ProjectCustomService()->deleteWithChildrenById(scope.database(),
                                                                                selectedProjectId);
    fillProjects(scope.database());
}

bool CCustomerInfoDialog::validatePage()
{
    if (selectedProjectId >= 0)
        return true;
    platform::information(this, QStringLiteral("Unable to load"), QStringLiteral("No project selected"));
    return false;
}

void CCustomerInfoDialog::showEvent(QShowEvent* event)
{
    QWizardPage::showEvent(event);
    m_projectsTable->setFocus();
}
