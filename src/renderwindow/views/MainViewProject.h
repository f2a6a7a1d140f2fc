// The main window's central widget: a bar with the number-of-views chooser, the project time and a
// breadcrumb of the elements being edited, above the view panel with the 3D views.
#pragma once

#include "commands/ActionDetails.h"
#include "model/ElementChangeSource.h"

#include <QWidget>

class ICommand;
class IModel;
class OgreView;
class ViewPanel;
class QComboBox;
class QFrame;
class QLabel;

class MainViewProject : public QWidget
{
    Q_OBJECT

  public:
    explicit MainViewProject(QWidget* parent);
    ~MainViewProject() override;

    ViewPanel* getOrgeForm() const { return m_panel; }
    QComboBox* getViewCountCombo() const { return m_comboViewNum; }
    QLabel* getTimeLabel() const { return m_labelTime; }
    QLabel* getBreadcrumbLabel() const { return m_labelBreadcrumb; }
    QFrame* getToolBarFrame() const { return m_frame; }

    // The frame edits nothing: no command, always valid, no change source is its own.
    ICommand* createUpdateCommand() { return nullptr; }
    void updateFromModel(IModel* model, eElementChangeSource source, ActionDetails* details);
    bool verifyInput() { return true; }
    bool isRelevantChange(eElementChangeSource) { return false; }

    // The breadcrumb text of the model's current elements.
    static QString breadcrumb(IModel* model);

  signals:
    void showPhotoRender(OgreView* view);

  public slots:
    void showTimer(bool show);
    void enableToolBar(bool enable);
    void setNumViews(int index);
    void onModelChanged(eElementChangeSource source);
    void onUpdateProjectTime(const QString& text);

  private:
    QFrame* m_frame;
    QComboBox* m_comboViewNum;
    QFrame* m_frameLine1;
    QLabel* m_labelTime;
    QFrame* m_frameLine2;
    QLabel* m_labelBreadcrumb;
    QFrame* m_framePic;
    ViewPanel* m_panel;
};
