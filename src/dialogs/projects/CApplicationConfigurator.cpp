// The company information page.
#include "CApplicationConfigurator.h"

#include "dialogs/materials/CSpreadSheetMachines.h"
#include "dialogs/materials/CSpreadSheetMaterial.h"
#include "dialogs/materials/CSpreadSheetPersonnel.h"

#include "FieldTextOutput.h"

#include "appcore/CApplicationSettings.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CSoftwareUserService.h"
#include "lengthinputs/LayoutMinimum.h"
#include "model/CSoftwareUser.h"
#include "model/EntityCollection.h"
#include "platform/UserMessages.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWizard>

#include <memory>

namespace
{
QString translated(const char* text)
{
    return QCoreApplication::translate("Form", text);
}

QString text(const std::string& value)
{
    return QString::fromUtf8(value.c_str());
}

std::string narrow(const QLineEdit* edit)
{
    return edit->text().toStdString();
}

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption)
{
    auto* button = new QPushButton(translated(caption), parent);
    button->setObjectName(QLatin1String(name));
    return button;
}
} // namespace

CApplicationConfigurator::CApplicationConfigurator(bool isShowAtStartupCheckboxVisible, QWidget* parent)
    : QWizardPage(parent), m_softwareUser(new CSoftwareUser())
{
    setupUi();
    m_pushButtonMachineDatabase->hide();
    m_pushButtonPersonnelDatabase->hide();
    m_labelTaxpayer->hide();
    m_lineEditTaxpayer->hide();
    // The wizard sizes itself by its page's minimum: the fields need their height.
    Ui::setLayoutMinimumSize(this, 0, 0);
    connect(m_pushButtonPersonnelDatabase, &QPushButton::pressed, this,
            &CApplicationConfigurator::onShowPersonnel);
    connect(m_pushButtonMachineDatabase, &QPushButton::pressed, this,
            &CApplicationConfigurator::onShowMachines);
    connect(m_pushButtonMaterialDatabase, &QPushButton::pressed, this,
            &CApplicationConfigurator::onShowMaterials);

    connect(m_copyGeneralInformationButton, &QPushButton::pressed, this,
            &CApplicationConfigurator::onCopyGeneralInformation);
    connect(m_printGeneralInformationButton, &QPushButton::clicked, this,
            &CApplicationConfigurator::onPrintGeneralInformation);
    connect(m_pushButtonSave, &QPushButton::pressed, this, &CApplicationConfigurator::onSave);

    setTitle(QStringLiteral("  "));
    setSubTitle(QStringLiteral("  "));
    setPixmap(QWizard::BannerPixmap, QPixmap(QStringLiteral(":/TW_V21/Resources/headerwizard500.png")));

    m_checkBoxShowAtStartup->setVisible(isShowAtStartupCheckboxVisible);
    if (isShowAtStartupCheckboxVisible)
    {
        m_checkBoxShowAtStartup->setChecked(CApplicationSettings::showWizardAtStartup());
        connect(m_checkBoxShowAtStartup, &QCheckBox::stateChanged, this,
                &CApplicationConfigurator::onShowAtStartupChanged);
    }
    loadSoftwareUser();
}

CApplicationConfigurator::~CApplicationConfigurator() = default;

QLineEdit* CApplicationConfigurator::addField(QGridLayout* grid, const char* labelName, const char* caption,
                                              const char* editName, int row, int labelColumn, int labelSpan,
                                              int editColumn, int editSpan)
{
    auto* label = new QLabel(translated(caption), this);
    label->setObjectName(QLatin1String(labelName));
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(editName));
    grid->addWidget(label, row, labelColumn, 1, labelSpan);
    grid->addWidget(edit, row, editColumn, 1, editSpan);
    if (QLatin1String(labelName) == QLatin1String("label"))
        m_labelTaxpayer = label;
    return edit;
}

void CApplicationConfigurator::setupUi()
{
    setObjectName(QStringLiteral("Form"));
    resize(474, 460);
    auto* gridLayout3 = new QGridLayout(this);
    gridLayout3->setObjectName(QStringLiteral("gridLayout_3"));
    auto* gridLayout2 = new QGridLayout();
    gridLayout2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout3->addLayout(gridLayout2, 0, 0);

    auto* customer = new QGroupBox(translated("General Information"), this);
    customer->setObjectName(QStringLiteral("groupBoxCustomer"));
    auto* verticalLayout = new QVBoxLayout(customer);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    auto* grid = new QGridLayout();
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(12);
    m_lineEditName = addField(grid, "labelCustName", "Name", "lineEditName", 1, 0, 1, 2, 5);
    m_lineEditCompany = addField(grid, "labelCompany", "Company", "lineEditCompany", 2, 0, 1, 2, 5);
    m_lineEditAddress = addField(grid, "labelAddress", "Address", "lineEditAddress", 3, 0, 1, 2, 5);
    m_lineEditCity = addField(grid, "labelCity", "City", "lineEditCity", 4, 0, 1, 2, 5);
    m_lineEditState = addField(grid, "labelState", "State    ", "lineEditState", 5, 0, 1, 2, 1);
    m_lineEditPostalCode = addField(grid, "labelZip", "Zip Postal Code", "lineEditPostalCode", 5, 3, 3, 6, 1);
    m_lineEditPhone = addField(grid, "labelPhone", "Phone   ", "lineEditPhone", 6, 0, 1, 2, 2);
    m_lineEditFax = addField(grid, "labelFax", "Fax", "lineEditFax", 6, 4, 1, 5, 2);
    m_lineEditEmail = addField(grid, "labelEMail", "E-mail", "lineEditEmail", 7, 0, 1, 2, 5);
    m_lineEditTaxpayer = addField(grid, "label", "Taxpayer ID", "lineEditTaxpayer", 8, 0, 1, 2, 5);
    verticalLayout->addLayout(grid);
    verticalLayout->addSpacerItem(new QSpacerItem(17, 33, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* buttonRow = new QHBoxLayout();
    buttonRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttonRow->addSpacerItem(new QSpacerItem(183, 22, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_copyGeneralInformationButton = makeButton(customer, "copyGeneralInformationButton", "Copy");
    m_printGeneralInformationButton = makeButton(customer, "printGeneralInformationButton", "Print");
    m_pushButtonSave = makeButton(customer, "pushButtonSave", "Save");
    m_pushButtonSave->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    buttonRow->addWidget(m_copyGeneralInformationButton);
    buttonRow->addWidget(m_printGeneralInformationButton);
    buttonRow->addWidget(m_pushButtonSave);
    verticalLayout->addLayout(buttonRow);
    gridLayout2->addWidget(customer, 0, 0);
    gridLayout2->addItem(new QSpacerItem(454, 34, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);

    auto* shop = new QGroupBox(translated("Shop Information"), this);
    shop->setObjectName(QStringLiteral("groupBox"));
    auto* shopRow = new QHBoxLayout(shop);
    shopRow->setObjectName(QStringLiteral("horizontalLayout"));
    shopRow->setSpacing(9);
    shopRow->setContentsMargins(4, 4, 4, 4);
    shopRow->addStretch();
    m_pushButtonPersonnelDatabase = makeButton(shop, "pushButtonPersonnelDatabase", "Personnel Database");
    m_pushButtonMachineDatabase = makeButton(shop, "pushButtonMachineDatabase", "Machines Database");
    m_pushButtonMaterialDatabase = makeButton(shop, "pushButtonMaterialDatabase", "Material Database");
    shopRow->addWidget(m_pushButtonPersonnelDatabase);
    shopRow->addWidget(m_pushButtonMachineDatabase);
    shopRow->addWidget(m_pushButtonMaterialDatabase);
    shopRow->addStretch();
    gridLayout2->addWidget(shop, 3, 0);

    m_checkBoxShowAtStartup = new QCheckBox(translated("Show at startup"), this);
    m_checkBoxShowAtStartup->setObjectName(QStringLiteral("checkBoxShowAtStartup"));
    gridLayout2->addWidget(m_checkBoxShowAtStartup, 4, 0);

    QWidget* order[] = {m_lineEditName,
                        m_lineEditCompany,
                        m_lineEditAddress,
                        m_lineEditCity,
                        m_lineEditState,
                        m_lineEditPostalCode,
                        m_lineEditPhone,
                        m_lineEditFax,
                        m_lineEditEmail,
                        m_lineEditTaxpayer,
                        m_copyGeneralInformationButton,
                        m_printGeneralInformationButton,
                        m_pushButtonSave,
                        m_pushButtonPersonnelDatabase,
                        m_pushButtonMachineDatabase,
                        m_pushButtonMaterialDatabase};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void CApplicationConfigurator::loadSoftwareUser()
{
    // On the heap: GCC 12 misreads the map swap of a local collection's destructor as a dangling pointer.
    const auto users = std::make_unique<EntityCollection<ISoftwareUser>>();
    CDatabaseServiceManager::SoftwareUserService()->getAll(*users);
    if (users->getCount() == 0)
        return;
    const auto* first = dynamic_cast<const CSoftwareUser*>(users->getAt(0, nullptr));
    if (!first)
        return;
    m_softwareUser.reset(first->clone(true, true));
    m_lineEditName->setText(text(m_softwareUser->getName()));
    m_lineEditAddress->setText(text(m_softwareUser->getAddress()));
    m_lineEditCity->setText(text(m_softwareUser->getCity()));
    m_lineEditState->setText(text(m_softwareUser->getState()));
    m_lineEditPostalCode->setText(text(m_softwareUser->getPostalCode()));
    m_lineEditPhone->setText(text(m_softwareUser->getPhone()));
    m_lineEditFax->setText(text(m_softwareUser->getFax()));
    m_lineEditEmail->setText(text(m_softwareUser->getEmail()));
    m_lineEditTaxpayer->setText(text(m_softwareUser->getTaxpayerId()));
    m_lineEditCompany->setText(text(m_softwareUser->getCompany()));
}

bool CApplicationConfigurator::saveSoftwareUser()
{
    m_softwareUser->setName(narrow(m_lineEditName));
    m_softwareUser->setCompany(narrow(m_lineEditCompany));
    m_softwareUser->setAddress(narrow(m_lineEditAddress));
    m_softwareUser->setCity(narrow(m_lineEditCity));
    m_softwareUser->setState(narrow(m_lineEditState));
    m_softwareUser->setPostalCode(narrow(m_lineEditPostalCode));
    m_softwareUser->setPhone(narrow(m_lineEditPhone));
    m_softwareUser->setFax(narrow(m_lineEditFax));
    m_softwareUser->setEmail(narrow(m_lineEditEmail));
    m_softwareUser->setTaxpayerId(narrow(m_lineEditTaxpayer));
    return CDatabaseServiceManager::SoftwareUserService()->save(*m_softwareUser);
}

bool CApplicationConfigurator::hasUnsavedInput() const
{
    const ISoftwareUser& user = *m_softwareUser;
    const std::pair<const QLineEdit*, std::string> fields[] = {
        {m_lineEditName, user.getName()},        {m_lineEditCompany, user.getCompany()},
        {m_lineEditAddress, user.getAddress()},  {m_lineEditCity, user.getCity()},
        {m_lineEditState, user.getState()},      {m_lineEditPostalCode, user.getPostalCode()},
        {m_lineEditPhone, user.getPhone()},      {m_lineEditFax, user.getFax()},
        {m_lineEditEmail, user.getEmail()},      {m_lineEditTaxpayer, user.getTaxpayerId()}};
    for (const auto& [edit, stored] : fields)
        if (narrow(edit) != stored)
            return true;
    return false;
}

bool CApplicationConfigurator::onSave()
{
    const bool saved = saveSoftwareUser();
    if (!saved)
        platform::warning(this, QStringLiteral("Warning"),
                          tr("The company information could not be saved. Your input is kept; please try "
                             "again."));
    return saved;
}

QStringList CApplicationConfigurator::formTexts() const
{
    return {m_lineEditName->text(),    m_lineEditCompany->text(), m_lineEditAddress->text(),
            m_lineEditCity->text(),    m_lineEditState->text(),   m_lineEditPostalCode->text(),
            m_lineEditPhone->text(),   m_lineEditFax->text(),     m_lineEditEmail->text(),
            m_lineEditTaxpayer->text()};
}

void CApplicationConfigurator::onCopyGeneralInformation()
{
    copyFieldTexts(formTexts());
}

void CApplicationConfigurator::onPrintGeneralInformation()
{
    printFieldTexts(this, formTexts());
}

namespace
{
template <class Dialog> void runDatabaseDialog(QMutex& mutex, QWidget* parent)
{
    if (!mutex.tryLock())
        return;
    {
        Dialog dialog(parent);
        dialog.exec();
    }
    mutex.unlock();
}
} // namespace

void CApplicationConfigurator::onShowPersonnel()
{
    runDatabaseDialog<CSpreadSheetPersonnel>(m_databaseDialogMutex, parentWidget());
}

void CApplicationConfigurator::onShowMachines()
{
    runDatabaseDialog<CSpreadSheetMachines>(m_databaseDialogMutex, parentWidget());
}

void CApplicationConfigurator::onShowMaterials()
{
    runDatabaseDialog<CSpreadSheetMaterial>(m_databaseDialogMutex, parentWidget());
}

void CApplicationConfigurator::onShowAtStartupChanged(int)
{
    setShowWizardAtStartup(m_checkBoxShowAtStartup->isChecked());
}
