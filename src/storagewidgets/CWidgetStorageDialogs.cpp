// Widget implementation of the storage dialogs.
#include "storagewidgets/CWidgetStorageDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

CWidgetStorageDialogs::CWidgetStorageDialogs() = default;
// Defined here because the header only declares QProgressDialog, while the unique_ptr needs the
// complete type to delete it.
CWidgetStorageDialogs::~CWidgetStorageDialogs() = default;

storage::ListChoice CWidgetStorageDialogs::chooseFromList(const storage::ListChoiceRequest& request)
{
    QMessageBox box;
    box.setWindowTitle(request.title);
    box.setText(request.text);
    box.setInformativeText(request.informativeText);
    box.setIcon(request.questionIcon ? QMessageBox::Question : QMessageBox::NoIcon);
    // Kept in a variable because the list further down gets the same font, with or without a
    // requested size.
    QFont font = box.font();
    if (request.fontPixelSize > 0)
    {
        font.setPixelSize(request.fontPixelSize);
        box.setFont(font);
    }
    QPushButton* accept = box.addButton(request.acceptButton, QMessageBox::AcceptRole);
    QPushButton* reject = box.addButton(request.rejectButton, QMessageBox::RejectRole);
    box.setDefaultButton(accept);
    // Escape and the window's close button now count as the reject button, so leaving the box that
    // way is never an acceptance.
    box.setEscapeButton(reject);

    // Hint and list go below the text, in the column of the text.
    auto* panel = new QWidget(&box);
    panel->setObjectName(QStringLiteral("backupListPanel"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!request.hint.isEmpty())
    {
        auto* hint = new QLabel(request.hint, panel);
        QFont hintFont = hint->font();
        hintFont.setPointSize(8);
        hint->setFont(hintFont);
        hint->setStyleSheet(QStringLiteral("color: #ff0000;"));
        layout->addWidget(hint);
    }
    auto* list = new QListWidget(panel);
    list->setObjectName(QStringLiteral("backupList"));
    list->setFont(font);
    list->addItems(request.items);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (request.listHeight > 0)
        list->setFixedHeight(request.listHeight);
    if (list->count() > 0)
        list->setCurrentRow(0);
    // Wide enough for the longest entry, within reason.
    list->setMinimumWidth(qMin(list->sizeHintForColumn(0) + 2 * list->frameWidth() + 8, 900));
    // Goes through the real button, so that clickedButton() reports accept after a double click
    // just as after a press.
    QObject::connect(list, &QListWidget::itemDoubleClicked, accept, &QAbstractButton::click);
    layout->addWidget(list);
    // The box lays its buttons out in its last grid row: the panel takes that row, the buttons go below.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    auto* buttons = box.findChild<QDialogButtonBox*>();
    // Stays -1 when the box has no grid or no button box in it; the panel is then simply added to
    // whatever layout there is.
    const int index = grid && buttons ? grid->indexOf(buttons) : -1;
    if (index >= 0)
    {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        // The position must be read before the buttons are taken out. With the buttons in row 2 of
        // a grid of three columns, the panel gets row 2, columns 1 and 2, and the buttons get the
        // whole of row 3.
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        grid->removeWidget(buttons);
        grid->addWidget(panel, row, 1, 1, grid->columnCount() - 1);
        grid->addWidget(buttons, row + 1, 0, 1, grid->columnCount());
    }
    else
        box.layout()->addWidget(panel);

    box.exec();
    storage::ListChoice choice;
    choice.accepted = box.clickedButton() == accept;
    // Filled in after a rejection too, usually with 0 or the row last selected, so callers must
    // look at accepted first.
    choice.row = list->currentRow();
    return choice;
}

void CWidgetStorageDialogs::setBusy(bool busy)
{
    if (busy)
    {
        // Calls nest: after two with true, the first false leaves the wait cursor and the second
        // removes it. A false at depth 0 does nothing, so it cannot pop an override cursor set
        // elsewhere.
        if (m_busyDepth++ == 0)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    else if (m_busyDepth > 0 && --m_busyDepth == 0)
        QApplication::restoreOverrideCursor();
}

void CWidgetStorageDialogs::beginProgress(const QString& title, const QString& label, int maximum)
{
    // The null button text leaves out the cancel button, as a conversion offers no way to stop it
    // here. A display still open from an earlier call is replaced.
    m_progress = std::make_unique<QProgressDialog>(label, QString(), 0, maximum);
    m_progress->setWindowTitle(title);
    m_progress->setWindowModality(Qt::ApplicationModal);
    // Without this Qt would hold the dialog back for a few seconds and short conversions would
    // show nothing.
    m_progress->setMinimumDuration(0);
    m_progress->setValue(0);
}

void CWidgetStorageDialogs::setProgress(int value)
{
    // Values reported before beginProgress or after endProgress are ignored.
    if (!m_progress)
        return;
    m_progress->setValue(value);
    // Lets the display repaint while the caller keeps the event loop waiting.
    QApplication::processEvents();
}

void CWidgetStorageDialogs::endProgress()
{
    m_progress.reset();
}

namespace storage
{
void installWidgetStorageDialogs()
{
    // Static because the seam stores only the pointer; a second call installs the same object
    // again.
    static CWidgetStorageDialogs dialogs;
    setStorageDialogs(&dialogs);
}
} // namespace storage
