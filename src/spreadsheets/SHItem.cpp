// Spreadsheet rows.
#include "spreadsheets/SHItem.h"

#include "commands/IController.h"
#include "dataaccess/IEntity.h"
#include "model/IModel.h"
#include "platform/UserMessages.h"
#include "spreadsheets/SHCheckCells.h"
#include "spreadsheets/SHKinds.h"

#include <QStandardItemModel>

namespace
{
int g_creationCounter = 0;

// Formats cells without announcing each change.
class ModelSignalsBlocked
{
  public:
    explicit ModelSignalsBlocked(QStandardItemModel* model) : m_model(model)
    {
        if (m_model)
            m_wasBlocked = m_model->blockSignals(true);
    }
    ~ModelSignalsBlocked()
    {
        if (m_model)
            m_model->blockSignals(m_wasBlocked);
    }

  private:
    QStandardItemModel* m_model;
    bool m_wasBlocked = false;
};
} // namespace

QVariant ISHItem::data(int role) const
{
    if (role == Qt::ForegroundRole && getItemClass() == ValueCell)
        return QColor(isValueValid() ? Qt::darkGreen : Qt::red);
    if (role == Qt::BackgroundRole && isValueValid() && m_owner)
    {
        if (!m_owner->isValid())
            return QColor(255, 0, 0, 128);
        const ItemIdentifier identifier = m_owner->getIdentifier();
        IModel* model = getController() ? getController()->getModel() : nullptr;
        IEntity* entity = model && !identifier.path.empty() ? model->getEntityFromId(&identifier) : nullptr;
        if (entity && entity->getCommonFlag())
            return QColor(255, 220, 80, 128);
        if (m_owner->isHighlighted())
            return QColor(170, 170, 238);
    }
    return QStandardItem::data(role);
}

SHItem::SHItem(QStandardItem* parent, ItemKind kind, EditingLevel level, int elementKey, int position)
    : ISHItem(this, level), m_kind(kind)
{
    m_elementKey = elementKey;
    if (parent->columnCount() < shcolumn::Count)
        parent->setColumnCount(shcolumn::Count);
    setData(g_creationCounter++, CreationRole);

    QList<QStandardItem*> row{this};
    for (int type = SHCell::Left; type <= SHCell::Back; ++type)
    {
        auto* cell = new SHCell(this, level, type);
        row.append(cell);
        m_cells.push_back(cell);
    }
    const bool board = isBoardKind(kind);
    m_hidden = new SHHidden(this, level);
    m_colour = new SHShowColor(this, level);
    m_hidden->setCheckable(board);
    m_colour->setCheckable(board);
    if (board)
    {
        m_hidden->setCheckState(Qt::Unchecked);
        m_colour->setCheckState(Qt::Unchecked);
    }
    else
        m_hidden->setEnabled(false);
    m_colour->setEnabled(false);
    m_origin = new SHShowOrigin(this, level);
    const bool container = shkind::isOriginKind(kind);
    m_origin->setCheckable(container);
    if (container)
        m_origin->setCheckState(Qt::Unchecked);
    else
        m_origin->setEnabled(false);
    m_notes = new SHNotes(this, level);
    row << m_hidden << m_colour << m_origin << m_notes;
    for (QStandardItem* item : row)
        item->setEditable(true);
    m_hidden->setEditable(false);
    m_colour->setEditable(false);
    m_origin->setEditable(false);
    if (position >= 0 && position < parent->rowCount())
        parent->insertRow(position, row);
    else
        parent->appendRow(row);

    ModelSignalsBlocked blocked(model());
    // Every value starts at 0, shown as a decimal.
    const QString zero = QStringLiteral("0");
    for (SHCell* cell : m_cells)
    {
        cell->setElementKey(elementKey);
        cell->setFraction(false);
        cell->setText(zero);
    }
}

SHItem::~SHItem() = default;

void SHItem::setPassesFilter(bool passes)
{
    ISHItem::setPassesFilter(passes);
    for (SHCell* cell : m_cells)
        cell->setPassesFilter(passes);
    for (ISHItem* cell : std::initializer_list<ISHItem*>{m_notes, m_hidden, m_colour, m_origin})
        cell->setPassesFilter(passes);
}

void SHItem::setRelativeCoordinates(bool relative)
{
    ModelSignalsBlocked blocked(model());
    ISHItem::setRelativeCoordinates(relative);
    for (SHCell* cell : m_cells)
    {
        switch (cell->type())
        {
        case SHCell::Left:
        case SHCell::Right:
            cell->setOffset(leftRightOffset);
            break;
        case SHCell::Bottom:
        case SHCell::Top:
            cell->setOffset(bottomTopOffset);
            break;
        case SHCell::Front:
        case SHCell::Back:
            cell->setOffset(frontBackOffset);
            break;
        default:
            break;
        }
        cell->setRelativeCoordinates(relative);
        cell->updateText();
    }
}

bool SHItem::operator<(const QStandardItem& other) const
{
    const QStandardItemModel* owner = model();
    const int role = owner ? owner->sortRole() : Qt::DisplayRole;
    if (role == Qt::BackgroundRole)
    {
        const auto isYellow = [](const QStandardItem& item)
        {
            const QVariant stored = item.QStandardItem::data(Qt::BackgroundRole);
            return stored.isValid() && stored.value<QBrush>().color() == QColor(Qt::yellow) &&
                   stored.value<QBrush>().style() != Qt::NoBrush;
        };
        return isYellow(*this) && !isYellow(other);
    }
    if (role == CreationRole)
        return QStandardItem::data(CreationRole).toInt() < other.QStandardItem::data(CreationRole).toInt();
    return false;
}

bool SHItem::setName(const QString& name)
{
    if (name.isEmpty())
    {
        platform::information(nullptr, QObject::tr("Name Error"),
                              QObject::tr("The name cannot be blank.Please provide a name!"));
        return false;
    }
    setText(name);
    return true;
}

void SHItem::setCellValue(int type, double value, bool fraction)
{
    SHCell* cell = getCell(type);
    if (!cell || (cell->getValue() == value && cell->isFraction() == fraction))
        return;
    cell->setValue(value);
    cell->setFraction(fraction);
    cell->updateText();
}

double SHItem::getCellValue(int type) const
{
    const SHCell* cell = getCell(type);
    return cell ? cell->getValue() : 0.0;
}

void SHItem::setCellEnabled(int type, bool enabled, bool enableAllFirst)
{
    if (enableAllFirst)
        for (SHCell* cell : m_cells)
            cell->setEnabled(true);
    if (SHCell* cell = getCell(type))
        cell->setEnabled(enabled);
}

void SHItem::setCellsValid(bool valid)
{
    for (SHCell* cell : m_cells)
        cell->setValueValid(valid);
}

SHCell* SHItem::getCell(int type) const
{
    const int index = type - SHCell::Left;
    if (m_cells.size() != SHCell::Count || index < 0 || index >= SHCell::Count)
        return nullptr;
    return m_cells[static_cast<size_t>(index)];
}

void SHItem::setHiddenChecked(bool checked)
{
    m_hidden->setChecked(checked);
}

void SHItem::setOriginChecked(bool checked)
{
    m_origin->setChecked(checked);
}

bool SHItem::isHiddenChecked() const
{
    return m_hidden->isChecked();
}

bool SHItem::isOriginChecked() const
{
    return m_origin->isChecked();
}

void SHItem::setColor(const QColor& colour)
{
    m_colour->setColor(colour);
}

QColor SHItem::getCheckedColor() const
{
    return m_colour->checkState() == Qt::Checked ? m_colour->getColor() : QColor(0, 0, 0, 0);
}

ISHItem* SHItem::parentRow() const
{
    return dynamic_cast<ISHItem*>(parent());
}

std::vector<QStandardItem*> SHItem::rowItems() const
{
    std::vector<QStandardItem*> items{const_cast<SHItem*>(this)};
    items.insert(items.end(), m_cells.begin(), m_cells.end());
    items.push_back(m_hidden);
    items.push_back(m_colour);
    items.push_back(m_origin);
    items.push_back(m_notes);
    return items;
}
