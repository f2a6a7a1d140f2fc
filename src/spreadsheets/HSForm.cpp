// The hole spreadsheet panel.
#include "spreadsheets/HSForm.h"

#include "commands/CChangeCurrentHole.h"
#include "commands/HoleCommands.h"
#include "commands/IController.h"
#include "model/CBoard.h"
#include "model/CEdge.h"
#include "model/CHole.h"
#include "model/CSurface.h"
#include "model/IModel.h"
#include "platform/DeferredUpdates.h"
#include "platform/UserMessages.h"
#include "spreadsheets/HSItem.h"
#include "spreadsheets/HSModel.h"
#include "spreadsheets/HSView.h"
#include "spreadsheets/SHKinds.h"

#include <QScrollBar>
#include <QVBoxLayout>

namespace
{
AttributeIdentifier holeIdentifier(const CHole& hole)
{
    AttributeIdentifier identifier;
    hole.makeIdentifier(&identifier);
    return identifier;
}

// Whether the removed element is the board or one of its containers.
bool removesBoard(const ItemIdentifier& removed, const ItemIdentifier& board)
{
    if (removed.path.empty() || board.path.empty())
        return false;
    if (removed == board)
        return true;
    const size_t count = static_cast<size_t>(std::max(0, removed.itemLevelCount));
    if (count == 0 || count >= board.path.size() || count > removed.path.size())
        return false;
    return std::equal(removed.path.begin(), removed.path.begin() + static_cast<long>(count),
                      board.path.begin());
}
} // namespace

HSForm::HSForm(QWidget* parent, eElementChangeSource currentSource)
    : CAbstractForm(parent), m_currentSource(currentSource)
{
    m_view = new HSView(this);
    m_model = new HSModel;
    m_model->setParent(this);
    m_view->setModel(m_model);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view);
    m_view->setCornerButtonEnabled(false);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(m_view, &HSView::onItemSelectionChanged, this, &HSForm::onSelectionChanged);
    connect(m_view, &HSView::onEditHole, this, &HSForm::onEditHole);
    connect(m_view, &HSView::onCloneAndSpaceHole, this, &HSForm::onCloneAndSpaceHole);
    connect(m_view, &HSView::onDeleteHole, this, &HSForm::onDeleteHole);
    setContentsMargins(1, 1, 1, 1);
    setMinimumSize(1000, 100);
}

HSForm::~HSForm() = default;

bool HSForm::isRelevantChange(eElementChangeSource source)
{
    // Every element kind counts too: removing a board's container removes the board's holes.
    return source == eElementChangeSource::ecsModelReplaced ||
           source == eElementChangeSource::ecsHoleInEdge ||
           source == eElementChangeSource::ecsHoleInSurface || source == m_currentSource ||
           shkind::isRowKind(itemKindOf(source));
}

void HSForm::clearTable()
{
    m_model->removeRows(0, m_model->rowCount());
    m_boardIdentifier = ItemIdentifier();
}

void HSForm::fillFromBoard(IEntity* entity, bool force)
{
    auto* board = dynamic_cast<CBoard*>(entity);
    if (!board)
        return;
    ItemIdentifier identifier;
    board->makeIdentifier(&identifier);
    if (identifier == m_boardIdentifier && !force)
        return;
    clearTable();
    m_boardIdentifier = identifier;
    // The rows are checked once, when all are in.
    const platform::DeferredUpdates once;
    for (int e = 0; e < board->CEdgeMixinCollection::getCount(); ++e)
        if (CEdge* edge = board->getEdgeAt(e))
            for (const auto& entry : edge->getHoleCollection().items())
                if (auto* hole = dynamic_cast<CHole*>(entry.second))
                    addHoleRow(holeIdentifier(*hole));
    for (int f = 0; f < board->CSurfaceMixinCollection::getCount(); ++f)
        if (CSurface* surface = board->CSurfaceMixinCollection::getAt(f, nullptr))
            for (const auto& entry : surface->getHoleCollection().items())
                if (auto* hole = dynamic_cast<CHole*>(entry.second))
                    addHoleRow(holeIdentifier(*hole));
}

void HSForm::addHoleRow(const AttributeIdentifier& identifier)
{
    IModel* model = getController()->getModel();
    auto* hole = model ? dynamic_cast<IHole*>(model->getEntityFromId(&identifier)) : nullptr;
    if (!hole)
        return;
    m_model->addHole(identifier, *hole);
    m_view->selectionModel()->clear();
    m_view->selectionModel()->setCurrentIndex(m_model->index(m_model->rowCount() - 1, 0),
                                              QItemSelectionModel::Select);
    m_view->scrollToBottom();
}

void HSForm::clearViewSelection()
{
    m_view->clearSelection();
}

void HSForm::updateFromModel(IModel* model, eElementChangeSource source, ActionDetails* details)
{
    m_updating = true;
    const ItemIdentifier* identifier = details ? details->getItemIdentifier() : nullptr;
    const int action = details ? details->getEffectiveAction() : ActionDetails::NoAction;
    if (isBoardKind(itemKindOf(source)) &&
        (m_currentSource == eElementChangeSource::ecsNone || source == m_currentSource) && details)
    {
        switch (action)
        {
        case ActionDetails::CurrentChanged:
            if (isVisible() && model)
                fillFromBoard(model->getCurrentEntity(), false);
            break;
        case ActionDetails::Removed:
            if (identifier && removesBoard(*identifier, m_boardIdentifier))
                clearTable();
            if (details->undone && identifier && model)
                fillFromBoard(model->getEntityFromId(identifier), false);
            break;
        case ActionDetails::Inserted:
        case ActionDetails::Cloned:
        case ActionDetails::Updated:
            if (identifier && model)
                fillFromBoard(model->getEntityFromId(identifier), true);
            break;
        default:
            break;
        }
        m_view->doItemsLayout();
    }
    else if (source == eElementChangeSource::ecsModelReplaced)
        clearTable();
    else if ((source == eElementChangeSource::ecsHoleInEdge ||
              source == eElementChangeSource::ecsHoleInSurface) &&
             identifier)
    {
        const auto* hole = dynamic_cast<const AttributeIdentifier*>(identifier);
        if (hole)
        {
            const bool ofShownBoard = ItemIdentifier::fromItemPart(*hole) == m_boardIdentifier;
            if ((action == ActionDetails::Inserted || action == ActionDetails::Cloned) && ofShownBoard)
                addHoleRow(*hole);
            else if (action == ActionDetails::Removed)
                m_model->removeHole(*hole);
            else if (action == ActionDetails::Updated && ofShownBoard)
            {
                auto* entity = model ? dynamic_cast<IHole*>(model->getEntityFromId(hole)) : nullptr;
                const bool blocked = m_view->blockSignals(true);
                if (entity)
                    m_model->updateHole(*hole, *entity);
                m_view->blockSignals(blocked);
            }
        }
    }
    else if (shkind::isRowKind(itemKindOf(source)) && action == ActionDetails::Removed && identifier &&
             removesBoard(*identifier, m_boardIdentifier))
        // A removed container takes the board's holes with it.
        clearTable();
    m_updating = false;
    if (isVisible())
        activateWindow();
}

void HSForm::onSelectionChanged(HSItem* current, HSItem* /*previous*/)
{
    if (!current)
        return;
    m_view->doItemsLayout();
    m_currentHole = current->getHole();
    // A table that follows a board (its source is the board's kind) picks any of the board's holes; one
    // given a hole kind picks only holes of that kind.
    const ItemKind sourceKind = itemKindOf(m_currentSource);
    const bool holeSource = sourceKind == ItemKind::HoleInEdge || sourceKind == ItemKind::HoleInSurface;
    if (m_updating || (kindValue(m_currentSource) >= 0 && holeSource && sourceKind != m_currentHole.attributeKind))
        return;
    getController()->executeCommand(createChangeCurrentHoleCommand(m_currentHole), nullptr);
}

const AttributeIdentifier* HSForm::currentRowHole() const
{
    IHSItem* item = m_model->itemAt(m_view->currentIndex());
    return item ? &item->getHole() : nullptr;
}

void HSForm::onEditHole()
{
    if (const AttributeIdentifier* hole = currentRowHole())
        emit holeDialogRequested(*hole, false);
}

void HSForm::onCloneAndSpaceHole()
{
    if (const AttributeIdentifier* hole = currentRowHole())
        emit holeDialogRequested(*hole, true);
}

void HSForm::onDeleteHole()
{
    if (const AttributeIdentifier* hole = currentRowHole())
    {
        const AttributeIdentifier copy = *hole;
        deleteHole(copy);
    }
}

void HSForm::hideEvent(QHideEvent* event)
{
    m_view->clearSelection();
    CAbstractForm::hideEvent(event);
    if (!m_view->hasIllegalHoles())
        return;
    if (QWidget* holder = window(); holder && holder != this)
    {
        const QPoint position = holder->pos();
        holder->show();
        holder->move(position);
    }
    platform::warning(this, tr("Illegal holes"), tr("Some holes are illegal, edit or delete them."));
}
