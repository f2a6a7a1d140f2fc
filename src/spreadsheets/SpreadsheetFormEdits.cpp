// The edit path of the project spreadsheet: a changed cell becomes one update command of the row's
// own element, after the axis and name checks.
#include "spreadsheets/SpreadsheetForm.h"

#include "commands/CUpdateAssemblyCommand.h"
#include "commands/CUpdateBoardCommand.h"
#include "commands/CUpdateBoardInObjectCmd.h"
#include "commands/CUpdateDoorCommand.h"
#include "commands/CUpdateDrawerCommand.h"
#include "commands/CUpdateHardwareCommand.h"
#include "commands/CUpdateHardwareInObjectCmd.h"
#include "commands/IController.h"
#include "formwidgets/GeneralDimLocWidget.h"
#include "helpers/CMakeUniqueNameCommand.h"
#include "lengthinputs/LengthFormat.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CProject.h"
#include "model/IModel.h"
#include "spreadsheets/SHCheckCells.h"
#include "spreadsheets/SHItem.h"
#include "spreadsheets/SHKinds.h"
#include "spreadsheets/SHModel.h"

#include <cmath>

namespace
{
constexpr double kTolerance = 0.0001;

bool axisConsistent(double nearEdge, double size, double farEdge)
{
    return std::fabs((farEdge - nearEdge) - size) < kTolerance && size >= kTolerance;
}

// The first cell type of the axis that holds the type.
int axisStart(int type)
{
    return SHCell::Left + ((type - SHCell::Left) / 3) * 3;
}

// The row's values over the element's location and dimensions; the element's own when the edit
// was not a value edit.
template <class Values> void takeRowValues(Values& values, const SHItem& row, bool nonValueEdit)
{
    values.name = toStdString(row.text());
    if (!nonValueEdit)
    {
        values.location[0] = row.getCellValue(SHCell::Bottom);
        values.location[1] = row.getCellValue(SHCell::Left);
        values.location[2] = row.getCellValue(SHCell::Front);
        values.dimensions[0] = row.getCellValue(SHCell::Height);
        values.dimensions[1] = row.getCellValue(SHCell::Width);
        values.dimensions[2] = row.getCellValue(SHCell::Depth);
    }
    values.notes = toStdString(row.getNotesCell()->text());
    // Only a board row shows its hidden state; a container keeps its own.
    if (row.getHiddenCell()->isCheckable())
        values.hidden = row.isHiddenChecked();
}

int lastKey(const ItemIdentifier& identifier, int fromEnd)
{
    const int size = static_cast<int>(identifier.path.size());
    const int count = identifier.itemLevelCount > 0 ? std::min(identifier.itemLevelCount, size) : size;
    const int index = count - 1 - fromEnd;
    return index >= 0 ? identifier.path[static_cast<size_t>(index)] : -1;
}
} // namespace

bool SpreadsheetForm::isWidthAxisConsistent(const SHItem& row)
{
    return axisConsistent(row.getCellValue(SHCell::Left), row.getCellValue(SHCell::Width),
                          row.getCellValue(SHCell::Right));
}

bool SpreadsheetForm::isHeightAxisConsistent(const SHItem& row)
{
    return axisConsistent(row.getCellValue(SHCell::Bottom), row.getCellValue(SHCell::Height),
                          row.getCellValue(SHCell::Top));
}

bool SpreadsheetForm::isDepthAxisConsistent(const SHItem& row)
{
    return axisConsistent(row.getCellValue(SHCell::Front), row.getCellValue(SHCell::Depth),
                          row.getCellValue(SHCell::Back));
}

bool SpreadsheetForm::isAxisConsistent(const SHItem& row, int type) const
{
    switch (axisStart(type))
    {
    case SHCell::Left:
        return isWidthAxisConsistent(row);
    case SHCell::Bottom:
        return isHeightAxisConsistent(row);
    default:
        return isDepthAxisConsistent(row);
    }
}

void SpreadsheetForm::markAxisCells(SHItem& row, int type, bool valid)
{
    const int start = axisStart(type);
    for (int t = start; t < start + 3; ++t)
        if (SHCell* cell = row.getCell(t))
            cell->setValueValid(valid);
}

void SpreadsheetForm::refreshAxisCells(SHItem& row, int type)
{
    const int start = axisStart(type);
    bool fraction = false;
    for (int t = start; t < start + 3; ++t)
        fraction = fraction || row.getCell(t)->isFraction();
    for (int t = start; t < start + 3; ++t)
    {
        SHCell* cell = row.getCell(t);
        if (fraction)
            cell->setFraction(true);
        cell->updateText();
    }
}

void SpreadsheetForm::dataChanged(ISHItem* topLeft, ISHItem* /*bottomRight*/)
{
    if (m_busy || !topLeft)
        return;
    SHItem* row = topLeft->getOwnerRow();
    if (!row)
        return;
    if (topLeft->getItemClass() != ISHItem::ValueCell)
    {
        m_nonValueEdit = true;
        m_currentRow = row;
        VerifyAndApply();
        if (m_relativeCoordinates)
            applyRowOrigin(row);
        return;
    }
    if (!row->getCell(SHCell::Left))
        return;
    const int type = topLeft->type();
    {
        const bool blocked = m_model->blockSignals(true);
        markAxisCells(*row, type, isAxisConsistent(*row, type));
        static_cast<SHCell*>(topLeft)->setValueValid(true);
        m_model->blockSignals(blocked);
    }
    m_view->refreshViewport();
    if (isWidthAxisConsistent(*row) && isHeightAxisConsistent(*row) && isDepthAxisConsistent(*row))
    {
        // The edited row is the one applied, whatever the selection says.
        m_currentRow = row;
        VerifyAndApply();
        if (m_relativeCoordinates)
            applyRowOrigin(row);
        return;
    }
    // Nothing is applied while an axis disagrees: the row is held as refused, with the reason, until
    // a recalculation settles it or another row brings back the model's values.
    m_currentRow = row;
    const int axis = !isHeightAxisConsistent(*row) ? GeneralDimLocWidget::Vertical
                     : !isWidthAxisConsistent(*row) ? GeneralDimLocWidget::Horizontal
                                                    : GeneralDimLocWidget::DepthAxis;
    NotifyInputRefused(GeneralDimLocWidget::axisDisagreement(axis, true));
}

void SpreadsheetForm::checkCell(SHCell::eCellType type)
{
    if (type < SHCell::Left || type > SHCell::Back)
        return;
    m_busy = true;
    SHItem* row = m_currentRow;
    if (!row || !row->getCell(SHCell::Left))
    {
        m_busy = false;
        return;
    }
    IModel* model = getController()->getModel();
    const ItemIdentifier identifier = row->getIdentifier();
    auto* board = model ? dynamic_cast<CBoard*>(model->getEntityFromId(&identifier)) : nullptr;
    const int thicknessCell[3] = {SHCell::Height, SHCell::Width, SHCell::Depth};
    const int axis = board ? board->getThicknessDirection() : -1;
    if (board && axis >= 0 && axis < 3 && thicknessCell[axis] == type)
    {
        m_busy = false;
        return;
    }
    const auto v = [row](int t) { return row->getCellValue(t); };
    double value = 0.0;
    switch (type)
    {
    case SHCell::Left:
        value = v(SHCell::Right) - v(SHCell::Width);
        break;
    case SHCell::Width:
        value = v(SHCell::Right) - v(SHCell::Left);
        break;
    case SHCell::Right:
        value = v(SHCell::Left) + v(SHCell::Width);
        break;
    case SHCell::Bottom:
        value = v(SHCell::Top) - v(SHCell::Height);
        break;
    case SHCell::Height:
        value = v(SHCell::Top) - v(SHCell::Bottom);
        break;
    case SHCell::Top:
        value = v(SHCell::Bottom) + v(SHCell::Height);
        break;
    case SHCell::Front:
        value = v(SHCell::Back) - v(SHCell::Depth);
        break;
    case SHCell::Depth:
        value = v(SHCell::Back) - v(SHCell::Front);
        break;
    case SHCell::Back:
        value = v(SHCell::Front) + v(SHCell::Depth);
        break;
    }
    SHCell* cell = row->getCell(type);
    cell->setValue(value);
    markAxisCells(*row, type, true);
    refreshAxisCells(*row, type);
    m_busy = false;
    dataChanged(cell, nullptr);
}

bool SpreadsheetForm::verifyInput()
{
    if (!m_currentRow)
        return false;
    std::unique_ptr<helpers::CMakeUniqueNameCommand> unique = helpers::createMakeUniqueNameCommand(
        toStdString(m_currentRow->text()), m_currentRow->getIdentifier());
    if (!unique)
        return false;
    unique->execute(getController()->getModel());
    if (!unique->accepted)
        return false;
    setBusy(true);
    m_currentRow->setText(toQString(unique->resultName));
    m_view->resizeColumns();
    setBusy(false);
    return true;
}

ICommand* SpreadsheetForm::createUpdateCommand()
{
    IModel* model = getController()->getModel();
    if (!model || !m_currentRow)
        return nullptr;
    if (!m_nonValueEdit)
        changeLevelForRows({m_currentRow});
    ICommand* command = buildUpdateCommand(*m_currentRow);
    m_nonValueEdit = false;
    return command;
}

ICommand* SpreadsheetForm::buildUpdateCommand(SHItem& row)
{
    IModel* model = getController()->getModel();
    const ItemIdentifier identifier = row.getIdentifier();
    IEntity* entity = model ? model->getEntityFromId(&identifier) : nullptr;
    const ItemKind kind = row.getKind();
    if (!entity)
        return nullptr;
    if (auto* board = dynamic_cast<CBoard*>(entity))
    {
        const auto fillBoard = [&](BoardValues& values)
        {
            values.copyFrom(*board);
            takeRowValues(values, row, m_nonValueEdit);
            values.colour = row.getCheckedColor();
        };
        if (kind == ItemKind::BoardInAssembly)
        {
            auto* command = new CUpdateBoardCommand;
            command->setItemKind(kind);
            command->setBoardId(row.getElementKey());
            command->setAssemblyId(lastKey(identifier, 1));
            fillBoard(command->values());
            return command;
        }
        // Boards in doors, drawers and hardware items: the row's own board, never the current one.
        auto* command = new CUpdateBoardInObjectCmd(*board);
        command->createProvider(kind);
        command->setIdentifier(identifier);
        fillBoard(command->values());
        return command;
    }
    const auto fillContainer = [&](ContainerValues& values)
    {
        values.copyFrom(*entity);
        takeRowValues(values, row, m_nonValueEdit);
        values.originShown = row.isOriginChecked();
    };
    // Hardware items, doors and drawers directly in an assembly.
    const auto inAssembly = [&](auto* command) -> ICommand*
    {
        command->setChangeSource(changeSourceOf(kind));
        command->setItemId(lastKey(identifier, 0));
        command->setAssemblyId(lastKey(identifier, 1));
        fillContainer(command->values());
        return command;
    };
    switch (kind)
    {
    case ItemKind::Assembly:
    {
        auto* command = new CUpdateAssemblyCommand;
        command->setAssemblyId(row.getElementKey());
        fillContainer(command->values());
        return command;
    }
    case ItemKind::HardwareInAssembly:
        return inAssembly(new CUpdateHardwareCommand);
    case ItemKind::DoorInAssembly:
        return inAssembly(new CUpdateDoorCommand);
    case ItemKind::DrawerInAssembly:
        return inAssembly(new CUpdateDrawerCommand);
    case ItemKind::HardwareInDoor:
    case ItemKind::HardwareInDrawer:
    {
        auto* command = new CUpdateHardwareInObjectCmd;
        command->createProvider(kind);
        command->setHardwareId(lastKey(identifier, 0));
        command->setContainerId(lastKey(identifier, 1));
        command->setAssemblyId(lastKey(identifier, 2));
        fillContainer(command->values());
        return command;
    }
    default:
        return nullptr;
    }
}
