// The project page of the new-project wizard.
#include "CAlternativeProjectWizardPage2.h"

#include "CProjectPreviewWidget.h"
#include "NameValidators.h"

#include "appcore/CCommandDB.h"
#include "codes/ItemKind.h"
#include "commands/IController.h"
#include "dataaccess/CConnectionScope.h"
#include "dataaccess/CCustomerInfoService.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "model/CCustomerInfo.h"
#include "model/CModel.h"
#include "model/CProject.h"
#include "model/EntityCollection.h"
#include "platform/UserMessages.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <memory>

namespace
{
QDoubleSpinBox* makeSizeBox(QWidget* parent, const char* name)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(0, 1000000000);
    box->setDecimals(2);
    box->setValue(100);
    return box;
}

QHBoxLayout* captioned(QWidget* parent, const char* name, const char* labelName, const QString& caption,
                       QWidget* input)
{
    auto* row = new QHBoxLayout();
    row->setObjectName(QLatin1String(name));
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(labelName));
    row->addWidget(label);
    row->addWidget(input);
    return row;
}
} // namespace

CAlternativeProjectWizardPage2::CAlternativeProjectWizardPage2(QWidget* parent) : QWizardPage(parent)
{
    setObjectName(QStringLiteral("CAlternativeProjectWizardPage2Class"));
    setWindowTitle(tr("Form"));
    resize(721, 401);
    setMinimumSize(721, 401);

    auto* viewContainer = new QWidget(this);
    viewContainer->setObjectName(QStringLiteral("viewContainer"));
    viewContainer->setGeometry(370, 40, 300, 300);
    m_preview = new CProjectPreviewWidget(viewContainer);
    m_preview->setFixedSize(300, 300);

    auto* gridWidget = new QWidget(this);
    gridWidget->setObjectName(QStringLiteral("gridLayoutWidget"));
    gridWidget->setGeometry(20, 60, 251, 251);
    auto* grid = new QGridLayout(gridWidget);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    auto* nameLabel = new QLabel(tr("Project Name:"), gridWidget);
    nameLabel->setObjectName(QStringLiteral("label"));
    m_lineEditProjectName = new QLineEdit(tr("Project"), gridWidget);
    m_lineEditProjectName->setObjectName(QStringLiteral("lineEditProjectName"));
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(m_lineEditProjectName, 0, 1);
    auto* unitsLabel = new QLabel(tr("Project Dimensions:"), gridWidget);
    unitsLabel->setObjectName(QStringLiteral("label_2"));
    auto* groupBox = new QGroupBox(gridWidget);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setMinimumHeight(52);
    m_radioButtonImperial = new QRadioButton(tr("Imperial"), groupBox);
    m_radioButtonImperial->setObjectName(QStringLiteral("radioButtonImperial"));
    m_radioButtonImperial->setGeometry(10, 10, 82, 17);
    m_radioButtonImperial->setChecked(true);
    m_radioButtonMetric = new QRadioButton(tr("Metric"), groupBox);
    m_radioButtonMetric->setObjectName(QStringLiteral("radioButtonMetric"));
    m_radioButtonMetric->setGeometry(10, 30, 82, 17);
    grid->addWidget(unitsLabel, 1, 0);
    grid->addWidget(groupBox, 1, 1);
    auto* sizeLabel = new QLabel(tr("Project Size:"), gridWidget);
    sizeLabel->setObjectName(QStringLiteral("label_3"));
    grid->addWidget(sizeLabel, 2, 0);
    m_doubleSpinBoxWidth = makeSizeBox(gridWidget, "doubleSpinBoxWidth");
    m_doubleSpinBoxHeight = makeSizeBox(gridWidget, "doubleSpinBoxHeight");
    m_doubleSpinBoxDepth = makeSizeBox(gridWidget, "doubleSpinBoxDepth");
    grid->addLayout(captioned(gridWidget, "horizontalLayout", "label_4", tr("Width"), m_doubleSpinBoxWidth),
                    2, 1);
    grid->addLayout(
        captioned(gridWidget, "horizontalLayout_3", "label_6", tr("Height"), m_doubleSpinBoxHeight), 3, 1);
    grid->addLayout(captioned(gridWidget, "horizontalLayout_2", "label_5", tr("Depth"), m_doubleSpinBoxDepth),
                    4, 1);

    for (QDoubleSpinBox* box : {m_doubleSpinBoxHeight, m_doubleSpinBoxWidth, m_doubleSpinBoxDepth})
        connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                &CAlternativeProjectWizardPage2::onDimsChanged);
}

namespace
{
void loadCustomers(EntityCollection<ICustomerInfo>& customers)
{
    CConnectionScope scope(currentDatabase());
    if (scope.database())
        CDatabaseServiceManager::CustomerInfoService()->getAll(scope.database(), customers);
}
} // namespace

bool CAlternativeProjectWizardPage2::hasCustomer()
{
    const auto customers = std::make_unique<EntityCollection<ICustomerInfo>>();
    loadCustomers(*customers);
    return customers->getCount() > 0;
}

bool CAlternativeProjectWizardPage2::setProject(CProject* project)
{
    // On the heap: GCC 12 misreads the map swap of a local collection's destructor as a dangling pointer.
    const auto customers = std::make_unique<EntityCollection<ICustomerInfo>>();
    loadCustomers(*customers);
    const auto* customer = dynamic_cast<const CCustomerInfo*>(customers->getAt(0, nullptr));
    auto* model = dynamic_cast<CModel*>(getController()->getModel());
    if (!customer || !model)
        return false;
    m_project = project;
    project->setCustomerInfoId(customer->getDatabaseId());
    m_customerName = customer->getName();
    model->setCustomerInfo(static_cast<CCustomerInfo*>(customer->clone(false, true)));
    model->setProject(project);
    return true;
}

void CAlternativeProjectWizardPage2::initializePage()
{
    m_preview->refresh();
}

void CAlternativeProjectWizardPage2::onDimsChanged()
{
    if (!m_project)
        return;
    const double size[3] = {m_doubleSpinBoxHeight->value(), m_doubleSpinBoxWidth->value(),
                            m_doubleSpinBoxDepth->value()};
    m_project->setSize(size);
    m_preview->refresh();
}

bool CAlternativeProjectWizardPage2::checkInput()
{
    ValidationMessages messages;
    validateProjectName(m_project->getCustomerInfoId(), m_customerName, tr("Project Name"),
                        m_project->getDatabaseId(), m_lineEditProjectName->text(), messages);
    if (m_doubleSpinBoxHeight->value() == 0)
        messages.push_back(validateRequiredField(tr("Height")));
    if (m_doubleSpinBoxWidth->value() == 0)
        messages.push_back(validateRequiredField(tr("Width")));
    if (m_doubleSpinBoxDepth->value() == 0)
        messages.push_back(validateRequiredField(tr("Depth")));
    showValidationErrors(messages);
    return messages.empty();
}

bool CAlternativeProjectWizardPage2::validatePage()
{
    if (!m_project || !checkInput())
        return false;
    m_project->setName(m_lineEditProjectName->text().toStdString());
    const double size[3] = {m_doubleSpinBoxHeight->value(), m_doubleSpinBoxWidth->value(),
                            m_doubleSpinBoxDepth->value()};
    m_project->setSize(size);
    m_project->setUnits(m_radioButtonImperial->isChecked() ? 1 : 0);
    m_project->setPreviewImage(nullptr);
    std::list<std::string> messages;
    if (m_project->verify(nullptr, nullptr, ItemKind::Project, &messages))
        return QWizardPage::validatePage();
    platform::warning(this, QStringLiteral("Error"),
                      messages.empty() ? QString() : QString::fromUtf8(messages.front().c_str()));
    return false;
}
