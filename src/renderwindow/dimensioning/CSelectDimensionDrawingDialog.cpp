// The drawing selection dialog.
#include "renderwindow/dimensioning/CSelectDimensionDrawingDialog.h"

#include "commands/CDeleteDimDrawingCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/IController.h"
#include "helpers/showErrorList.h"
#include "materialtables/TableItems.h"
#include "model/CDimensionDrawing.h"
#include "model/CDimensionDrawingMixinCollection.h"
#include "model/IModel.h"
#include "platform/UserMessages.h"
#include "renderwindow/dimensioning/DimensionTableText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableWidget>
#include <QVBoxLayout>

#include <set>

// Shows the drawings of a collection that pass a view kind filter, previews the selected one and
// deletes selected ones after a question. Both constructors end in init, which builds the widgets,
// fills the table and connects the signals last. fillList writes the table rows and m_rowKeys in
// step, and the selection methods turn a row into a drawing key through that vector. Deleting
// collects one command per key, hands them to the controller together and fills the list again.
CSelectDimensionDrawingDialog::CSelectDimensionDrawingDialog(QWidget* parent, ViewKindFilter viewKind,
                                                             bool hideButtons)
    : QDialog(parent)
{
    IController* controller = getController();
    IModel* model = controller ? controller->getModel() : nullptr;
    // Without a controller or a model the collection stays null, which the dialog treats as an
    // empty list.
    m_drawings = model ? getLevelDimensionDrawings(*model) : nullptr;
    m_viewKind = viewKind;
    init(hideButtons, false);
}

// The embedded flag drives two things at once: it hides OK and Cancel and switches the table to
// extended selection, so a host reads the choice through getSelectedDrawings.
CSelectDimensionDrawingDialog::CSelectDimensionDrawingDialog(QWidget* parent,
                                                             CDimensionDrawingMixinCollection* drawings,
                                                             ViewKindFilter viewKind, bool embedded)
    : QDialog(parent), m_drawings(drawings), m_viewKind(viewKind)
{
    init(embedded, embedded);
}

void CSelectDimensionDrawingDialog::init(bool hideButtons, bool multiple)
{
    setWindowTitle(tr("Select Dimensioning Drawing"));
    // The table does not exist yet at this point, and resizeEvent uses its pointer. This works
    // because Qt holds back the resize event of a hidden widget until it is about to be shown.
    resize(304, 310);
    auto* grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);
    auto* top = new QHBoxLayout();
    top->setObjectName("horizontalLayout_6");
    top->setSpacing(6);
    tableWidgetDrawings = new QTableWidget(this);
    tableWidgetDrawings->setObjectName("tableWidgetDrawings");
    tableWidgetDrawings->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableWidgetDrawings->setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection
                                                   : QAbstractItemView::SingleSelection);
    tableWidgetDrawings->setColumnCount(1);
    tableWidgetDrawings->verticalHeader()->hide();
    // This width is only a starting value; resizeEvent sets the column width again whenever the
    // dialog changes size.
    setTableHeader(tableWidgetDrawings, 0, tableWidgetDrawings->width(), tr("Name"));
    top->addWidget(tableWidgetDrawings);
    auto* side = new QVBoxLayout();
    side->setObjectName("verticalLayout_3");
    side->setSpacing(6);
    labelPreview = new QLabel(this);
    labelPreview->setObjectName("labelPreview");
    labelPreview->setFixedSize(100, 100);
    labelPreview->setFrameShape(QFrame::Box);
    side->addWidget(labelPreview);
    pushButtonDelete = new QPushButton(tr("Delete"), this);
    pushButtonDelete->setObjectName("pushButtonDelete");
    pushButtonDelete->setEnabled(false);
    // Push buttons in a QDialog are auto-default, so without this the Enter key could trigger
    // Delete.
    pushButtonDelete->setAutoDefault(false);
    side->addWidget(pushButtonDelete);
    side->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    top->addLayout(side);
    grid->addLayout(top, 0, 0);
    auto* bottom = new QHBoxLayout();
    bottom->setObjectName("horizontalLayout_7");
    bottom->setSpacing(6);
    bottom->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pushButtonOk = new QPushButton(tr("OK"), this);
    pushButtonOk->setObjectName("pushButtonOk");
    pushButtonOk->setEnabled(false);
    pushButtonCancel = new QPushButton(tr("Cancel"), this);
    pushButtonCancel->setObjectName("pushButtonCancel");
    bottom->addWidget(pushButtonOk);
    bottom->addWidget(pushButtonCancel);
    grid->addLayout(bottom, 1, 0);
    // The buttons are hidden, not left out, because onSelectionChanged enables and disables them
    // in either mode.
    if (hideButtons)
    {
        pushButtonOk->hide();
        pushButtonCancel->hide();
    }
    // Filled before the signals are connected, so building the list does not run
    // onSelectionChanged.
    fillList(m_drawings, m_viewKind);
    connect(tableWidgetDrawings, &QTableWidget::itemSelectionChanged, this,
            &CSelectDimensionDrawingDialog::onSelectionChanged);
    connect(pushButtonOk, &QPushButton::clicked, this, &CSelectDimensionDrawingDialog::onOk);
    connect(pushButtonCancel, &QPushButton::clicked, this, &CSelectDimensionDrawingDialog::onCancel);
    connect(pushButtonDelete, &QPushButton::clicked, this, &CSelectDimensionDrawingDialog::onDelete);
}

// Replaces both the collection and the filter, then rebuilds all rows. The pointer is kept and
// used later by the preview and by deletion, so the collection has to outlive its use here.
void CSelectDimensionDrawingDialog::fillList(CDimensionDrawingMixinCollection* drawings, ViewKindFilter viewKind)
{
    m_drawings = drawings;
    m_viewKind = viewKind;
    const int count = drawings ? drawings->getCount() : 0;
    tableWidgetDrawings->clearContents();
    tableWidgetDrawings->setRowCount(0);
    m_rowKeys.clear();
    for (int i = 0; i < count; ++i)
    {
        int key = -1;
        CDimensionDrawing* drawing = drawings->getAt(i, &key);
        // Skipped drawings get no row, so a row number is not a collection index. With three
        // drawings of which the second is filtered out, rows 0 and 1 stand for indices 0 and 2.
        if (!drawing || !viewtypes::passes(viewKind, drawing->viewType()))
            continue;
        const int row = tableWidgetDrawings->rowCount();
        tableWidgetDrawings->setRowCount(row + 1);
        setTableText(tableWidgetDrawings, row, 0, drawing->getName(), key);
        // One key is pushed for each row added; getSelectedKey and getSelectedDrawings depend on
        // the vector and the rows having the same order and length.
        m_rowKeys.push_back(key);
    }
}

// Returns -1 when nothing is selected. With several rows selected it answers with the top row of
// the first range only; getSelectedDrawings gives them all.
int CSelectDimensionDrawingDialog::getSelectedKey() const
{
    const QList<QTableWidgetSelectionRange> ranges = tableWidgetDrawings->selectedRanges();
    if (ranges.isEmpty())
        return -1;
    const int row = ranges.front().topRow();
    return row >= 0 && row < int(m_rowKeys.size()) ? m_rowKeys[size_t(row)] : -1;
}

std::vector<int> CSelectDimensionDrawingDialog::getSelectedDrawings() const
{
    std::vector<int> keys;
    // The table has one column, so each selected row contributes one item and its key appears
    // once.
    for (QTableWidgetItem* item : tableWidgetDrawings->selectedItems())
    {
        const int row = item->row();
        if (row >= 0 && row < int(m_rowKeys.size()))
            keys.push_back(m_rowKeys[size_t(row)]);
    }
    return keys;
}

void CSelectDimensionDrawingDialog::onSelectionChanged()
{
    const bool selected = !tableWidgetDrawings->selectedItems().isEmpty();
    pushButtonOk->setEnabled(selected);
    pushButtonDelete->setEnabled(selected);
    // The key is looked up in the collection on each change instead of keeping a drawing pointer,
    // so a missing drawing simply leads to an empty preview.
    const int key = getSelectedKey();
    CDimensionDrawing* drawing = key >= 0 && m_drawings ? m_drawings->getById(key) : nullptr;
    // Drawn afresh from the design as it stands: a stored preview may be older than the drawing, or
    // blank where it was saved before the scene could be drawn. Where no picture can be made now, the
    // stored one is shown.
    if (drawing)
        drawing->renderPreview(labelPreview->width(), labelPreview->height());
    const QPixmap* preview =
        drawing ? drawing->getPreview(labelPreview->width(), labelPreview->height()) : nullptr;
    // The picture is fitted into the label without distortion: 200 x 100 becomes 100 x 50.
    if (preview && !preview->isNull())
        labelPreview->setPixmap(preview->scaled(100, 100, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        labelPreview->clear();
}

void CSelectDimensionDrawingDialog::onOk()
{
    accept();
}

void CSelectDimensionDrawingDialog::onCancel()
{
    reject();
}

void CSelectDimensionDrawingDialog::onDelete()
{
    if (platform::warning(this, tr("Delete shop drawing"),
                          tr("Do you really want to delete selected shop drawings?"),
                          platform::Yes | platform::No) != platform::Yes)
        return;
    auto* commands = new CNestedCommands();
    // Each key is resolved again. A drawing that is not found, has no parent or whose parent
    // cannot be identified is skipped, and the others are still deleted.
    for (int key : getSelectedDrawings())
    {
        CDimensionDrawing* drawing = m_drawings ? m_drawings->getById(key) : nullptr;
        IEntity* owner = drawing ? drawing->getParent() : nullptr;
        ItemIdentifier ownerId;
        if (!owner || !owner->makeIdentifier(&ownerId))
            continue;
        commands->addCommand(new CDeleteDimDrawingCommand(ownerId, key));
    }
    // With nothing to delete the container is freed here and the controller is not called;
    // otherwise it is handed over and not touched again.
    if (commands->getCommands().empty())
        delete commands;
    else
    {
        std::list<std::string> messages;
        if (!getController()->executeCommand(commands, &messages))
            showErrorList(this, messages);
    }
    // Runs after success and failure alike, so the rows and keys match what the collection now
    // holds.
    fillList(m_drawings, m_viewKind);
}

void CSelectDimensionDrawingDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The single column follows the table, less 20 pixels: a 200 pixel table gets a 180 pixel
    // column.
    tableWidgetDrawings->setColumnWidth(0, tableWidgetDrawings->width() - 20);
}
