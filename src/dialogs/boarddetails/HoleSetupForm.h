// The hole set-up form: places a new hole on a board face, edits a hole that is in the model, or
// clones a hole in a row. It checks the hole's position and size as they are typed, draws the face
// with the hole, and commits through the controller. A placement the board refuses is applied
// outside the history so the views show it while the user corrects it; those provisional steps are
// undone before the final commit and on Cancel.
#pragma once

#include "codes/Units.h"
#include "dataaccess/AttributeIdentifier.h"
#include "dataaccess/FaceIdentifier.h"
#include "dialogs/boarddetails/HoleSetupFormClass.h"
#include "forms/CAbstractForm.h"
#include "forms/ContouringVerifier.h"

#include <list>
#include <memory>
#include <string>

class CBoard;
class CHole;
class ContourEdgingDialog;
class ICommand;
class SaveHold;

class HoleSetupForm : public CAbstractForm, public ContouringVerifier
{
    Q_OBJECT

  public:
    // A new hole on the face.
    HoleSetupForm(const FaceIdentifier& face, bool onEdge, bool round, QWidget* parent, int undoOnCancel = 0);
    // A hole of the model, edited or (cloneMode) cloned in a row.
    HoleSetupForm(const AttributeIdentifier& holeId, bool onEdge, CHole* hole, bool round, QWidget* parent,
                  bool cloneMode, int undoOnCancel = 0);
    ~HoleSetupForm() override;

    Ui::HoleSetupFormClass ui;

    ICommand* createUpdateCommand() override { return nullptr; }
    void updateFromModel(IModel*, eElementChangeSource, ActionDetails*) override {}
    bool verifyInput() override { return true; }
    bool isRelevantChange(eElementChangeSource) override { return true; }
    void showErrors(std::list<std::string>& messages) override;
    void clearErrors() override;
    void onBlinking(QColor* colour) override;
    using CAbstractForm::onBlinking;

    // The name check before a commit; without ask a taken name is replaced silently.
    bool checkUniqueName(bool ask);
    // Face position (distance from bottom, from left, 0) and size (height, width, depth) of the inputs
    // in stored units, turned into the hole's stored position and size.
    void readHoleGeometry(double location[3], double dimensions[3]) const;

    bool isExisting() const { return m_existing; }
    bool isProvisional() const { return m_provisional; }
    std::size_t provisionalCount() const { return m_provisionalCommands.size(); }
    const AttributeIdentifier& holeId() const { return m_holeId; }
    Units modelUnits() const { return m_modelUnits; }
    Units displayUnits() const { return m_displayUnits; }
    ContourEdgingDialog* contourDialog() const { return m_contourDialog; }

  signals:
    void cancel();
    void ok();

  public slots:
    void on_btnOk();
    void on_btnCancel();
    void on_btnContouring();
    bool validate();
    bool onContourAccepted();
    void onMetricsChanged(bool toImperial);
    void onHole2DPositionDimensionsChanged();
    void onCloneAndSpaceSettingsChanged();
    bool validateHolePosition(double location[3], double dimensions[3], double depth, double diameter,
                              std::list<std::string>& listErrors);
    void validateAndSaveClonedHoles(bool save = false);

  private:
    void init();
    void loadFromHole();
    void setupPreview();
    void addOtherHoles(CBoard& board);
    void setViewHints(CBoard& board);
    void toHoleCoordinates(double location[3], double dimensions[3]) const;
    // An input's length in stored units.
    double modelValue(double shown) const;
    CBoard* board() const;
    int faceKey() const;
    // A hole of the inputs' values (not in the model); existing takes the edited hole's record links.
    CHole* buildHole(const double location[3], const double dimensions[3], double depth, double diameter,
                     bool existing) const;
    // Whether the board takes the hole: outline, edges, other holes. The same trial (an edge hole
    // reaching 0.01 further into the board) for the live check and for OK.
    bool placementAccepted(const CHole& hole, bool replacesEdited, std::string& message) const;
    // Back to a new hole after the provisional insert it edited has been undone.
    void forgetProvisionalHole();
    void runProvisionally(ICommand* command);

    FaceIdentifier m_faceId;
    AttributeIdentifier m_holeId;
    bool m_onEdge = false;
    bool m_existing = false;
    bool m_provisional = false;
    bool m_round = true;
    bool m_cloneMode = false;
    int m_faceIndex = 0;
    CHole* m_hole = nullptr;
    std::list<ICommand*> m_provisionalCommands;
    ContourEdgingDialog* m_contourDialog = nullptr;
    double m_contourHeight = 0.0;
    int m_undoOnCancel = 0;
    Units m_modelUnits = Units::Metric;
    Units m_displayUnits = Units::Metric;
    // The deepest a surface hole goes (the board's thickness, stored units); -1 on an edge.
    double m_depthLimit = -1.0;
    // The model must not be stored while the form may hold a provisional hole.
    std::unique_ptr<SaveHold> m_saveHold;
};
