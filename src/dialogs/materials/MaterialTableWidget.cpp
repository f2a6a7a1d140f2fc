// The material table of the material database dialog and of the board's material choice.
#include "MaterialTableWidget.h"

#include "CollectUsedMaterialsDelegate.h"
#include "RowDelegate.h"
#include "codes/KindValue.h"
#include "materialtables/EnumerationTexts.h"
#include "materialtables/TableItems.h"
#include "materialtables/TextureSwatch.h"

#include "appcore/CCommandDB.h"
#include "appcore/IDatabase.h"
#include "commands/IController.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CMaterialCustomService.h"
#include "dataaccess/CProjectCustomService.h"
#include "lengthinputs/LengthFormat.h"
#include "model/CMaterial.h"
#include "model/CProject.h"
#include "model/EntityCollection.h"
#include "model/IModel.h"
#include "platform/UserMessages.h"

#include <QFont>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTimer>
#include <QToolTip>

#include <cmath>
#include <memory>

namespace
{
const char* const ColumnHeaders[] = {
    "Material Group", "Material Type", "Material",      "Grain Direction", "Texture and Color",
    "Used",           "Transparency",  "System",        "Thickness",       "Width",
    "Length",         "Units",         "Cost Per Unit", "Currency",        "Cost Last Update Date",
    "Units On Hand",  "Supplier",      "Notes"};
const int ColumnWidths[] = {100, 100, 80, 100, 110, 60, 100, 80, 80, 80, 80, 80, 100, 80, 150, 100, 100, 150};
const QString DateFormat = QStringLiteral("MM/dd/yyyy");
const QString TimeFormat = QStringLiteral("MM/dd/yyyy hh:mm:ss");

IModel* currentModel()
{
    IController* controller = getController();
    return controller ? controller->getModel() : nullptr;
}

CProject* currentProject()
{
    IModel* model = currentModel();
    return model ? model->getProject() : nullptr;
}

// Money always with its two decimals.
QString costText(double value)
{
    return QString::number(value, 'f', 2);
}

QString numberText(double value)
{
    return QString::number(value, 'g', 6);
}

// Undoes a transaction and closes the connection unless the work committed.
class TransactionGuard
{
  public:
    explicit TransactionGuard(IDatabase* database) : m_database(database) {}
    ~TransactionGuard()
    {
        if (!m_committed)
            m_database->rollback();
        m_database->close();
    }
    bool commit()
    {
        m_committed = m_database->commit();
        return m_committed;
    }

  private:
    IDatabase* m_database;
    bool m_committed = false;
};
} // namespace

MaterialTableWidget::MaterialTableWidget(QWidget* parent) : TWTableWidget(parent)
{
    verticalHeader()->setDefaultSectionSize(80);
    standardModel()->setColumnCount(ColumnCount);
    QFont bold = font();
    bold.setBold(true);
    for (int column = 0; column < ColChoiceTime; ++column)
    {
        auto* header = new QStandardItem(QString::fromLatin1(ColumnHeaders[column]));
        header->setFont(bold);
        header->setForeground(QBrush(Qt::darkBlue));
        standardModel()->setHorizontalHeaderItem(column, header);
        setColumnWidthFittingHeader(column, ColumnWidths[column]);
    }
    setItemDelegate(new RowDelegate(this));
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            &MaterialTableWidget::adjustTextureIconsWidth);
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            &MaterialTableWidget::adjustTextureIconsHeight);
    connect(this, &TWTableWidget::itemSelectionChanged, this, &MaterialTableWidget::enableSorting);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &MaterialTableWidget::enableSorting);
    setSelectionBehavior(QAbstractItemView::SelectRows);
}

void MaterialTableWidget::loadMaterials()
{
    m_removedIds.clear();
    m_usageTexts.clear();
    m_usedInCurrentProject.clear();
    m_mode = ModeDatabase;

    std::map<int, std::set<int>> used;
    std::map<int, std::string> projectNames;
    EntityCollection<IMaterial> materials;
    if (IDatabase* database = currentDatabase())
    {
        database->open();
        CDatabaseServiceManager::MaterialCustomService()->getUsedMaterialIds(database, used);
        CDatabaseServiceManager::MaterialService()->getAll(database, materials);
        CDatabaseServiceManager::ProjectCustomService()->getProjectNames(database, projectNames);
        database->close();
    }

    CProject* project = currentProject();
    const int currentProjectId = project ? project->getDatabaseId() : -1;
    for (const auto& [materialId, projects] : used)
    {
        QStringList names;
        for (int projectId : projects)
        {
            auto name = projectNames.find(projectId);
            names << (name == projectNames.end() ? QString() : QString::fromStdString(name->second));
        }
        m_usageTexts[materialId] = names.join(QStringLiteral("\r\n"));
        if (currentProjectId >= 0)
            m_usedInCurrentProject[materialId] = projects.count(currentProjectId) > 0;
    }

    std::vector<const IMaterial*> records;
    for (IMaterial* material : materials.toVector())
        records.push_back(material);
    showMaterials(records);
    setEditMode(ModeDatabase);
}

void MaterialTableWidget::collectUsedMaterials(int groupMask)
{
    m_removedIds.clear();
    m_usageTexts.clear();
    m_usedInCurrentProject.clear();
    m_mode = ModeSelection;

    std::vector<const IMaterial*> records;
    IModel* model = currentModel();
    if (model)
    {
        for (IMaterial* material : model->getMaterials().toVector())
        {
            const int group = material->getMaterialGroup();
            if (group >= 0 && group < 31 && (groupMask & (1 << group)))
                records.push_back(material);
        }
        if (model->getProject())
        {
            CollectUsedMaterialsDelegate collect(&m_usedInCurrentProject);
            model->traverseProject(&collect);
        }
    }
    showMaterials(records);
    setEditMode(ModeSelection);
}

void MaterialTableWidget::showMaterials(const std::vector<const IMaterial*>& materials)
{
    m_busy = true;
    setSortingEnabled(false);
    clearRows();
    for (const IMaterial* material : materials)
        buildRow(appendEmptyRow(), *material);
    setSortingEnabled(true);
    const bool projectOpen = currentProject() != nullptr;
    // One order in every dialog, whatever was chosen last: a row stays where the user saw it before.
    sortByColumn(ColName, Qt::DescendingOrder);
    sortByColumn(ColType, Qt::DescendingOrder);
    sortByColumn(ColGroup, Qt::AscendingOrder);
    setColumnHidden(ColUsed, !(projectOpen && m_mode == ModeDatabase));
    setColumnHidden(ColChoiceTime, true);
    m_busy = false;
}

void MaterialTableWidget::setEditMode(int mode)
{
    if (mode == ModeDatabase)
    {
        setSelectionMode(QAbstractItemView::ExtendedSelection);
    }
    else
    {
        setSelectionMode(QAbstractItemView::SingleSelection);
        setColumnHidden(ColGroup, true);
    }
    QStandardItemModel* model = standardModel();
    for (int row = 0; row < model->rowCount(); ++row)
    {
        const int id =
            cellValue(row, ColGroup).isValid() ? model->item(row, ColGroup)->data(KeyRole).toInt() : 0;
        auto usage = m_usageTexts.find(id);
        const bool usedByStoredProject = usage != m_usageTexts.end() && !usage->second.isEmpty();
        // A locked cell says why: the projects that use the material, as its name cell lists them.
        const QString lockReason =
            usedByStoredProject && model->item(row, ColName)
                ? model->item(row, ColName)->text() + QStringLiteral(" is used in projects:\r\n") + usage->second
                : QString();
        for (int column = 0; column < model->columnCount(); ++column)
        {
            QStandardItem* item = model->item(row, column);
            if (!item)
                continue;
            Qt::ItemFlags flags = Qt::ItemIsSelectable;
            if (column != ColUsed)
                flags |= Qt::ItemIsEnabled;
            const bool locked = usedByStoredProject && isLockedColumn(column);
            if (mode == ModeDatabase && column != ColUsed && column != ColChoiceTime && !locked)
                flags |= Qt::ItemIsEditable;
            item->setFlags(flags);
            if (mode == ModeDatabase && locked)
            {
                item->setToolTip(lockReason);
                item->setStatusTip(lockReason);
            }
        }
    }
}

bool MaterialTableWidget::isLockedColumn(int column)
{
    switch (column)
    {
    case ColGroup:
    case ColGrain:
    case ColTexture:
    case ColTransparency:
    case ColSystem:
    case ColThickness:
    case ColWidth:
    case ColLength:
    case ColSaleUnit:
        return true;
    default:
        return false;
    }
}

int MaterialTableWidget::appendEmptyRow()
{
    const int row = standardModel()->rowCount();
    standardModel()->insertRow(row);
    return row;
}

void MaterialTableWidget::setCell(int row, int column, const QString& text, const QVariant& sortKey, int id)
{
    QStandardItem* item = standardModel()->item(row, column);
    if (!item)
    {
        item = new QStandardItem;
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
        standardModel()->setItem(row, column, item);
    }
    item->setData(id, KeyRole);
    item->setData(text, Qt::DisplayRole);
    item->setData(sortKey, SortRole);
}

QDateTime MaterialTableWidget::choiceTime(int id) const
{
    CProject* project = currentProject();
    return project ? project->getMaterialLastUsed(id) : QDateTime();
}

void MaterialTableWidget::buildRow(int row, const IMaterial& record)
{
    const int id = record.getDatabaseId();
    const bool imperial = units::isImperial(record.unitSystem());
    const QString name = QString::fromStdString(record.getName());
    const double* size = record.getSize();
    setCell(row, ColGroup, codeTextOrNotice(materialGroupText, record.getMaterialGroup()),
            record.getMaterialGroup(), id);
    setCell(row, ColType, codeTextOrNotice(materialTypeText, record.getMaterialType()),
            record.getMaterialType(), id);
    setCell(row, ColName, name, name.toLower(), id);
    if (!m_usageTexts.empty())
    {
        auto usage = m_usageTexts.find(id);
        const QString tip = usage != m_usageTexts.end() && !usage->second.isEmpty()
                                ? name + QStringLiteral(" is used in projects:\r\n") + usage->second
                                : name + QStringLiteral(" is not used in any project");
        standardModel()->item(row, ColName)->setToolTip(tip);
    }
    setCell(row, ColGrain, codeTextOrNotice(grainDirectionText, record.getGrainDirection()),
            record.getGrainDirection(), id);
    setCell(row, ColTexture, QString(), record.getTextureId(), id);
    setCell(row, ColTransparency, numberText(record.getTransparency()), record.getTransparency(), id);
    setCell(row, ColSystem, codeTextOrNotice(unitsText, record.getMetrics()), record.getMetrics(), id);
    setCell(row, ColThickness, lengthText(size[0], imperial), size[0], id);
    setCell(row, ColWidth, lengthText(size[1], imperial), size[1], id);
    setCell(row, ColLength, lengthText(size[2], imperial), size[2], id);
    setCell(row, ColSaleUnit, codeTextOrNotice(saleUnitText, record.getUnits()), record.getUnits(), id);
    setCell(row, ColCost, costText(record.getCostPerUnits()), record.getCostPerUnits(), id);
    setCell(row, ColCurrency, codeTextOrNotice(currencyText, record.getCurrencyUnits()),
            record.getCurrencyUnits(), id);
    setCell(row, ColCostDate, record.getCostUpdateDate().toString(DateFormat), record.getCostUpdateDate(),
            id);
    setCell(row, ColOnHand, numberText(record.getUnitsOnHand()), record.getUnitsOnHand(), id);
    const QString supplier = QString::fromStdString(record.getSupplier());
    const QString notes = QString::fromStdString(record.getNotes());
    setCell(row, ColSupplier, supplier, supplier.toLower(), id);
    setCell(row, ColNotes, notes, notes.toLower(), id);
    if (currentProject())
    {
        const bool used = isMaterialUsed(id, true);
        setCell(row, ColUsed, QString(), used, id);
        standardModel()->item(row, ColUsed)->setFlags(Qt::ItemIsSelectable);
    }
    const QDateTime time = choiceTime(id);
    setCell(row, ColChoiceTime, time.toString(TimeFormat), time, id);
}

void MaterialTableWidget::addNewRow()
{
    m_busy = true;
    setSortingEnabled(false);
    CMaterial fresh;
    // Numbers typed into the new row are read in the open project's units.
    CProject* project = currentProject();
    fresh.setMetrics(
        kindValue(project && units::isMetric(project->unitSystem()) ? Units::Metric : Units::Imperial));
    const int row = appendEmptyRow();
    buildRow(row, fresh);
    selectRow(row);
    m_busy = false;
}

void MaterialTableWidget::duplicateSelectedRow()
{
    const QModelIndexList selected = selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    m_busy = true;
    setSortingEnabled(false);
    const int source = selected.first().row();
    CMaterial copy;
    readRowRecord(source, copy);
    copy.setDatabaseId(0);
    copy.setName(copy.getName() + "(duplicate)");
    standardModel()->insertRow(source + 1);
    buildRow(source + 1, copy);
    selectRow(source + 1);
    m_busy = false;
}

void MaterialTableWidget::deleteSelectedRows()
{
    std::set<int> rows;
    for (const QModelIndex& index : getSelectedIndexes())
        rows.insert(index.row());
    m_busy = true;
    setSortingEnabled(false);
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
    {
        const int id = cellValue(*row, ColGroup).isValid()
                           ? standardModel()->item(*row, ColGroup)->data(KeyRole).toInt()
                           : 0;
        if (id != 0)
            m_removedIds.insert(id);
        standardModel()->removeRow(*row);
    }
    m_busy = false;
}

bool MaterialTableWidget::isSelectedMaterialUsed() const
{
    // Every selected row counts, so that a used material is never deleted along with others.
    for (const QModelIndex& index : selectionModel()->selectedRows())
    {
        QStandardItem* item = standardModel()->item(index.row(), ColGroup);
        if (item && isMaterialUsed(item->data(KeyRole).toInt(), false))
            return true;
    }
    return false;
}

bool MaterialTableWidget::isMaterialUsed(int id, bool currentProjectOnly) const
{
    if (currentProjectOnly)
    {
        auto used = m_usedInCurrentProject.find(id);
        return used != m_usedInCurrentProject.end() && used->second;
    }
    auto usage = m_usageTexts.find(id);
    return usage != m_usageTexts.end() && !usage->second.isEmpty();
}

bool MaterialTableWidget::validate()
{
    QStringList messages;
    QStringList names;
    for (int row = 0; row < rowCount(); ++row)
    {
        const QString number = QString::number(row + 1);
        const QString name = cellValue(row, ColName).toString();
        if (name.isEmpty())
            messages << QStringLiteral("Row %1: Material name is required.").arg(number);
        else if (names.contains(name))
            messages << QStringLiteral("Row %1: Material with name '%2' already exists.").arg(number, name);
        else
            names << name;
        if (cellValue(row, ColTexture).toInt() == 0)
            messages << QStringLiteral("Row %1: Texture is required.").arg(number);
        if (cellValue(row, ColThickness).toDouble() == 0)
            messages << QStringLiteral("Row %1: Thickness is required.").arg(number);
        if (cellValue(row, ColWidth).toDouble() == 0)
            messages << QStringLiteral("Row %1: Width is required.").arg(number);
        if (cellValue(row, ColLength).toDouble() == 0)
            messages << QStringLiteral("Row %1: Length is required.").arg(number);
    }
    if (messages.isEmpty())
        return true;
    platform::critical(nullptr, QStringLiteral("Error"), messages.join(QStringLiteral("<br>")));
    return false;
}

bool MaterialTableWidget::saveChanges()
{
    commitOpenEditor(this);
    if (!validate())
        return false;
    IDatabase* database = currentDatabase();
    if (!database || !database->open())
        return false;
    TransactionGuard guard(database);
    if (!database->transaction())
        return false;
    CMaterialService* service = CDatabaseServiceManager::MaterialService();
    for (int id : m_removedIds)
    {
        if (!service->deleteById(database, id))
            return false;
    }
    for (int row = 0; row < rowCount(); ++row)
    {
        CMaterial record;
        readRowRecord(row, record);
        if (!service->save(database, record))
            return false;
    }
    if (!guard.commit())
        return false;
    if (IModel* model = currentModel())
    {
        model->loadTextures(database);
        model->loadMaterials(database);
    }
    return true;
}

int MaterialTableWidget::getSelectedMaterialId() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    if (rows.isEmpty())
        return 0;
    QStandardItem* item = standardModel()->item(rows.first().row(), ColGroup);
    return item ? item->data(KeyRole).toInt() : 0;
}

bool MaterialTableWidget::listsBefore(const IMaterial& a, const IMaterial& b)
{
    const int group = QString::compare(codeTextOrNotice(materialGroupText, a.getMaterialGroup()),
                                       codeTextOrNotice(materialGroupText, b.getMaterialGroup()));
    if (group != 0)
        return group < 0;
    const int order = QString::compare(codeTextOrNotice(materialTypeText, a.getMaterialType()),
                                       codeTextOrNotice(materialTypeText, b.getMaterialType()));
    if (order != 0)
        return order > 0;
    return QString::fromStdString(a.getName()).toLower() > QString::fromStdString(b.getName()).toLower();
}

QString MaterialTableWidget::lengthText(double value, bool imperial)
{
    return formatLength(value, imperial && isWholeSixtyFourths(value));
}

bool MaterialTableWidget::isWholeSixtyFourths(double value)
{
    const double sixtyFourths = value * 64.0;
    return std::fabs(sixtyFourths - std::round(sixtyFourths)) < 1e-6;
}

void MaterialTableWidget::selectMaterial(int id)
{
    const int row = rowOfMaterial(id);
    if (row >= 0)
        selectRow(row);
}

void MaterialTableWidget::scrollToSelection()
{
    const QModelIndexList selected = getSelectedIndexes();
    if (!selected.isEmpty())
        scrollTo(selected.first(), QAbstractItemView::EnsureVisible);
}

int MaterialTableWidget::lastChosenRow() const
{
    int latest = -1;
    QDateTime latestTime;
    for (int row = 0; row < rowCount(); ++row)
    {
        const QDateTime time = cellValue(row, ColChoiceTime).toDateTime();
        if (time.isValid() && (!latestTime.isValid() || time > latestTime))
        {
            latest = row;
            latestTime = time;
        }
    }
    return latest;
}

void MaterialTableWidget::showChosenRow()
{
    if (!getSelectedIndexes().isEmpty())
    {
        scrollToSelection();
        return;
    }
    const int row = lastChosenRow();
    if (row >= 0)
        scrollTo(standardModel()->index(row, ColName), QAbstractItemView::EnsureVisible);
}

bool MaterialTableWidget::isLockedCell(const QModelIndex& index) const
{
    return m_mode == ModeDatabase && index.isValid() && !(index.flags() & Qt::ItemIsEditable) &&
           index.column() != ColUsed && index.column() != ColChoiceTime;
}

void MaterialTableWidget::showLockReason(const QModelIndex& index)
{
    const QString reason = index.data(Qt::ToolTipRole).toString();
    if (reason.isEmpty())
        return;
    const QRect cell = visualRect(index);
    QToolTip::showText(viewport()->mapToGlobal(cell.center()), reason, viewport(), cell);
}

void MaterialTableWidget::keyPressEvent(QKeyEvent* event)
{
    // Typing into a locked cell changes nothing: without this the view's keyboard search would move
    // the selection to another material, whose cell the next key would then edit.
    const bool typing = !event->text().isEmpty() && event->text().front().isPrint() &&
                        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (typing && state() != EditingState && isLockedCell(currentIndex()))
    {
        showLockReason(currentIndex());
        event->accept();
        return;
    }
    TWTableWidget::keyPressEvent(event);
}

void MaterialTableWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    TWTableWidget::mouseDoubleClickEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (isLockedCell(index))
        showLockReason(index);
}

void MaterialTableWidget::showEvent(QShowEvent* event)
{
    TWTableWidget::showEvent(event);
    // Rows selected before the table had its size were scrolled to for another size: show the selected
    // row (or the material chosen last) once the table is laid out, so that a click picks what is seen.
    QTimer::singleShot(0, this, &MaterialTableWidget::showChosenRow);
}

int MaterialTableWidget::rowOfMaterial(int id) const
{
    for (int row = 0; row < rowCount(); ++row)
    {
        QStandardItem* item = standardModel()->item(row, ColGroup);
        if (item && item->data(KeyRole).toInt() == id)
            return row;
    }
    return -1;
}

QVariant MaterialTableWidget::cellValue(int row, int column) const
{
    QStandardItem* item = standardModel()->item(row, column);
    return item ? item->data(SortRole) : QVariant();
}

QString MaterialTableWidget::cellText(int row, int column) const
{
    QStandardItem* item = standardModel()->item(row, column);
    return item ? item->text() : QString();
}

void MaterialTableWidget::readRowRecord(int row, IMaterial& record) const
{
    QStandardItem* key = standardModel()->item(row, ColGroup);
    record.setDatabaseId(key ? key->data(KeyRole).toInt() : 0);
    record.setMaterialGroup(cellValue(row, ColGroup).toInt());
    record.setMaterialType(cellValue(row, ColType).toInt());
    record.setName(cellText(row, ColName).toStdString());
    record.setGrainDirection(cellValue(row, ColGrain).toInt());
    record.setTextureId(cellValue(row, ColTexture).toInt());
    record.setTransparency(cellValue(row, ColTransparency).toInt());
    record.setMetrics(cellValue(row, ColSystem).toInt());
    const double size[3] = {cellValue(row, ColThickness).toDouble(), cellValue(row, ColWidth).toDouble(),
                            cellValue(row, ColLength).toDouble()};
    record.setSize(size);
    record.setUnits(cellValue(row, ColSaleUnit).toInt());
    record.setCostPerUnits(cellValue(row, ColCost).toDouble());
    record.setCurrencyUnits(cellValue(row, ColCurrency).toInt());
    record.setCostUpdateDate(cellValue(row, ColCostDate).toDate());
    record.setUnitsOnHand(cellValue(row, ColOnHand).toInt());
    record.setSupplier(cellText(row, ColSupplier).toStdString());
    record.setNotes(cellText(row, ColNotes).toStdString());
}

void MaterialTableWidget::writeRowRecord(int row, const IMaterial& record)
{
    const QVariant used = cellValue(row, ColUsed);
    const QString tip =
        standardModel()->item(row, ColName) ? standardModel()->item(row, ColName)->toolTip() : QString();
    buildRow(row, record);
    if (used.isValid())
        standardModel()->item(row, ColUsed)->setData(used, SortRole);
    if (!tip.isEmpty())
        standardModel()->item(row, ColName)->setToolTip(tip);
    setCell(row, ColTransparency, QString::number(record.getTransparency()), record.getTransparency(),
            record.getDatabaseId());
    setCell(row, ColCost, costText(record.getCostPerUnits()), record.getCostPerUnits(),
            record.getDatabaseId());
    setCell(row, ColOnHand, QString::number(record.getUnitsOnHand()), record.getUnitsOnHand(),
            record.getDatabaseId());
}

void MaterialTableWidget::adjustTextureIconsWidth(int logicalIndex, int, int newSize)
{
    if (logicalIndex != ColTexture)
        return;
    TextureSwatch::setWidth(newSize - 30);
    viewport()->update();
}

void MaterialTableWidget::adjustTextureIconsHeight(int, int, int newSize)
{
    TextureSwatch::setHeight(newSize);
    viewport()->update();
}

void MaterialTableWidget::enableSorting()
{
    if (!m_busy && !isSortingOn())
        setSortingEnabled(true);
}

void MaterialTableWidget::sortByColumn(int column, Qt::SortOrder order)
{
    switch (column)
    {
    case ColGroup:
    case ColType:
    case ColGrain:
    case ColTexture:
    case ColSystem:
    case ColSaleUnit:
    case ColCurrency:
        standardModel()->setSortRole(Qt::DisplayRole);
        break;
    default:
        standardModel()->setSortRole(SortRole);
        break;
    }
    if (column >= 0 && column < standardModel()->columnCount())
        standardModel()->sort(column, order);
}
