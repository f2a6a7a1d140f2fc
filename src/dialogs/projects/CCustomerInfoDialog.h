// The page of the project manager: the customers (chosen, created, edited, saved, copied, printed,
// deleted) and the chosen customer's projects (selected, created, edited, deleted, imported,
// exported), and the restore of a backup.
#pragma once

#include "model/EntityCollection.h"

#include "dataaccess/ICustomerInfo.h"

#include <QModelIndex>
#include <QWizardPage>

#include <string>

class IDatabase;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class TWTableWidget;

class CCustomerInfoDialog : public QWizardPage
{
    Q_OBJECT

  public:
    // The columns of the projects table.
    enum ProjectColumn
    {
        NameColumn = 0,
        PreviewColumn,
        StartDateColumn,
        DeliveryDateColumn,
        DueDateColumn,
        HeightColumn,
        WidthColumn,
        DepthColumn,
        CompleteColumn,
        AcceptanceColumn,
        UnitsColumn,
        NotesColumn,
        LastOpenedColumn,
        LastLoadedColumn
    };

    CCustomerInfoDialog(QWidget* parent, int lastProjectId);

    int getSelectedProjectId() const { return selectedProjectId; }
    bool validatePage() override;

    void reloadCustomers(IDatabase* database, int customerId);
    void showCurrentCustomer();
    void fillProjects(IDatabase* database);
    void selectProjectByName(const std::string& name);
    void selectProjectById(int projectId);
    void setCustomerReadOnly(bool readOnly);
    ICustomerInfo* currentCustomer() const;
    int currentCustomerId() const;
    // The customer of the model's open project; 0 when none is open.
    static int openProjectCustomerId();

    TWTableWidget* projectsTable() const { return m_projectsTable; }

  public slots:
    // False when the open project was kept because its save question was cancelled (or its save
    // failed).
    bool onRestoreBackupClick();
    void onSelectedCustomerInfoChanged(int index);
    void onCreateCustomerInfo();
    void onSaveCustomerInfo();
    void onEditCustomerInfo();
    void onCopyCustomerInfo();
    void onPrintCustomerInfo();
    void onDeleteCustomerInfo();
    void onCreateProject();
    void onProjectSelected(const QModelIndex& index);
    void onProjectEdit(const QModelIndex& index);
    void onProjectEditClick();
    void onProjectDeleteClick();
    void onProjectImportClick();
    void onProjectExportClick();
    void onBtnSelectCustomer();
    void onProjectItemSelectonChanged();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void setupUi();
    QLineEdit* addField(class QFormLayout* form, QLabel*& label, const char* labelName, const char* caption,
                        const char* editName);
    void writeFieldsInto(ICustomerInfo& customer) const;
    // The texts in the order of Copy and Print.
    QStringList outputTexts() const;
    void setProjectsDisabled(bool disabled);
    int editProject(int projectId);
    bool validateCustomer();
    // Rebuilds the page from the database after the restore of a backup.
    void reloadAfterRestore();

    EntityCollection<ICustomerInfo> customers;
    int selectedProjectId = -1;
    const int lastProjectId;
    bool editing = false;
    bool creating = false;
    QSortFilterProxyModel* customerProxy = nullptr;

    QGroupBox* m_groupBoxCustomer = nullptr;
    QPushButton* m_btnSelectCustomer = nullptr;
    QComboBox* m_customerInfoCombo = nullptr;
    QPushButton* m_editCustomerInfoButton = nullptr;
    QPushButton* m_createCustomerInfoButton = nullptr;
    QLabel* m_labelCustName = nullptr;
    QLabel* m_labelAddress = nullptr;
    QLabel* m_labelCity = nullptr;
    QLabel* m_labelState = nullptr;
    QLabel* m_labelZip = nullptr;
    QLabel* m_labelPhone = nullptr;
    QLabel* m_labelFax = nullptr;
    QLabel* m_labelEMail = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    QLineEdit* m_addressEdit = nullptr;
    QLineEdit* m_cityEdit = nullptr;
    QLineEdit* m_stateEdit = nullptr;
    QLineEdit* m_postalCodeEdit = nullptr;
    QLineEdit* m_phoneEdit = nullptr;
    QLineEdit* m_faxEdit = nullptr;
    QLineEdit* m_emailEdit = nullptr;
    QPushButton* m_copyCustomerInfoButton = nullptr;
    QPushButton* m_printCustomerInfoButton = nullptr;
    QPushButton* m_saveCustomerInfoButton = nullptr;
    QPushButton* m_deleteCustomerInfoButton = nullptr;
    QGroupBox* m_groupBoxProjects = nullptr;
    TWTableWidget* m_projectsTable = nullptr;
    QPushButton* m_createProjectButton = nullptr;
    QPushButton* m_editSelectedProjectButton = nullptr;
    QPushButton* m_deleteSelectedProjectsButton = nullptr;
    QPushButton* m_importProjectButton = nullptr;
    QPushButton* m_exportProjectButton = nullptr;
    QPushButton* m_restoreBackupButton = nullptr;
};
