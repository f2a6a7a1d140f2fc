// The common set-up of the spreadsheet tests: the spreadsheet hooks installed as the program does,
// the kitchen loaded and announced, the three project spreadsheet panels, and message boxes answered.
#pragma once

#include "KitchenFixture.h"

#include "commands/CController.h"
#include "platform/UserMessages.h"
#include "spreadsheets/SHItem.h"
#include "spreadsheets/SHKinds.h"
#include "spreadsheets/SHModel.h"
#include "spreadsheets/SpreadsheetForm.h"
#include "spreadsheets/SpreadsheetSetup.h"

#include <QAbstractItemView>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class SpreadsheetTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        spreadsheets::installSpreadsheetHooks();
        kitchen::install(assemblies, 2);
        for (int mode = 0; mode < 3; ++mode)
        {
            panels.push_back(std::make_unique<SpreadsheetForm>(nullptr, mode));
            panels.back()->resize(900, 400);
        }
        announceLoad();
    }
    void TearDown() override
    {
        panels.clear();
        controller->newModel();
    }

    void announceLoad() { controller->notifyModelChanged(eElementChangeSource::ecsProjectLoaded, nullptr); }

    SpreadsheetForm& general() { return *panels[0]; }
    SpreadsheetForm& level() { return *panels[1]; }
    SpreadsheetForm& dependent() { return *panels[2]; }
    QAbstractItemView& viewOf(SpreadsheetForm& panel)
    {
        return *qobject_cast<QAbstractItemView*>(panel.viewWidget());
    }

    IModel* model() { return controller->getModel(); }
    CProject* project() { return model()->getProject(); }
    CAssembly* assembly(int i = 0) { return project()->CAssemblyMixinCollection::getAt(i, nullptr); }
    ItemIdentifier identifierOf(const IEntity& entity)
    {
        ItemIdentifier identifier;
        entity.makeIdentifier(&identifier);
        return identifier;
    }
    SHItem* rowOf(SpreadsheetForm& panel, const IEntity& entity)
    {
        return panel.model()->findRow(identifierOf(entity));
    }
    // Selects the row item (or one cell) of a row as the user would, making it current.
    void selectCell(SpreadsheetForm& panel, SHItem* row, int column = 0, bool add = false)
    {
        QAbstractItemView& view = viewOf(panel);
        const QModelIndex index = row->index().sibling(row->index().row(), column);
        view.selectionModel()->setCurrentIndex(index, add ? QItemSelectionModel::Select
                                                          : QItemSelectionModel::ClearAndSelect);
    }
    int historySize() { return controller->getHistorySize(); }

    // The controller with the model's hooks to it, as the composition root installs them.
    CController* controller = (installControllerHooks(), static_cast<CController*>(getController()));
    int assemblies = 2;
    std::vector<std::unique_ptr<SpreadsheetForm>> panels;
    std::vector<platform::MessageRequest> boxes;
    platform::MessageButton answer = platform::Ok;
    platform::ScopedMessagePresenter presenter{[this](const platform::MessageRequest& request)
                                               {
                                                   boxes.push_back(request);
                                                   return answer;
                                               }};
};
