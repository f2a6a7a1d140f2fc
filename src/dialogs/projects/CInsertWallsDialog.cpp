// The walls dialog.
#include "dialogs/projects/CInsertWallsDialog.h"

#include "dataaccess/IWall.h"
#include "dialogs/projects/CInsertWallsDialogDelegate.h"
#include "dialogs/projects/TableCellHelpers.h"
#include "dialogs/projects/WallPointText.h"
#include "dialogs/projects/WallTableEditWidget.h"
#include "materialtables/TableItems.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGraphicsLineItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
// Looks the text up under the fixed context "CInsertWallsDialogClass", the same string setupUi
// sets as the dialog's object name. Translations are found by this context plus the text, so
// changing either one makes the lookup fall back to the untranslated text.
QString translated(const char* text)
{
    return QCoreApplication::translate("CInsertWallsDialogClass", text);
}

// The field only displays a value: it is read-only, and what it shows is cut to nine characters.
// The dialog calculates with its members and doesn't read these texts back.
QLineEdit* makeValueEdit(QWidget* parent, const char* name, double value)
{
    auto* edit = new QLineEdit(QStringLiteral("%1").arg(value), parent);
    edit->setObjectName(QLatin1String(name));
    edit->setReadOnly(true);
    edit->setMaxLength(9);
    edit->setMaximumWidth(70);
    return edit;
}

// The values are the column indexes of m_table, which setupUi creates with four columns. A new
// column needs that count, a header in the constructor and a case in onWallsTableCellChanged.
enum Column
{
    NameColumn = 0,
    StartColumn = 1,
    EndColumn = 2,
    NotesColumn = 3
};
} // namespace

// Width and depth are raised to at least 1 because mapToPreview divides by them; a room given as 0
// by 0 is shown and drawn as 1 by 1. The height is only displayed, so it is kept as given. setupUi
// has to come first, since the headers, delegates, preview and connections all use widgets it
// creates.
CInsertWallsDialog::CInsertWallsDialog(double width, double depth, double height, QWidget* parent)
    : CHelpDialog(QStringLiteral("insertwalls.html"), parent), m_height(height),
      m_width(std::max(width, 1.0)), m_depth(std::max(depth, 1.0))
{
    setupUi();
    setTableHeader(m_table, NameColumn, 90, translated("Name"));
    setTableHeader(m_table, StartColumn, 110, translated("Start Point (W/D)"));
    setTableHeader(m_table, EndColumn, 110, translated("End Point (W/D)"));
    setTableHeader(m_table, NotesColumn, 100, translated("Notes"));
    m_table->setStyleSheet(QStringLiteral("selection-background-color: rgba(0, 0, 255, 25%)"));
    // One delegate serves both point columns. The table doesn't take ownership of it, so the
    // dialog is its parent and deletes it.
    auto* delegate = new CInsertWallsDialogDelegate(m_width, m_depth, this);
    m_table->setItemDelegateForColumn(StartColumn, delegate);
    m_table->setItemDelegateForColumn(EndColumn, delegate);
    setupPreview();

    connect(m_addWallButton, &QPushButton::clicked, this, &CInsertWallsDialog::onAddWallButtonClicked);
    connect(m_table, &QTableWidget::cellChanged, this, &CInsertWallsDialog::onWallsTableCellChanged);
    connect(m_table, &QTableWidget::itemSelectionChanged, this,
            &CInsertWallsDialog::onWallsTableItemSelectionChanged);
    connect(m_deleteWallButton, &QPushButton::clicked, this, &CInsertWallsDialog::onDeleteWallButtonClicked);
}

// Only the entries are deleted by hand. Their line items belong to the scene, which goes with the
// graphics view when the dialog's child widgets are destroyed.
CInsertWallsDialog::~CInsertWallsDialog()
{
    for (WallEntry* entry : m_entries)
        delete entry;
}

void CInsertWallsDialog::setupUi()
{
    setObjectName(QStringLiteral("CInsertWallsDialogClass"));
    setWindowTitle(translated("Insert Walls"));
    resize(549, 559);
    auto* main = new QVBoxLayout(this);
    main->setObjectName(QStringLiteral("verticalLayout"));
    // The layout holds the dialog at its size hint, so the user can't resize it and this prevails
    // over the resize() above.
    main->setSizeConstraint(QLayout::SetFixedSize);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto* grid = new QGridLayout(frame);
    auto* labelHeight = new QLabel(translated("Height"), frame);
    labelHeight->setObjectName(QStringLiteral("labelHeight"));
    m_heightLineEdit = makeValueEdit(frame, "heightLineEdit", m_height);
    labelHeight->setBuddy(m_heightLineEdit);
    auto* heightRow = new QHBoxLayout();
    heightRow->addWidget(labelHeight);
    heightRow->addWidget(m_heightLineEdit);
    heightRow->addStretch();
    grid->addLayout(heightRow, 0, 0, 1, 3);
    m_depthLineEdit = makeValueEdit(frame, "depthLineEdit", m_depth);
    auto* labelDepth = new QLabel(translated("Depth"), frame);
    labelDepth->setObjectName(QStringLiteral("labelDepth"));
    labelDepth->setBuddy(m_depthLineEdit);
    grid->addWidget(m_depthLineEdit, 1, 0, Qt::AlignVCenter);
    grid->addWidget(labelDepth, 1, 1, Qt::AlignVCenter);
    m_graphicsView = new QGraphicsView(frame);
    m_graphicsView->setObjectName(QStringLiteral("graphicsView"));
    m_graphicsView->setFixedSize(220, 220);
    grid->addWidget(m_graphicsView, 1, 2);
    auto* widthRow = new QHBoxLayout();
    widthRow->addStretch();
    auto* labelWidth = new QLabel(translated("Width"), frame);
    labelWidth->setObjectName(QStringLiteral("labelWidth"));
    m_widthLineEdit = makeValueEdit(frame, "widthLineEdit", m_width);
    labelWidth->setBuddy(m_widthLineEdit);
    widthRow->addWidget(labelWidth);
    widthRow->addWidget(m_widthLineEdit);
    grid->addLayout(widthRow, 2, 2);
    main->addWidget(frame);

    auto* buttons = new QHBoxLayout();
    m_addWallButton = new QPushButton(translated("Add Wall"), this);
    m_addWallButton->setObjectName(QStringLiteral("addWallButton"));
    m_deleteWallButton = new QPushButton(translated("Delete Wall"), this);
    m_deleteWallButton->setObjectName(QStringLiteral("deleteWallButton"));
    m_deleteWallButton->setShortcut(QKeySequence(QStringLiteral("Del")));
    // Nothing is selected yet, and a disabled button also ignores its Del shortcut.
    // onWallsTableItemSelectionChanged enables it later.
    m_deleteWallButton->setEnabled(false);
    buttons->addWidget(m_addWallButton);
    buttons->addWidget(m_deleteWallButton);
    buttons->addStretch();
    main->addLayout(buttons);

    m_table = new QTableWidget(0, 4, this);
    m_table->setObjectName(QStringLiteral("wallsTableWidget"));
    main->addWidget(m_table);

    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    box->setObjectName(QStringLiteral("buttonBox"));
    // Connected to this class's accept, which first takes over point editors that are still open;
    // Cancel goes straight to reject.
    connect(box, &QDialogButtonBox::accepted, this, &CInsertWallsDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    main->addWidget(box);

    setTabOrder(m_heightLineEdit, m_depthLineEdit);
    setTabOrder(m_depthLineEdit, m_graphicsView);
    setTabOrder(m_graphicsView, m_widthLineEdit);
    setTabOrder(m_widthLineEdit, m_addWallButton);
    setTabOrder(m_addWallButton, m_deleteWallButton);
    setTabOrder(m_deleteWallButton, m_table);
    setTabOrder(m_table, box);
}

void CInsertWallsDialog::setupPreview()
{
    m_scene = new QGraphicsScene(m_graphicsView);
    // The scene is slightly smaller than the 220 by 220 view, so it fits without scroll bars. The
    // floor is a 190 by 190 square inset by 10, the same numbers mapToPreview uses; change them
    // together.
    m_scene->setSceneRect(0, 0, 210, 210);
    QGraphicsRectItem* floor = m_scene->addRect(10, 10, 190, 190, QPen(), QBrush(QColor(200, 200, 200, 255)));
    floor->setZValue(-100);
    // Two axes with arrowheads, meeting at (10, 200), the floor's lower left corner, which is
    // where width 0 and depth 0 are drawn. The z values keep the floor behind the axes and the
    // axes behind the walls at 0.
    const QLineF axes[] = {{10, 0, 10, 210},   {10, 0, 7, 7},        {10, 0, 13, 7},
                           {0, 200, 210, 200}, {210, 200, 203, 197}, {210, 200, 203, 203}};
    for (const QLineF& line : axes)
        m_scene->addLine(line)->setZValue(-10);
    m_graphicsView->setScene(m_scene);
}

// Scales each direction separately onto the 190-unit floor, so a room that isn't square is
// stretched to fill it. Depth is flipped because scene y grows downwards. In a room 100 wide and
// 50 deep, the point (50, 50) gives x = 10 + 50 * 190 / 100 = 105 and y = 10 + 0 = 10, the middle
// of the top edge.
QPointF CInsertWallsDialog::mapToPreview(double width, double depth) const
{
    return QPointF(static_cast<float>(10.0 + width * 190.0 / m_width),
                   static_cast<float>(10.0 + (m_depth - depth) * 190.0 / m_depth));
}

void CInsertWallsDialog::drawWall(WallEntry& entry)
{
    if (entry.lineItem)
    {
        // removeItem hands ownership of the line back to the caller, so it must be deleted here.
        // An entry thus has at most one line, however often its points are edited.
        m_scene->removeItem(entry.lineItem);
        delete entry.lineItem;
        entry.lineItem = nullptr;
    }
    entry.lineItem = m_scene->addLine(QLineF(mapToPreview(entry.startWidth, entry.startDepth),
                                             mapToPreview(entry.endWidth, entry.endDepth)),
                                      QPen(Qt::red, 2));
    entry.lineItem->setZValue(0);
}

// Appends to the rows already present, so a second call with the same walls would list them twice.
// The pointers must not be null; names, notes and coordinates are copied and the walls themselves
// aren't kept.
void CInsertWallsDialog::loadWalls(const std::vector<const IWall*>& walls)
{
    for (const IWall* wall : walls)
        addWallRow(QString::fromStdString(wall->getName()), QString::fromStdString(wall->getNotes()),
                   wall->getStartWidth(), wall->getStartDepth(), wall->getEndWidth(), wall->getEndDepth());
}

void CInsertWallsDialog::appendWall(const QString& name, const QString& notes, double sw, double sd,
                                    double ew, double ed, bool draw)
{
    // The key is stored in all four cells and in the entry, and it ties a row to its entry even
    // after other rows are deleted. It is never taken from the row number, which shifts.
    const int key = m_nextKey;
    const int row = appendTableRow(m_table);
    setTableCellItem(m_table, row, NameColumn, name, key);
    setTableCellItem(m_table, row, StartColumn, wallPointText(sw, sd), key)
        ->setTextAlignment(Qt::AlignCenter);
    setTableCellItem(m_table, row, EndColumn, wallPointText(ew, ed), key)->setTextAlignment(Qt::AlignCenter);
    setTableCellItem(m_table, row, NotesColumn, notes, key);
    auto* entry = new WallEntry{name, sw, sd, ew, ed, notes, nullptr, key};
    // The entry joins the list only after the cells are filled. A cellChanged signal raised while
    // filling therefore finds no entry for the key and is ignored, instead of parsing the
    // displayed text back over the exact coordinates.
    m_entries.push_back(entry);
    if (draw)
        drawWall(*entry);
    ++m_nextKey;
}

void CInsertWallsDialog::addWallRow(const QString& name, const QString& notes, double startWidth,
                                    double startDepth, double endWidth, double endDepth)
{
    appendWall(name, notes, startWidth, startDepth, endWidth, endDepth, true);
}

void CInsertWallsDialog::onAddWallButtonClicked()
{
    // Both points start at 0/0, so there is no line worth drawing yet. The line item stays null
    // until a point is edited and onWallsTableCellChanged draws it.
    appendWall(QString(), QString(), 0.0, 0.0, 0.0, 0.0, false);
}

WallEntry* CInsertWallsDialog::entryAt(int index) const
{
    if (index < 0 || index >= getWallCount())
        return nullptr;
    return *std::next(m_entries.begin(), index);
}

WallEntry* CInsertWallsDialog::entryByKey(int key) const
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [key](const WallEntry* entry) { return entry->key == key; });
    return found == m_entries.end() ? nullptr : *found;
}

double CInsertWallsDialog::getWallStartWidth(int index) const
{
    const WallEntry* entry = entryAt(index);
    return entry ? entry->startWidth : -1.0;
}

double CInsertWallsDialog::getWallStartDepth(int index) const
{
    const WallEntry* entry = entryAt(index);
    return entry ? entry->startDepth : -1.0;
}

double CInsertWallsDialog::getWallEndWidth(int index) const
{
    const WallEntry* entry = entryAt(index);
    return entry ? entry->endWidth : -1.0;
}

double CInsertWallsDialog::getWallEndDepth(int index) const
{
    const WallEntry* entry = entryAt(index);
    return entry ? entry->endDepth : -1.0;
}

// An empty result doesn't prove a bad index, because a newly added wall has an empty name too.
QString CInsertWallsDialog::getWallName(int index) const
{
    const WallEntry* entry = entryAt(index);
    return entry ? entry->name : QString();
}

QString CInsertWallsDialog::getWallNotes(int index) const
{
    const WallEntry* entry = entryAt(index);
    return entry ? entry->notes : QString();
}

// Carries an edited cell over into its entry, found through the key in that same cell. Point cells
// are parsed from their text, so after an edit the entry holds what splitWallPoint reads there,
// and the preview line is redrawn.
void CInsertWallsDialog::onWallsTableCellChanged(int row, int column)
{
    WallEntry* entry = entryByKey(getTableCellData(m_table, row, column));
    QTableWidgetItem* item = m_table->item(row, column);
    if (!entry || !item)
        return;
    const QString text = item->text();
    switch (column)
    {
    case NameColumn:
        entry->name = text;
        return;
    case NotesColumn:
        entry->notes = text;
        return;
    case StartColumn:
    case EndColumn:
    {
        double width = 0.0;
        double depth = 0.0;
        // Text that can't be split leaves the stored point and its line as they were; the cell's
        // text isn't reset.
        if (!splitWallPoint(text, width, depth))
            return;
        if (column == StartColumn)
        {
            entry->startWidth = width;
            entry->startDepth = depth;
        }
        else
        {
            entry->endWidth = width;
            entry->endDepth = depth;
        }
        drawWall(*entry);
        return;
    }
    default:
        return;
    }
}

void CInsertWallsDialog::onWallsTableItemSelectionChanged()
{
    m_deleteWallButton->setEnabled(m_table->selectionModel()->hasSelection());
}

void CInsertWallsDialog::onDeleteWallButtonClicked()
{
    const QModelIndexList selected = m_table->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    // The selection lists cells, not rows, so a fully selected row appears four times. The row
    // numbers are copied out first because removing rows changes the selection.
    std::vector<int> rows;
    for (const QModelIndex& index : selected)
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    int previous = -1;
    // Going from the bottom up keeps the row numbers still to be handled valid. With 1, 1, 3, 3
    // selected, row 3 goes first, then row 1, and the repeats, adjacent after sorting, are skipped
    // through previous.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
    {
        if (*it == previous)
            continue;
        previous = *it;
        // The key has to be read before removeRow destroys the cell that holds it.
        const int key = getTableCellData(m_table, *it, StartColumn);
        if (WallEntry* entry = entryByKey(key))
        {
            if (entry->lineItem)
            {
                m_scene->removeItem(entry->lineItem);
                delete entry->lineItem;
            }
            m_entries.remove(entry);
            delete entry;
        }
        m_table->removeRow(*it);
    }
    // Selects the row that moved up into the topmost deleted place, or the last row if there is
    // none. Deleting rows 1 and 3 of five selects row 1, formerly row 2; deleting only row 4
    // selects min(4, 3) = 3. For an empty table the target is -1 and isn't used.
    const int target = std::min(rows.front(), m_table->rowCount() - 1);
    if (m_table->rowCount() > 0)
        m_table->selectRow(target);
    else
        m_table->clearSelection();
    onWallsTableItemSelectionChanged();
}

void CInsertWallsDialog::accept()
{
    // A point editor still open in a selected cell is taken as it stands.
    for (const QModelIndex& index : m_table->selectionModel()->selectedIndexes())
    {
        if (index.column() != StartColumn && index.column() != EndColumn)
            continue;
        // The cast gives null when the cell has no open point editor, and such cells are left
        // alone.
        auto* editor = qobject_cast<WallTableEditWidget*>(m_table->indexWidget(index));
        QTableWidgetItem* item = m_table->item(index.row(), index.column());
        if (!editor || !item)
            continue;
        item->setText(wallPointText(editor->widthValue(), editor->depthValue()));
        // Called directly because setText emits no cellChanged when the text stays the same. If
        // the signal did fire, the second run just stores the same point and replaces the line.
        onWallsTableCellChanged(index.row(), index.column());
    }
    // Comes last, so the entries already hold the final points when the dialog closes and its
    // getters are read.
    CHelpDialog::accept();
}
