// The "Project Information" dialog: name, status, size, units, dates, percent complete, notes and
// preview picture of one project, either the project open in the model (applied as one undoable
// command) or a stored project of a customer (written to the database).
#pragma once

#include "dialogs/projects/CReplaceWallsCommand.h"
#include "help/CHelpDialog.h"
#include "model/CProject.h"
#include "model/EntityCollection.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class FractionSpinBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPixmap;
class QPushButton;
class QRadioButton;
class QSpinBox;

class CProjectDialog : public CHelpDialog
{
    Q_OBJECT

  public:
    // projectId 0: a new project of the customer. editOpenProject: the project open in the model.
    CProjectDialog(int customerId, const std::string& customerName, int projectId, bool editOpenProject,
                   QWidget* parent = nullptr);
    ~CProjectDialog() override;

    // The project's name after a successful OK; empty otherwise.
    std::string getProjectName() const { return projectName; }

  public slots:
    void onLoadPreviewImage();
    void onOK();
    void onCancel();
    void onUnitsChanged();
    void dimchanged();
    void onInsertWallsClicked();

  private:
    void setupUi();
    void showProject();
    void storeToProject();
    bool validateInput();
    void setPreviewImage(const QPixmap* picture);
    // The project whose walls the dialog shows and checks.
    CProject* wallOwner();
    // The walls as the dialog shows them: the open project's edited walls until OK applies them, else
    // the wall owner's.
    std::vector<WallValues> currentWalls();
    void acceptOpenProject();
    void acceptStoredProject();
    // Writes the copy and its walls in one transaction; false (nothing written) on failure.
    bool saveStoredProject();
    // True when the copy's size holds the stored contents; the warning says why not.
    bool verifyStoredProject();

    std::string customerName;
    CProject projectCopy;
    bool editOpenProject;
    bool wallsChanged = false;
    // Open-project mode: the edited walls, applied with the other values by OK as one undoable step.
    std::optional<std::vector<WallValues>> pendingWalls;
    std::string projectName;

    QLabel* m_labelProjectName = nullptr;
    QLineEdit* m_lineEditProjectName = nullptr;
    QRadioButton* m_radioButtonProposed = nullptr;
    QRadioButton* m_radioButtonAccepted = nullptr;
    QLabel* m_labelHeight = nullptr;
    QLabel* m_labelWidth = nullptr;
    QLabel* m_labelLength = nullptr;
    FractionSpinBox* m_fractionSpinBoxHeight = nullptr;
    FractionSpinBox* m_fractionSpinBoxWidth = nullptr;
    FractionSpinBox* m_fractionSpinBoxLength = nullptr;
    QRadioButton* m_radioButtonImperial = nullptr;
    QRadioButton* m_radioButtonMetric = nullptr;
    QLabel* m_labelDueDate = nullptr;
    QLabel* m_labelStartDate = nullptr;
    QLabel* m_labelDeliveryDate = nullptr;
    QDateEdit* m_dateEditDueDate = nullptr;
    QDateEdit* m_dateEditStartDate = nullptr;
    QDateEdit* m_dateEditDeliveryDate = nullptr;
    QLabel* m_textLableTimeInProject = nullptr;
    QPushButton* m_pushButtonWall = nullptr;
    QSpinBox* m_spinBoxCompleteness = nullptr;
    QPlainTextEdit* m_textEditNotes = nullptr;
    QLabel* m_labelPreviewImage = nullptr;
    QPushButton* m_buttonLoadPreviewImage = nullptr;
    QPushButton* m_buttonOK = nullptr;
    QPushButton* m_buttonCancel = nullptr;
};
