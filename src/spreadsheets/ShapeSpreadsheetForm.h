// The panel around the shape point table: refilled when outline editing is switched and whenever
// the shape changes, emptied when the model is about to be replaced. It edits nothing.
#pragma once

#include "forms/CAbstractForm.h"

class ShapeSpreadsheetWidget;

class ShapeSpreadsheetForm : public CAbstractForm
{
    Q_OBJECT

  public:
    explicit ShapeSpreadsheetForm(QWidget* parent = nullptr);

    ICommand* createUpdateCommand() override { return nullptr; }
    void updateFromModel(IModel* model, eElementChangeSource source, ActionDetails* details) override;
    bool verifyInput() override { return true; }
    bool isRelevantChange(eElementChangeSource source) override;

    void fillFromBoard(IModel* model);
    ShapeSpreadsheetWidget* widget() const { return m_widget; }

  private:
    ShapeSpreadsheetWidget* m_widget;
};
