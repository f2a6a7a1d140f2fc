// The project spreadsheet panel: rows built and kept in step with the controller's announcements,
// and the selection mirrored between the rows, the controller and the other spreadsheets.
#include "spreadsheets/SpreadsheetForm.h"

#include "commands/CChangeCurrentElement.h"
#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CController.h"
#include "commands/CNestedCommands.h"
#include "commands/IController.h"
#include "commands/ProjectSelection.h"
#include "lengthinputs/LengthFormat.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CDimensionDrawing.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CHardware.h"
#include "model/CProject.h"
#include "model/IModel.h"
#include "platform/BusyStep.h"
#include "platform/DeferredUpdates.h"
#include "spreadsheets/SHCheckCells.h"
#include "spreadsheets/SHFilter.h"
#include "spreadsheets/SHItem.h"
#include "spreadsheets/SHKinds.h"
#include "spreadsheets/SHModel.h"
#include "spreadsheets/SHTableView.h"
#include "spreadsheets/SHTreeView.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <memory>

namespace
{
// Sets a flag for a scope and restores it on every way out.
class FlagScope
{
  public:
    explicit FlagScope(bool& flag) : m_flag(flag), m_previous(flag) { m_flag = true; }
    ~FlagScope() { m_flag = m_previous; }

  private:
    bool& m_flag;
    bool m_previous;
};

struct ContainerData
{
    std::string name;
    std::string notes;
    const double* location = nullptr;
    const double* dimensions = nullptr;
    bool imperial = false;
    bool originShown = false;
};

template <class T> bool readContainer(IEntity* entity, ContainerData& data)
{
    auto* item = dynamic_cast<T*>(entity);
    if (!item)
        return false;
    data = {item->getName(),          item->getNotes(), item->getLocation(), item->getDimensions(),
            item->getDisplayUnits(), item->isOriginShown()};
    return true;
}

bool readContainerData(IEntity* entity, ContainerData& data)
{
    return readContainer<CAssembly>(entity, data) || readContainer<CDoor>(entity, data) ||
           readContainer<CDrawer>(entity, data) || readContainer<CHardware>(entity, data);
}

ItemIdentifier identifierOf(const IEntity& entity)
{
    ItemIdentifier identifier;
    entity.makeIdentifier(&identifier);
    return identifier;
}

// Children of one collection of a container, with their identifiers.
template <class Collection, class Visit> void forEachChild(const Collection& collection, Visit visit)
{
    for (int i = 0; i < collection.getCount(); ++i)
    {
        int key = -1;
        if (auto* child = collection.getAt(i, key))
            visit(child, identifierOf(*child));
    }
}

IEntity* resolve(IModel* model, const ItemIdentifier& identifier)
{
    return model && !identifier.path.empty() ? model->getEntityFromId(&identifier) : nullptr;
}
} // namespace

SpreadsheetForm::SpreadsheetForm(QWidget* parent, int mode) : CAbstractForm(parent)
{
    m_model = new SHModel(this);
    m_model->setMode(mode);
    if (mode == shmode::General)
    {
        auto* tree = new SHTreeView(m_model, this);
        m_view = tree;
    }
    else
    {
        auto* table = new SHTableView(m_model, this);
        m_view = table;
    }
    m_view->attachTo(this);
    // A refused edit says why right above the rows, where the user is looking.
    m_refusal = new QLabel(this);
    m_refusal->setObjectName(QStringLiteral("refusalMessage"));
    m_refusal->setWordWrap(true);
    m_refusal->setStyleSheet(QStringLiteral("QLabel { color: #b00000; padding: 2px 4px; }"));
    m_refusal->hide();
    if (auto* box = qobject_cast<QVBoxLayout*>(layout()))
        box->insertWidget(0, m_refusal);
    if (ProjectSelection* selection = ProjectSelection::instance())
        connect(selection, &ProjectSelection::changed, this, &SpreadsheetForm::showSelection);
    if (auto* controller = dynamic_cast<CController*>(getController()))
        connect(controller, &CController::relativeToProjectChanged, this,
                &SpreadsheetForm::onAbsoluteCoordSysChanged);
}

SpreadsheetForm::~SpreadsheetForm() = default;

QWidget* SpreadsheetForm::viewWidget() const
{
    return dynamic_cast<QWidget*>(m_view);
}

void SpreadsheetForm::refreshView()
{
    m_view->applyFilters();
    m_view->relayout();
}

void SpreadsheetForm::clearRows()
{
    QStandardItem* root = m_model->invisibleRootItem();
    if (root->rowCount() > 0)
        root->removeRows(0, root->rowCount());
    m_currentRow = nullptr;
    m_errorRow = nullptr;
}

void SpreadsheetForm::setBusy(bool busy)
{
    if (busy)
        m_view->closeCurrentEditor();
    m_busy = busy;
}

std::vector<SHItem*> SpreadsheetForm::selectedRows() const
{
    std::vector<SHItem*> rows;
    auto* view = qobject_cast<QAbstractItemView*>(viewWidget());
    if (!view)
        return rows;
    for (const QModelIndex& index : view->selectionModel()->selectedIndexes())
    {
        ISHItem* item = m_model->itemAt(index);
        SHItem* row = item ? item->getOwnerRow() : nullptr;
        if (row && std::find(rows.begin(), rows.end(), row) == rows.end())
            rows.push_back(row);
    }
    return rows;
}

// --- Relevance, error state ---

bool SpreadsheetForm::isRelevantChange(eElementChangeSource source)
{
    if (m_busy)
        return false;
    switch (source)
    {
    case eElementChangeSource::ecsCurrentLevel:
    case eElementChangeSource::ecsRowFilter:
    case eElementChangeSource::ecsModelReplaced:
    case eElementChangeSource::ecsProjectLoaded:
    case eElementChangeSource::ecsExplodeMode:
    case eElementChangeSource::ecsSlant:
    case eElementChangeSource::ecsInsertMaterialsMode:
    case eElementChangeSource::ecsDimInsertMode:
        return true;
    default:
        return shkind::isRowKind(itemKindOf(source));
    }
}

void SpreadsheetForm::showErrors(std::list<std::string>& messages)
{
    m_errorRow = m_currentRow;
    m_lastRefusal = messages;
    ++m_refusalCount;
    QStringList lines;
    for (const std::string& message : messages)
        lines << QString::fromStdString(message);
    m_refusal->setText(lines.join(QLatin1Char('\n')));
    m_refusal->setVisible(!lines.isEmpty());
    emit EnteredNotVerifiedState(messages);
}

void SpreadsheetForm::clearErrors()
{
    // The held row is settled (applied, or about to be held again with new reasons).
    if (m_errorRow)
        m_errorRow->setValid(true);
    m_errorRow = nullptr;
    m_refusal->hide();
    m_refusal->clear();
    emit LeftNotVerifiedState();
}

bool SpreadsheetForm::clearsStateOnUpdate(eElementChangeSource /*source*/, ActionDetails* /*details*/)
{
    return m_errorRow == nullptr;
}

void SpreadsheetForm::onBlinking(bool state)
{
    if (!m_errorRow)
        return;
    m_errorRow->setValid(!state);
    refreshView();
}

// --- Announcements ---

void SpreadsheetForm::updateFromModel(IModel* model, eElementChangeSource source, ActionDetails* details)
{
    FlagScope updating(m_updatingFromModel);
    const bool queuedInsert = details && details->getItemIdentifier() && platform::DeferredUpdates::isActive() &&
                              shkind::isRowKind(itemKindOf(source)) &&
                              (details->action == ActionDetails::Removed) == details->undone &&
                              (details->action == ActionDetails::Removed || details->action == ActionDetails::Inserted);
    // Announcements are handled in their order: the rows waiting for the end of the run go first.
    if (!queuedInsert)
        insertQueuedRows();
    if (source == eElementChangeSource::ecsModelReplaced)
    {
        clearRows();
        return;
    }
    if (source == eElementChangeSource::ecsInsertMaterialsMode ||
        source == eElementChangeSource::ecsDimInsertMode)
    {
        updateEnabledState(model, source, details);
        return;
    }
    updateEnabledState(model, source, details);
    if (details)
        handleAction(model, source, details);
    switch (source)
    {
    case eElementChangeSource::ecsProjectLoaded:
        rebuildAll();
        break;
    case eElementChangeSource::ecsRowFilter:
        m_busy = false;
        refreshView();
        break;
    case eElementChangeSource::ecsCurrentLevel:
        if (details)
            levelStep(model);
        break;
    case eElementChangeSource::ecsSlant:
        if (CBoard* board = model ? model->getCurrentBoard() : nullptr)
            fillBoardRow(identifierOf(*board), board);
        break;
    default:
        break;
    }
}

void SpreadsheetForm::updateEnabledState(IModel* model, eElementChangeSource source, ActionDetails* details)
{
    CProject* project = model ? model->getProject() : nullptr;
    if (source == eElementChangeSource::ecsInsertMaterialsMode)
    {
        setEnabled(!(project && project->isInsertMaterialsMode()));
        return;
    }
    if (source == eElementChangeSource::ecsDimInsertMode)
    {
        CDimensionDrawingMixinCollection* drawings = model ? getLevelDimensionDrawings(*model) : nullptr;
        bool open = false;
        for (int view = 0; drawings && view < CDimensionDrawingMixinCollection::kViewCount; ++view)
            open = open || drawings->getIdAt(view) != -1;
        if (details && details->action == ActionDetails::Updated)
            setEnabled(!open);
        return;
    }
    CAssembly* assembly = model ? model->getCurrentAssembly() : nullptr;
    setEnabled(project && !(assembly && assembly->isExploded()));
}

void SpreadsheetForm::handleAction(IModel* model, eElementChangeSource source, ActionDetails* details)
{
    const ItemIdentifier* identifier = details->getItemIdentifier();
    const ItemKind kind = itemKindOf(source);
    const bool rowSource = shkind::isRowKind(kind);
    switch (details->action)
    {
    case ActionDetails::Inserted:
    case ActionDetails::Removed:
    case ActionDetails::Cloned:
    {
        if (!rowSource || !identifier)
            break;
        const bool insert = (details->action == ActionDetails::Removed) == details->undone;
        const bool cloned = details->action == ActionDetails::Cloned;
        if (cloned)
        {
            m_busy = true;
            m_view->hookModelSignals(false);
        }
        if (insert && !cloned && platform::DeferredUpdates::isActive())
            queueInsert(*identifier, details->action == ActionDetails::Removed);
        else if (insert)
            insertRowFor(model, kind, *identifier, details->action == ActionDetails::Removed);
        else
            removeRow(*identifier);
        if (cloned)
        {
            m_busy = false;
            m_view->hookModelSignals(true);
        }
        if (details->action == ActionDetails::Inserted && m_queuedInserts.empty())
            m_view->resizeColumns();
        break;
    }
    case ActionDetails::Updated:
        if (rowSource && identifier)
            updateRowFor(model, *identifier);
        m_view->resizeColumns();
        break;
    case ActionDetails::CurrentChanged:
        m_busy = true;
        m_view->blockViewSignals(true);
        if (m_model->getMode() == shmode::ObjectDependent && m_contentKind != ItemKind::None)
            showAssemblyContent(false);
        m_busy = false;
        m_view->blockViewSignals(false);
        break;
    default:
        break;
    }
}

void SpreadsheetForm::insertRowFor(IModel* model, ItemKind /*kind*/, const ItemIdentifier& identifier,
                                   bool /*undoOfRemoval*/)
{
    IEntity* entity = resolve(model, identifier);
    if (!entity)
        return;
    FlagScope busy(m_busy);
    if (!m_model->findRow(identifier) && showsRow(identifier))
    {
        ItemIdentifier parent = identifier;
        parent.moveToParent();
        QStandardItem* parentRow = m_model->getMode() == shmode::General && identifier.itemKind != ItemKind::Assembly
                                       ? m_model->findRow(parent)
                                       : m_model->invisibleRootItem();
        if (parentRow)
            ensureRow(identifier, insertPosition(parentRow, *entity));
    }
    addSubtree(identifier, entity);
    fillElementRow(identifier, entity);
}

void SpreadsheetForm::queueInsert(const ItemIdentifier& identifier, bool restored)
{
    m_queuedInserts.push_back({identifier, restored});
    QPointer<SpreadsheetForm> self(this);
    platform::DeferredUpdates::run(&m_queuedInserts,
                                   [self]
                                   {
                                       if (self)
                                           self->insertQueuedRows();
                                   });
}

void SpreadsheetForm::insertQueuedRows()
{
    if (m_queuedInserts.empty())
        return;
    FlagScope updating(m_updatingFromModel);
    std::vector<QueuedInsert> queued;
    queued.swap(m_queuedInserts);
    platform::DeferredUpdates::forget(&m_queuedInserts);
    IModel* model = getController()->getModel();
    m_view->hookModelSignals(false);
    m_model->beginInsertRun();
    for (const QueuedInsert& insert : queued)
        insertRowFor(model, insert.identifier.itemKind, insert.identifier, insert.restored);
    m_model->endInsertRun();
    // The rows were added unseen by the views: the filters go over the new rows once the views know
    // them. Restored rows hold what the columns were fitted to before.
    bool fit = false;
    for (const QueuedInsert& insert : queued)
    {
        if (SHItem* row = m_model->findRow(insert.identifier))
            m_view->applyFilterToRow(row, true);
        fit = fit || !insert.restored;
    }
    if (fit)
        m_view->resizeColumns();
    m_view->hookModelSignals(true);
}

int SpreadsheetForm::insertPosition(QStandardItem* parent, const IEntity& entity) const
{
    if (!parent)
        return -1;
    // Siblings are listed boards first, then hardware, doors and drawers, each kind in the order
    // of its collection, which is the order of the keys.
    const auto group = [](ItemKind kind)
    {
        switch (kind)
        {
        case ItemKind::HardwareInAssembly:
        case ItemKind::HardwareInDoor:
        case ItemKind::HardwareInDrawer:
            return 1;
        case ItemKind::DoorInAssembly:
            return 2;
        case ItemKind::DrawerInAssembly:
            return 3;
        default:
            return 0;
        }
    };
    const std::pair<int, int> own(group(entity.getItemKind()), entity.getCollectionKey());
    int position = 0;
    for (int i = 0; i < parent->rowCount(); ++i)
    {
        auto* row = dynamic_cast<SHItem*>(parent->child(i, 0));
        if (row && std::make_pair(group(row->getKind()), row->getElementKey()) < own)
            position = i + 1;
    }
    return position;
}

void SpreadsheetForm::updateRowFor(IModel* model, const ItemIdentifier& identifier)
{
    IEntity* entity = resolve(model, identifier);
    if (!entity)
        return;
    FlagScope busy(m_busy);
    fillElementRow(identifier, entity);
}

void SpreadsheetForm::levelStep(IModel* model)
{
    if (!model)
        return;
    ItemIdentifier identifier = model->getCurrentIdentifier();
    int count = identifier.itemLevelCount;
    ItemKind kind = identifier.itemKind;
    switch (model->getLevel())
    {
    case EditingLevel::Assembly:
        count = 1, kind = ItemKind::Assembly;
        break;
    case EditingLevel::Door:
        count = 2, kind = ItemKind::DoorInAssembly;
        break;
    case EditingLevel::Drawer:
        count = 2, kind = ItemKind::DrawerInAssembly;
        break;
    case EditingLevel::HardwareInAssembly:
        count = 2, kind = ItemKind::HardwareInAssembly;
        break;
    case EditingLevel::HardwareInDoor:
        count = 3, kind = ItemKind::HardwareInDoor;
        break;
    case EditingLevel::HardwareInDrawer:
        count = 3, kind = ItemKind::HardwareInDrawer;
        break;
    default:
        break;
    }
    count = std::min<int>(std::max(count, 0), static_cast<int>(identifier.path.size()));
    identifier.path.resize(static_cast<size_t>(count));
    identifier.itemLevelCount = count;
    identifier.itemKind = identifier.path.empty() ? ItemKind::None : kind;
    if (SHFilter* filter = m_model->getFilter())
        filter->setIdentifier(identifier);
    if (m_model->getMode() == shmode::CurrentObject)
        showObject(model->getLevel() == EditingLevel::Project || identifier.path.empty() ? nullptr
                                                                                         : &identifier,
                   ItemKind::None);
}

// --- Row building ---

bool SpreadsheetForm::showsRow(const ItemIdentifier& identifier) const
{
    ItemIdentifier parent = identifier;
    parent.moveToParent();
    switch (m_model->getMode())
    {
    case shmode::General:
        return true;
    case shmode::CurrentObject:
        return parent == m_shownObject;
    default:
        return parent == m_shownObject && identifier.itemKind == m_contentKind;
    }
}

SHItem* SpreadsheetForm::ensureRow(const ItemIdentifier& identifier, int position)
{
    // Whether the mode shows the row is cheaper to tell than whether it is there.
    if (!showsRow(identifier))
        return nullptr;
    if (SHItem* existing = m_model->findRow(identifier))
        return existing;
    return m_model->addRow(identifier, position);
}

void SpreadsheetForm::addSubtree(const ItemIdentifier& identifier, IEntity* entity)
{
    switch (identifier.itemKind)
    {
    case ItemKind::Assembly:
        addAssemblySubtree(identifier, entity);
        break;
    case ItemKind::HardwareInAssembly:
    case ItemKind::HardwareInDoor:
    case ItemKind::HardwareInDrawer:
        addHardwareSubtree(identifier, entity);
        break;
    case ItemKind::DoorInAssembly:
    case ItemKind::DrawerInAssembly:
        addDoorOrDrawerSubtree(identifier, entity);
        break;
    default:
        ensureRow(identifier);
        break;
    }
}

void SpreadsheetForm::fillElementRow(const ItemIdentifier& identifier, IEntity* entity)
{
    if (auto* board = dynamic_cast<CBoard*>(entity))
        fillBoardRow(identifier, board);
    else
        fillContainerRow(identifier, entity);
}

void SpreadsheetForm::addAssemblySubtree(const ItemIdentifier& identifier, IEntity* entity)
{
    ensureRow(identifier);
    auto* assembly = dynamic_cast<CAssembly*>(entity);
    if (!assembly)
        return;
    forEachChild(static_cast<const CBoardMixinCollection&>(*assembly),
                 [this](CBoard* board, const ItemIdentifier& id)
                 {
                     ensureRow(id);
                     fillBoardRow(id, board);
                 });
    forEachChild(static_cast<const CHardwareMixinCollection&>(*assembly),
                 [this](CHardware* hardware, const ItemIdentifier& id)
                 {
                     addHardwareSubtree(id, hardware);
                     fillContainerRow(id, hardware);
                 });
    forEachChild(static_cast<const CDoorMixinCollection&>(*assembly),
                 [this](CDoor* door, const ItemIdentifier& id)
                 {
                     addDoorOrDrawerSubtree(id, door);
                     fillContainerRow(id, door);
                 });
    forEachChild(static_cast<const CDrawerMixinCollection&>(*assembly),
                 [this](CDrawer* drawer, const ItemIdentifier& id)
                 {
                     addDoorOrDrawerSubtree(id, drawer);
                     fillContainerRow(id, drawer);
                 });
}

void SpreadsheetForm::addHardwareSubtree(const ItemIdentifier& identifier, IEntity* entity)
{
    ensureRow(identifier);
    if (auto* hardware = dynamic_cast<CHardware*>(entity))
        forEachChild(static_cast<const CBoardMixinCollection&>(*hardware),
                     [this](CBoard* board, const ItemIdentifier& id)
                     {
                         ensureRow(id);
                         fillBoardRow(id, board);
                     });
}

void SpreadsheetForm::addDoorOrDrawerSubtree(const ItemIdentifier& identifier, IEntity* entity)
{
    ensureRow(identifier);
    const CBoardMixinCollection* boards = dynamic_cast<CBoardMixinCollection*>(entity);
    const CHardwareMixinCollection* hardwareItems = dynamic_cast<CHardwareMixinCollection*>(entity);
    if (boards)
        forEachChild(*boards,
                     [this](CBoard* board, const ItemIdentifier& id)
                     {
                         ensureRow(id);
                         fillBoardRow(id, board);
                     });
    if (hardwareItems)
        forEachChild(*hardwareItems,
                     [this](CHardware* hardware, const ItemIdentifier& id)
                     {
                         addHardwareSubtree(id, hardware);
                         fillContainerRow(id, hardware);
                     });
}

void SpreadsheetForm::fillRowValues(SHItem* row, const double* location, const double* dimensions,
                                    bool imperial)
{
    row->setCellValue(SHCell::Height, dimensions[0], imperial);
    row->setCellValue(SHCell::Width, dimensions[1], imperial);
    row->setCellValue(SHCell::Depth, dimensions[2], imperial);
    row->setCellValue(SHCell::Bottom, location[0], imperial);
    row->setCellValue(SHCell::Left, location[1], imperial);
    row->setCellValue(SHCell::Front, location[2], imperial);
    row->setCellValue(SHCell::Top, location[0] + dimensions[0], imperial);
    row->setCellValue(SHCell::Right, location[1] + dimensions[1], imperial);
    row->setCellValue(SHCell::Back, location[2] + dimensions[2], imperial);
    row->setCellsValid(true);
}

void SpreadsheetForm::finishRow(SHItem* row)
{
    m_view->hookModelSignals(true);
    m_view->applyFilterToRow(row, false);
}

void SpreadsheetForm::fillContainerRow(const ItemIdentifier& identifier, IEntity* container)
{
    SHItem* row = m_model->findRow(identifier);
    ContainerData data;
    if (!row || !readContainerData(container, data))
        return;
    m_view->hookModelSignals(false);
    if (m_relativeCoordinates)
        applyRowOrigin(row);
    row->setText(toQString(data.name));
    row->setHiddenChecked(false);
    row->setOriginChecked(data.originShown);
    row->getNotesCell()->setText(toQString(data.notes));
    fillRowValues(row, data.location, data.dimensions, data.imperial);
    finishRow(row);
}

void SpreadsheetForm::fillBoardRow(const ItemIdentifier& identifier, CBoard* board)
{
    SHItem* row = m_model->findRow(identifier);
    if (!row)
        return;
    if (!board)
        board = dynamic_cast<CBoard*>(resolve(getController()->getModel(), identifier));
    if (!board)
        return;
    m_view->hookModelSignals(false);
    if (m_relativeCoordinates)
        applyRowOrigin(row);
    row->setText(toQString(board->getName()));
    row->setHiddenChecked(board->isHiddenInScene());
    row->setOriginChecked(false);
    const QColor colour = board->getColor();
    if (colour == QColor(0, 0, 0, 0) || !colour.isValid())
    {
        SHShowColor* cell = row->getColorCell();
        if (cell->isEnabled() && cell->isCheckable())
            cell->setCheckState(Qt::Unchecked);
    }
    else
        row->setColor(colour);
    row->getNotesCell()->setText(toQString(board->getNotes()));
    double location[3];
    double dimensions[3];
    if (board->hasNonZeroSlant())
        board->getEffectiveLocationAndDimensions(location, dimensions);
    else
        board->getLocationAndDimensions(location, dimensions);
    fillRowValues(row, location, dimensions, board->isDisplayImperial());
    const int thicknessCell[3] = {SHCell::Height, SHCell::Width, SHCell::Depth};
    const int axis = board->getThicknessDirection();
    if (axis >= 0 && axis < 3)
        row->setCellEnabled(thicknessCell[axis], false, true);
    finishRow(row);
}

void SpreadsheetForm::rebuildAll()
{
    IModel* model = getController()->getModel();
    CProject* project = model ? model->getProject() : nullptr;
    if (!project)
    {
        clearRows();
        return;
    }
    m_model->beginRebuild();
    clearRows();
    m_busy = true;
    m_view->hookModelSignals(false);
    m_view->blockViewSignals(true);
    if (m_model->getMode() == shmode::CurrentObject)
        showObject(nullptr, ItemKind::None);
    else if (m_model->getMode() == shmode::ObjectDependent && m_contentKind != ItemKind::None)
        showAssemblyContent(true);
    else if (m_model->getMode() == shmode::General)
        forEachChild(static_cast<const CAssemblyMixinCollection&>(*project),
                     [this](CAssembly* assembly, const ItemIdentifier& id)
                     {
                         addAssemblySubtree(id, assembly);
                         fillContainerRow(id, assembly);
                         platform::busyTick();
                     });
    m_model->endRebuild();
    // The reset forgets the rows hidden in the table; applying the filters again also fits the columns.
    m_view->applyFilters();
    m_busy = false;
    m_view->hookModelSignals(true);
    m_view->blockViewSignals(false);
}

void SpreadsheetForm::showAssemblyContent(bool always)
{
    // The items of the content kind of the current assembly, whatever element of it (or the project)
    // is current.
    IModel* model = getController()->getModel();
    CAssembly* assembly = model ? model->getCurrentAssembly() : nullptr;
    ItemIdentifier identifier;
    if (!assembly || !assembly->makeIdentifier(&identifier))
    {
        clearRows();
        m_shownObject = ItemIdentifier();
        refreshView();
        return;
    }
    if (always || !(identifier == m_shownObject) || m_model->topRows().empty())
        showObject(&identifier, m_contentKind);
}

void SpreadsheetForm::showObject(const ItemIdentifier* identifier, ItemKind childKind)
{
    clearRows();
    m_busy = true;
    m_view->hookModelSignals(false);
    IModel* model = getController()->getModel();
    if (identifier)
    {
        m_shownObject = *identifier;
        listChildren(resolve(model, *identifier), childKind);
    }
    else
    {
        m_shownObject = ItemIdentifier();
        if (CProject* project = model ? model->getProject() : nullptr)
            forEachChild(static_cast<const CAssemblyMixinCollection&>(*project),
                         [this](CAssembly* assembly, const ItemIdentifier& id)
                         {
                             m_model->addRow(id);
                             fillContainerRow(id, assembly);
                         });
    }
    m_busy = false;
    m_view->hookModelSignals(true);
    refreshView();
}

void SpreadsheetForm::listChildren(IEntity* container, ItemKind childKind)
{
    if (!container)
        return;
    const auto wanted = [childKind](ItemKind kind)
    { return childKind == ItemKind::None || childKind == kind; };
    const auto boards = [&](const CBoardMixinCollection& collection)
    {
        forEachChild(collection,
                     [&](CBoard* board, const ItemIdentifier& id)
                     {
                         if (wanted(id.itemKind) && ensureRow(id))
                             fillBoardRow(id, board);
                     });
    };
    const auto containers = [&](const auto& collection)
    {
        forEachChild(collection,
                     [&](IEntity* child, const ItemIdentifier& id)
                     {
                         if (wanted(id.itemKind) && ensureRow(id))
                             fillContainerRow(id, child);
                     });
    };
    if (auto* assembly = dynamic_cast<CAssembly*>(container))
    {
        boards(*assembly);
        containers(static_cast<const CHardwareMixinCollection&>(*assembly));
        containers(static_cast<const CDoorMixinCollection&>(*assembly));
        containers(static_cast<const CDrawerMixinCollection&>(*assembly));
    }
    else if (auto* hardware = dynamic_cast<CHardware*>(container))
        boards(*hardware);
    else if (auto* door = dynamic_cast<CDoor*>(container))
    {
        boards(*door);
        containers(static_cast<const CHardwareMixinCollection&>(*door));
    }
    else if (auto* drawer = dynamic_cast<CDrawer*>(container))
    {
        boards(*drawer);
        containers(static_cast<const CHardwareMixinCollection&>(*drawer));
    }
}

void SpreadsheetForm::onAbsoluteCoordSysChanged(bool inProjectRelative)
{
    m_relativeCoordinates = inProjectRelative;
    for (SHItem* row : m_model->topRows())
        applyRowOrigin(row);
    m_view->refreshViewport();
}

void SpreadsheetForm::applyRowOrigin(SHItem* row)
{
    if (!row)
        return;
    double origin[3] = {0.0, 0.0, 0.0};
    IEntity* entity = resolve(getController()->getModel(), row->getIdentifier());
    if (auto* board = dynamic_cast<CBoard*>(entity))
        board->getParentOrigin(origin[0], origin[1], origin[2]);
    else if (auto* door = dynamic_cast<CDoor*>(entity))
        door->getParentOrigin(origin[0], origin[1], origin[2]);
    else if (auto* drawer = dynamic_cast<CDrawer*>(entity))
        drawer->getParentOrigin(origin[0], origin[1], origin[2]);
    else if (auto* hardware = dynamic_cast<CHardware*>(entity))
        hardware->getParentOrigin(origin[0], origin[1], origin[2]);
    row->bottomTopOffset = origin[0];
    row->leftRightOffset = origin[1];
    row->frontBackOffset = origin[2];
    row->setRelativeCoordinates(m_relativeCoordinates);
    for (int i = 0; i < row->rowCount(); ++i)
        applyRowOrigin(dynamic_cast<SHItem*>(row->child(i, 0)));
}

// --- Selection ---

void SpreadsheetForm::runDirect(ICommand* command)
{
    std::unique_ptr<ICommand> owned(command);
    IModel* model = getController()->getModel();
    if (!owned || !model)
        return;
    FlagScope busy(m_busy);
    ActionDetails* details = owned->execute(model);
    getController()->notifyModelChanged(owned->getChangeSource(), details);
}

void SpreadsheetForm::SelectedItemChanged(ISHItem* selected, ISHItem* deselected)
{
    IModel* model = getController()->getModel();
    if (m_updatingFromModel || m_busy || !selected || !model || !model->getProject())
        return;
    m_currentRow = selected->getOwnerRow();
    if (m_errorRow)
    {
        if (m_errorRow != m_currentRow)
            makeRowCurrent(m_errorRow, deselected);
        m_errorRow->setValid(true);
        // The held row gets the model's values back, whichever item the selection has made current.
        const ItemIdentifier held = m_errorRow->getIdentifier();
        m_errorRow = nullptr;
        updateRowFor(model, held);
        updateForCurrentItem();
    }
    makeRowCurrent(m_currentRow, deselected);
    if (m_model->getMode() == shmode::General)
    {
        ItemIdentifier selectedParent = m_currentRow ? m_currentRow->getIdentifier() : ItemIdentifier();
        SHItem* previous = deselected ? deselected->getOwnerRow() : nullptr;
        ItemIdentifier deselectedParent = previous ? previous->getIdentifier() : ItemIdentifier();
        if (!selectedParent.path.empty())
            selectedParent.moveToParent();
        if (!deselectedParent.path.empty())
            deselectedParent.moveToParent();
        if (m_currentRow && !(selectedParent == deselectedParent))
            switchLevel(shlevel::ofKind(m_currentRow->getKind()));
    }
}

void SpreadsheetForm::makeRowCurrent(SHItem* row, ISHItem* deselected)
{
    if (m_busy)
        return;
    SHItem* deselectedRow = deselected ? deselected->getOwnerRow() : nullptr;
    if (row == deselectedRow)
        return;
    std::vector<SHItem*> rows = selectedRows();
    if (row && std::find(rows.begin(), rows.end(), row) == rows.end())
        rows.push_back(row);
    rows.erase(std::remove(rows.begin(), rows.end(), deselectedRow), rows.end());
    runDirect(
        createChangeCurrentElementCommand(row ? row->getIdentifier() : ItemIdentifier(), rows.size() > 1));
}

void SpreadsheetForm::switchLevel(EditingLevel level)
{
    if (level != shlevel::None)
        runDirect(createChangeLevelCommand(level));
}

void SpreadsheetForm::changeLevelForRows(const std::vector<SHItem*>& rows)
{
    EditingLevel level = shlevel::None;
    for (SHItem* row : rows)
        if (kindValue(row->getLevel()) < kindValue(level))
            level = row->getLevel();
    IModel* model = getController()->getModel();
    if (level == shlevel::None || !model || level == model->getLevel())
        return;
    FlagScope busy(m_busy);
    getController()->executeCommand(createChangeLevelCommand(level), nullptr);
}

bool SpreadsheetForm::takesViewPicks() const
{
    IModel* model = getController()->getModel();
    return !m_updatingFromModel && !m_busy && !m_showingSelection && model && model->getProject();
}

void SpreadsheetForm::onViewPicked(QList<ItemIdentifier> identifiers)
{
    if (!takesViewPicks())
        return;
    FlagScope handing(m_handingOver);
    if (ProjectSelection* selection = ProjectSelection::instance())
        selection->setPicked(identifiers);
}

void SpreadsheetForm::onViewDeselectedAll()
{
    if (!takesViewPicks())
        return;
    FlagScope handing(m_handingOver);
    if (ProjectSelection* selection = ProjectSelection::instance())
        selection->clear();
}

void SpreadsheetForm::showSelection()
{
    ProjectSelection* selection = ProjectSelection::instance();
    auto* view = qobject_cast<QAbstractItemView*>(viewWidget());
    // The view that is making the change keeps the selection its click makes; it hands it over next.
    if (!selection || !view || !view->selectionModel() || m_busy || m_handingOver)
        return;
    FlagScope showing(m_showingSelection);
    QList<ItemIdentifier> listed;
    for (const ItemIdentifier& item : selection->picked())
        if (m_model->findRow(item))
            listed << item;
    // A view that shows these rows already keeps its cells (the user may have picked value cells).
    QList<ItemIdentifier> shown;
    for (SHItem* selected : selectedRows())
        shown << selected->getIdentifier();
    bool same = shown.size() == listed.size();
    for (const ItemIdentifier& item : listed)
        same = same && shown.contains(item);
    m_view->blockViewSignals(true);
    if (!same && listed.isEmpty())
        m_view->clearSelectionSilently();
    else if (!same)
        m_view->selectItems(listed);
    // The current row: the current item's, else that of its nearest container listed here.
    SHItem* row = nullptr;
    for (ItemIdentifier item = selection->current(); !row && !item.path.empty();)
    {
        row = m_model->findRow(item);
        const ItemKind before = item.itemKind;
        item.moveToParent();
        if (item.itemKind == before)
            break;
    }
    if (!row && !listed.isEmpty())
        row = m_model->findRow(listed.front());
    m_currentRow = row;
    const QModelIndex currentIndex = view->selectionModel()->currentIndex();
    ISHItem* currentItem = m_model->itemAt(currentIndex);
    if (!row || !currentItem || currentItem->getOwnerRow() != row)
        view->selectionModel()->setCurrentIndex(row ? row->index() : QModelIndex(),
                                                QItemSelectionModel::NoUpdate);
    m_view->blockViewSignals(false);
    m_view->refreshViewport();
}

void SpreadsheetForm::removeRow(const ItemIdentifier& identifier)
{
    SHItem* row = m_model->findRow(identifier);
    if (!row)
        return;
    FlagScope busy(m_busy);
    if (m_currentRow == row)
        m_currentRow = nullptr;
    if (m_errorRow == row)
        m_errorRow = nullptr;
    QStandardItem* parent = row->parent() ? row->parent() : m_model->invisibleRootItem();
    parent->removeRow(row->row());
}
