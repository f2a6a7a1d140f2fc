// Collecting the hidden boards of the open project, the table of them, and the update command that
// one check box runs.
#include "mainwindow/ShowBoardsDialog.h"

#include "commands/CUpdateBoardCommand.h"
#include "commands/CUpdateBoardInObjectCmd.h"
#include "commands/IController.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CHardware.h"
#include "model/CProject.h"
#include "model/ElementChangeSource.h"
#include "model/IModel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{
enum Column
{
    NameColumn = 0,
    HiddenColumn = 1
};

QString translated(const char* text)
{
    return QCoreApplication::translate("ShowBoardsDialogClass", text);
}
} // namespace

ShowBoardsDialog::ShowBoardsDialog(QWidget* parent) : QDialog(parent)
{
    setupUi();
    collectHiddenBoards();
    fillTable();
    // Connected after filling, so that filling the table runs no command.
    connect(m_tblHiddenBoards, &QTableWidget::cellChanged, this, &ShowBoardsDialog::OnCellChanged);
}

void ShowBoardsDialog::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ShowBoardsDialogClass"));
    setWindowTitle(translated("Show Hidden Boards"));
    setWindowModality(Qt::ApplicationModal);
    setModal(true);
    resize(300, 300);
    setMinimumSize(300, 300);
    setFocusPolicy(Qt::StrongFocus);

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    m_lblText = new QLabel(translated("These boards are hidden:"), this);
    m_lblText->setObjectName(QStringLiteral("lbl_text"));
    m_lblText->setMargin(5);
    layout->addWidget(m_lblText);

    m_tblHiddenBoards = new QTableWidget(0, 2, this);
    m_tblHiddenBoards->setObjectName(QStringLiteral("tbl_hiddenBoards"));
    m_tblHiddenBoards->setHorizontalHeaderLabels({translated("Name"), translated("Hidden")});
    m_tblHiddenBoards->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_tblHiddenBoards->setAutoScroll(true);
    m_tblHiddenBoards->setAlternatingRowColors(false);
    m_tblHiddenBoards->setShowGrid(false);
    m_tblHiddenBoards->setWordWrap(true);
    m_tblHiddenBoards->setCornerButtonEnabled(true);
    m_tblHiddenBoards->setSortingEnabled(false);
    QHeaderView* header = m_tblHiddenBoards->horizontalHeader();
    header->setVisible(true);
    header->setCascadingSectionResizes(true);
    header->setDefaultSectionSize(220);
    header->setHighlightSections(true);
    header->setMinimumSectionSize(40);
    header->setSortIndicatorShown(false);
    // In the dialog's 300 pixels the names take the room the check column leaves, without a scroll bar.
    header->setStretchLastSection(false);
    header->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(HiddenColumn, QHeaderView::ResizeToContents);
    m_tblHiddenBoards->verticalHeader()->setVisible(false);
    layout->addWidget(m_tblHiddenBoards);

    auto* buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("hboxLayout"));
    buttons->setSpacing(6);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addItem(new QSpacerItem(131, 31, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnOk = new QPushButton(translated("OK"), this);
    m_btnOk->setObjectName(QStringLiteral("btn_ok"));
    buttons->addWidget(m_btnOk);
    m_btnCancel = new QPushButton(translated("Cancel"), this);
    m_btnCancel->setObjectName(QStringLiteral("btn_cancel"));
    buttons->addWidget(m_btnCancel);
    layout->addLayout(buttons);

    connect(m_btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

template <class TContainer>
void ShowBoardsDialog::collectBoardsOf(const TContainer& container, const std::string& prefix)
{
    const CBoardMixinCollection& boards = container;
    for (int i = 0; i < boards.getCount(); ++i)
    {
        CBoard* board = boards.getAt(i, nullptr);
        if (!board || !board->isHiddenInScene())
            continue;
        ItemIdentifier identifier;
        board->makeIdentifier(&identifier);
        m_hiddenBoards.push_back(identifier);
        m_boardPaths.push_back(prefix + board->getName());
    }
}

void ShowBoardsDialog::collectHardwareBoardsOf(const CHardwareMixinCollection& hardware,
                                               const std::string& prefix)
{
    // Entries of another class than CHardware come back as null and are passed over.
    for (int i = 0; i < hardware.getCount(); ++i)
    {
        if (const CHardware* item = hardware.getAt(i, nullptr))
            collectBoardsOf(*item, prefix + item->getName() + "/");
    }
}

void ShowBoardsDialog::collectHiddenBoards()
{
    IModel* model = getController() ? getController()->getModel() : nullptr;
    const CProject* project = model ? model->getProject() : nullptr;
    if (!project)
        return;
    for (int a = 0; a < project->CAssemblyMixinCollection::getCount(); ++a)
    {
        const CAssembly* assembly = project->CAssemblyMixinCollection::getAt(a, nullptr);
        if (!assembly)
            continue;
        const std::string prefix = assembly->getName() + "/";
        collectBoardsOf(*assembly, prefix);
        collectHardwareBoardsOf(*assembly, prefix);
        for (int d = 0; d < assembly->CDoorMixinCollection::getCount(); ++d)
        {
            if (const CDoor* door = assembly->CDoorMixinCollection::getAt(d, nullptr))
            {
                collectBoardsOf(*door, prefix + door->getName() + "/");
                collectHardwareBoardsOf(*door, prefix + door->getName() + "/");
            }
        }
        for (int d = 0; d < assembly->CDrawerMixinCollection::getCount(); ++d)
        {
            if (const CDrawer* drawer = assembly->CDrawerMixinCollection::getAt(d, nullptr))
            {
                collectBoardsOf(*drawer, prefix + drawer->getName() + "/");
                collectHardwareBoardsOf(*drawer, prefix + drawer->getName() + "/");
            }
        }
    }
}

void ShowBoardsDialog::fillTable()
{
    m_tblHiddenBoards->setRowCount(static_cast<int>(m_boardPaths.size()));
    for (int row = 0; row < static_cast<int>(m_boardPaths.size()); ++row)
    {
        // Board names are the user's text: items show them as plain text.
        auto* name = new QTableWidgetItem(QString::fromStdString(m_boardPaths[static_cast<size_t>(row)]));
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        m_tblHiddenBoards->setItem(row, NameColumn, name);

        auto* hidden = new QTableWidgetItem();
        hidden->setFlags((hidden->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
        hidden->setCheckState(Qt::Checked);
        m_tblHiddenBoards->setItem(row, HiddenColumn, hidden);
    }
}

void ShowBoardsDialog::OnCellChanged(int row, int column)
{
    if (column != HiddenColumn || row < 0 || row >= static_cast<int>(m_hiddenBoards.size()))
        return;
    IController* controller = getController();
    const ItemIdentifier& identifier = m_hiddenBoards[static_cast<size_t>(row)];
    auto* board = dynamic_cast<CBoard*>(controller->getModel()->getEntityFromId(&identifier));
    if (!board)
        return;

    // Either command starts from the board's current values; inverting the hidden flag toggles the
    // board whichever way the check box went.
    ICommand* command = nullptr;
    if (board->getItemKind() == ItemKind::BoardInAssembly)
    {
        ItemIdentifier own;
        board->makeIdentifier(&own);
        auto* update = new CUpdateBoardCommand(*board, own.path.at(0), own.path.at(1));
        update->setItemKind(ItemKind::BoardInAssembly);
        update->values().hidden = !update->values().hidden;
        command = update;
    }
    else
    {
        auto* update = new CUpdateBoardInObjectCmd(*board);
        update->createProvider(board->getItemKind());
        update->values().hidden = !update->values().hidden;
        command = update;
    }
    controller->executeCommand(command, nullptr);
}
