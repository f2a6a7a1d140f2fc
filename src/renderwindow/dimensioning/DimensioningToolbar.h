// The strip of tool buttons beside a view while a dimension drawing is open in it: chooses the
// coordinator's tool, tracks unsaved changes, saves, closes (asking first when there are changes),
// prints and opens the dimensioning settings.
#pragma once

#include "renderwindow/views/View.h"

#include <QWidget>

class DimensionPropertiesDialog;
class QPushButton;
class ViewDimensioningCoordinator;

class DimensioningToolbar : public QWidget
{
    Q_OBJECT

  public:
    explicit DimensioningToolbar(QWidget* parent);

    void connectCoordinator(ViewDimensioningCoordinator* coordinator);
    ViewDimensioningCoordinator* getCoordinator() const { return m_coordinator; }
    void setShowOnly(bool showOnly);
    bool hasChanges() const { return m_changesMade; }
    DimensionPropertiesDialog* settingsDialog() const { return m_settingsDialog; }
    // The close confirmation: Yes saves; Cancel keeps the drawing open (false).
    bool confirmClose();
    void syncSettingsDialog();
    // The design panel's answer to a save request that stored nothing (the name was not given): the
    // drawing stays open with its changes.
    void setSaveRefused() { m_saveRefused = true; }

    QPushButton* pushButtonSelect = nullptr;
    QPushButton* pushButtonSize = nullptr;
    QPushButton* pushButtonLocation = nullptr;
    QPushButton* pushButtonHorizontal = nullptr;
    QPushButton* pushButtonVertical = nullptr;
    QPushButton* pushButtonHVDimension = nullptr;
    QPushButton* pushButtonAngle = nullptr;
    QPushButton* pushButtonDeleteDim = nullptr;
    QPushButton* pushButtonProperties = nullptr;
    QPushButton* pushButtonPrint = nullptr;
    QPushButton* pushButtonSave = nullptr;
    QPushButton* pushButtonOK = nullptr;
    QPushButton* pushButtonCancel = nullptr;

  signals:
    void notifyCloseDimMode(int viewNumber);
    void notifyPrintDim(View::ViewType viewType, int viewNumber);

  public slots:
    void onSelect();
    void onSize();
    void onDistance();
    void onHSize();
    void onVSize();
    void onHVDimSize();
    void onAngle();
    void onDeleteLine();
    void onProperties();
    void onPrint();
    void onSave();
    void onOk();
    void onCancel();
    void onChangesMade();

  private:
    void chooseTool(QPushButton* button, int mode, bool selectIcon);
    void uncheckAll();
    void close();

    DimensionPropertiesDialog* m_settingsDialog = nullptr;
    bool m_changesMade = false;
    bool m_dialogPlaced = false;
    bool m_saveRefused = false;
    ViewDimensioningCoordinator* m_coordinator = nullptr;
    QPushButton* m_checkable[8] = {};
};
