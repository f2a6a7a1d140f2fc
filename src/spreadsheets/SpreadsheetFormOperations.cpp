// The row actions of the project spreadsheet: each builds the commands of the chosen rows and runs
// them as one undoable step, or says why nothing happened.
#include "spreadsheets/SpreadsheetForm.h"

#include "commands/CCloneAndMirrorObjectCommand.h"
#include "commands/CCloneObjectCommand.h"
#include "commands/CDeleteObjectCommand.h"
#include "commands/CMergeAssembliesCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/CRotateItemCommand.h"
#include "commands/CSwitchOnOffShrinkStretchCommand.h"
#include "commands/CUpdateBoardColorCommand.h"
#include "commands/CUpdateBoardCommand.h"
#include "commands/CUpdateBoardInObjectCmd.h"
#include "commands/CUpdateBoardInObjectColorCmd.h"
#include "commands/IController.h"
#include "helpers/showErrorList.h"
#include "lengthinputs/LengthFormat.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CProject.h"
#include "model/IModel.h"
#include "platform/UserMessages.h"
#include "spreadsheets/AssemblyPickDialog.h"
#include "spreadsheets/SHCheckCells.h"
#include "spreadsheets/SHItem.h"
#include "spreadsheets/SHKinds.h"

#include <algorithm>
#include <memory>

namespace
{
CBoard* boardOfRow(const SHItem& row)
{
    IModel* model = getController()->getModel();
    const ItemIdentifier identifier = row.getIdentifier();
    return model ? dynamic_cast<CBoard*>(model->getEntityFromId(&identifier)) : nullptr;
}
} // namespace

bool SpreadsheetForm::warnIfEmpty(bool empty, const QString& title)
{
    if (empty)
        platform::warning(this, title, tr("Nothing is selected."));
    return empty;
}

void SpreadsheetForm::runRowCommand(CNestedCommands* nested, const std::vector<SHItem*>& rows,
                                    bool showRefusal)
{
    std::unique_ptr<CNestedCommands> owned(nested);
    if (owned->getCommands().empty())
        return;
    if (!rows.empty())
        changeLevelForRows(rows);
    std::list<std::string> messages;
    if (!getController()->executeCommand(owned.release(), &messages) && showRefusal)
        showErrorList(this, messages);
}

void SpreadsheetForm::onDeleteItems(std::vector<SHItem*> rows)
{
    if (warnIfEmpty(rows.empty(), tr("Delete")))
        return;
    std::vector<SHItem*> deleted;
    for (SHItem* row : rows)
    {
        auto* parent = dynamic_cast<SHItem*>(row->parentRow());
        if (parent && std::find(rows.begin(), rows.end(), parent) != rows.end())
            continue;
        deleted.push_back(row);
    }
    // Several rows go only when the user says so: a header click selects a whole level, and a Delete
    // that follows it would empty the level without a word. An assembly takes all it holds with it.
    const bool assembly = deleted.size() == 1 && deleted.front()->getKind() == ItemKind::Assembly;
    if (deleted.size() > 1 || assembly)
    {
        constexpr size_t listed = 10;
        QStringList names;
        for (size_t i = 0; i < deleted.size() && i < listed; ++i)
            names << deleted[i]->text();
        if (deleted.size() > listed)
            names << QStringLiteral("...");
        const QString question = assembly ? tr("Delete this assembly and everything in it?")
                                          : tr("Delete these %1 items?").arg(deleted.size());
        const QString text = question + QStringLiteral("\n\n") + names.join(QLatin1Char('\n'));
        if (platform::question(this, tr("Delete"), text, platform::Yes | platform::No, platform::No) !=
            platform::Yes)
            return;
    }
    auto* nested = new CNestedCommands;
    for (SHItem* row : deleted)
        nested->addCommand(createDeleteObjectCommand(row->getIdentifier()));
    runRowCommand(nested, rows, true);
}

void SpreadsheetForm::onCloneItems(std::vector<SHItem*> rows)
{
    if (warnIfEmpty(rows.empty(), tr("Clone")))
        return;
    auto* nested = new CNestedCommands;
    for (SHItem* row : rows)
        nested->addCommand(createCloneObjectCommand(row->getIdentifier(), nullptr, QString(), 0.0, 1));
    runRowCommand(nested, rows, true);
}

void SpreadsheetForm::onCloneAndMirrorItems(std::vector<SHItem*> rows)
{
    if (warnIfEmpty(rows.empty(), tr("Clone and mirror")))
        return;
    auto* nested = new CNestedCommands;
    for (SHItem* row : rows)
        nested->addCommand(createCloneAndMirrorObjectCommand(row->getIdentifier()));
    runRowCommand(nested, rows, true);
}

void SpreadsheetForm::onAssemblyMergeItems(std::vector<SHItem*> rows)
{
    if (warnIfEmpty(rows.empty(), tr("Assembly Merge")) || rows.size() > 2)
        return;
    ItemIdentifier second;
    if (rows.size() == 2)
        second = rows[1]->getIdentifier();
    else
    {
        IModel* model = getController()->getModel();
        CProject* project = model ? model->getProject() : nullptr;
        const ItemIdentifier first = rows[0]->getIdentifier();
        const int firstKey = first.path.empty() ? -1 : first.path.front();
        QStringList names;
        std::vector<int> keys;
        for (int i = 0; project && i < project->CAssemblyMixinCollection::getCount(); ++i)
        {
            int key = -1;
            CAssembly* assembly = project->CAssemblyMixinCollection::getAt(i, key);
            if (assembly && key != firstKey)
            {
                names << toQString(assembly->getName());
                keys.push_back(key);
            }
        }
        const int chosen = AssemblyPickDialog::pick(this, names);
        if (chosen < 0 || chosen >= static_cast<int>(keys.size()))
            return;
        second = ItemIdentifier::makeOneLevel(keys[static_cast<size_t>(chosen)], ItemKind::Assembly);
    }
    CNestedCommands* merge = createMergeAssembliesCommand(rows[0]->getIdentifier(), second);
    if (!merge)
        return;
    changeLevelForRows(rows);
    std::list<std::string> messages;
    if (!getController()->executeCommand(merge, &messages))
        showErrorList(this, messages);
}

void SpreadsheetForm::onRotateItems(std::vector<SHItem*> rows, eRotationAngles angle)
{
    if (warnIfEmpty(rows.empty(), tr("Rotate Item")))
        return;
    auto* nested = new CNestedCommands;
    for (SHItem* row : rows)
        nested->addCommand(
            createRotateCommand(row->getKind(), row->getIdentifier(), angle, boardOfRow(*row) != nullptr));
    runRowCommand(nested, rows, true);
}

void SpreadsheetForm::onOrientationItems(std::vector<SHItem*> rows, ThicknessAxis orientation)
{
    if (warnIfEmpty(rows.empty(), tr("Change orientation")))
        return;
    auto* nested = new CNestedCommands;
    for (SHItem* row : rows)
    {
        CBoard* board = boardOfRow(*row);
        if (!board)
            continue;
        if (board->hasEdgeWithContouring() || board->hasAttributes() || board->hasEdgeWithJoinery() ||
            board->hasSurfaceWithSurfacing() || board->hasShapedOutline() || board->hasNonZeroSlant())
            platform::information(this, tr("Warning"),
                                  tr("Warning: This board has attributes and changing its size may have "
                                     "unexpected results."));
        BoardValues* values = nullptr;
        ICommand* command = nullptr;
        const ItemIdentifier identifier = row->getIdentifier();
        if (row->getKind() == ItemKind::BoardInAssembly)
        {
            const int assemblyKey = identifier.path.empty() ? -1 : identifier.path.front();
            auto* update = new CUpdateBoardCommand(*board, assemblyKey, row->getElementKey());
            update->setItemKind(row->getKind());
            values = &update->values();
            command = update;
        }
        else
        {
            auto* update = new CUpdateBoardInObjectCmd(*board);
            update->createProvider(row->getKind());
            update->setIdentifier(identifier);
            values = &update->values();
            command = update;
        }
        const int target = kindValue(orientation);
        const int current = board->getThicknessDirection();
        if (target != current && target >= 0 && target < 3 && current >= 0 && current < 3)
            std::swap(values->dimensions[target], values->dimensions[current]);
        values->thicknessDirection = target;
        nested->addCommand(command);
    }
    runRowCommand(nested, rows, true);
}

void SpreadsheetForm::onShrinkStretchAssemblyItem(SHItem* row)
{
    if (warnIfEmpty(row == nullptr, tr("Shrink/Stretch Assembly")))
        return;
    if (row->getKind() != ItemKind::Assembly)
    {
        platform::warning(this, tr("Shrink/Stretch Assembly"), tr("Assembly is not selected."));
        return;
    }
    std::list<std::string> messages;
    if (!getController()->executeCommand(CSwitchOnOffShrinkStretchCommand::create(true, false), &messages))
        showErrorList(this, messages);
}

void SpreadsheetForm::onHideItems(std::vector<SHItem*> rows)
{
    if (warnIfEmpty(rows.empty(), tr("Hide")))
        return;
    setRowsHidden(rows, true);
}

void SpreadsheetForm::onUnHideItems(std::vector<SHItem*> rows)
{
    if (warnIfEmpty(rows.empty(), tr("Unhide")))
        return;
    setRowsHidden(rows, false);
}

void SpreadsheetForm::setRowsHidden(const std::vector<SHItem*>& rows, bool hidden)
{
    // The check shows the board as it is, without an update of its own.
    const auto showState = [this](SHItem& row, bool state)
    {
        const bool busy = m_busy;
        m_busy = true;
        row.setHiddenChecked(state);
        m_busy = busy;
    };
    std::list<std::string> refusals;
    for (SHItem* row : rows)
    {
        const CBoard* board = boardOfRow(*row);
        if (!board || !row->getHiddenCell()->isCheckable())
            continue;
        // A check left on by an earlier refused edit would make the change below a no-op.
        const bool before = board->isHiddenInScene();
        showState(*row, before);
        const int refused = m_refusalCount;
        m_lastRefusal.clear();
        row->setHiddenChecked(hidden);
        if (m_refusalCount == refused)
            continue;
        showState(*row, before);
        if (m_lastRefusal.empty())
            m_lastRefusal.push_back(toStdString(
                (hidden ? tr("Board \"%1\" could not be hidden.") : tr("Board \"%1\" could not be shown."))
                    .arg(row->text())));
        refusals.splice(refusals.end(), m_lastRefusal);
    }
    if (!refusals.empty())
        showErrorList(this, refusals);
}

void SpreadsheetForm::onToggleItemsOrigin(std::vector<SHItem*> rows)
{
    if (warnIfEmpty(rows.empty(), tr("Show Origin")))
        return;
    for (SHItem* row : rows)
        row->setOriginChecked(!row->isOriginChecked());
}

void SpreadsheetForm::onColorBoard(std::vector<SHItem*> rows, QColor colour)
{
    if (warnIfEmpty(rows.empty(), tr("Color")))
        return;
    IModel* model = getController()->getModel();
    if (!model || !model->getProject())
        return;
    auto* nested = new CNestedCommands;
    std::vector<SHItem*> boardRows;
    for (SHItem* row : rows)
    {
        CBoard* board = boardOfRow(*row);
        if (!board)
            continue;
        // Each row colours its own board, whatever board is current.
        if (row->getKind() == ItemKind::BoardInAssembly)
        {
            auto* command = new CUpdateBoardColorCommand(*board);
            command->setColor(colour);
            nested->addCommand(command);
        }
        else
        {
            auto* command = new CUpdateBoardInObjectColorCmd(*board);
            command->createProvider(row->getKind());
            command->setColor(colour);
            nested->addCommand(command);
        }
        boardRows.push_back(row);
    }
    if (nested->getCommands().empty())
    {
        delete nested;
        platform::warning(this, tr("Color"), tr("Only boards can be coloured; no board is selected."));
        return;
    }
    // A colour leaves the editing level as it is: one step in the history.
    runRowCommand(nested, {}, true);
}
