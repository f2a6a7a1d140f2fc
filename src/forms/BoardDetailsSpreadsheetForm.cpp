// The board attributes table's panel.
#include "forms/BoardDetailsSpreadsheetForm.h"

#include "commands/CNestedCommands.h"
#include "commands/IController.h"
#include "forms/BDItem.h"
#include "forms/BDTableWidget.h"
#include "forms/PanelSupport.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CProject.h"
#include "model/IModel.h"

#include <QVBoxLayout>

BoardDetailsSpreadsheetForm::BoardDetailsSpreadsheetForm(QWidget* parent) : CAbstractForm(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_table = new BDTableWidget(this);
    layout->addWidget(m_table);
    connect(m_table, &BDTableWidget::onSelectedItemChanged, this,
            &BoardDetailsSpreadsheetForm::onSelectedItemChanged);
    Update(eElementChangeSource::ecsGeneralRefresh, nullptr);
}

bool BoardDetailsSpreadsheetForm::isRelevantChange(eElementChangeSource source)
{
    return isBoardKind(itemKindOf(source)) || source == eElementChangeSource::ecsShapeEdit;
}

void BoardDetailsSpreadsheetForm::updateFromModel(IModel* model, eElementChangeSource source,
                                                  ActionDetails* details)
{
    m_bRefreshing = true;
    if (source == eElementChangeSource::ecsShapeEdit)
    {
        m_table->refresh();
    }
    else
    {
        setEnabled(model && model->getProject());
        auto* board = model ? dynamic_cast<CBoard*>(model->getCurrentEntity()) : nullptr;
        if (board && details &&
            (details->action == ActionDetails::Updated || details->action == ActionDetails::CurrentChanged))
        {
            ItemIdentifier identifier;
            board->makeIdentifier(&identifier);
            m_table->fill(board, identifier, source);
        }
    }
    m_bRefreshing = false;
}

void BoardDetailsSpreadsheetForm::updateBoard()
{
    m_table->refresh();
}

void BoardDetailsSpreadsheetForm::onSelectedItemChanged(BDItem* item, const ItemIdentifier&,
                                                        eElementChangeSource source)
{
    if (!item || m_bRefreshing)
        return;
    IModel* model = getController()->getModel();
    CProject* project = model ? model->getProject() : nullptr;
    if (!project || project->isEditSurfaceMode())
        return;
    CBoard* board = nullptr;
    CAssembly* assembly = model->getCurrentAssembly();
    switch (itemKindOf(source))
    {
    case ItemKind::BoardInAssembly:
        board = assembly ? assembly->CBoardMixinCollection::getCurrent(nullptr) : nullptr;
        break;
    case ItemKind::BoardInDoor:
    {
        CDoor* door = assembly ? assembly->CDoorMixinCollection::getCurrent(nullptr) : nullptr;
        board = door ? door->CBoardMixinCollection::getCurrent(nullptr) : nullptr;
        break;
    }
    case ItemKind::BoardInDrawer:
    {
        CDrawer* drawer = assembly ? assembly->CDrawerMixinCollection::getCurrent(nullptr) : nullptr;
        board = drawer ? drawer->CBoardMixinCollection::getCurrent(nullptr) : nullptr;
        break;
    }
    case ItemKind::BoardInHardware:
    case ItemKind::BoardInHardwareInDoor:
    case ItemKind::BoardInHardwareInDrawer:
        board = dynamic_cast<CBoard*>(model->getCurrentEntity());
        break;
    default:
        break;
    }
    if (board && !project->isEditSlantingMode())
    {
        // The other kind of face stops being current in the same step.
        const bool edge = item->isEdgeRow();
        ItemIdentifier boardIdentifier;
        board->makeIdentifier(&boardIdentifier);
        auto* nested = new CNestedCommands;
        nested->addCommand(
            panelsupport::createFaceCommand(boardIdentifier, edge ? ItemKind::Surface : ItemKind::Edge, -1));
        nested->addCommand(panelsupport::createFaceCommand(
            boardIdentifier, edge ? ItemKind::Edge : ItemKind::Surface, item->faceKey()));
        getController()->executeCommand(nested, nullptr);
    }
    emit onMultipleSelectionChanged(false);
}
