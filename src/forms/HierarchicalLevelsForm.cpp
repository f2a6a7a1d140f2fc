// The editing-level selector.
#include "forms/HierarchicalLevelsForm.h"

#include "commands/CChangeCurrentLevelCommand.h"
#include "commands/CNestedCommands.h"
#include "commands/IController.h"
#include "forms/PanelSupport.h"
#include "model/CAssembly.h"
#include "model/CBoard.h"
#include "model/CDimensionDrawing.h"
#include "model/CDoor.h"
#include "model/CDrawer.h"
#include "model/CHardware.h"
#include "model/CProject.h"
#include "model/IModel.h"
#include "platform/UserMessages.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QTreeWidget>

namespace
{
// The editing levels by name.
enum Level
{
    ProjectLevel = 0,
    AssemblyLevel = 1,
    BoardDetailsLevel = 2,
    DoorLevel = 3,
    DrawerLevel = 4,
    HardwareLevel = 5,
    DoorBoardDetailsLevel = 6,
    DoorHardwareLevel = 7,
    DoorHardwareItemDetailsLevel = 8,
    DrawerBoardDetailsLevel = 9,
    DrawerHardwareLevel = 10,
    DrawerHardwareItemDetailsLevel = 11,
    HardwareItemDetailsLevel = 12
};

struct Row
{
    const char* caption;
    int level;
    int parentLevel;
};

// Depth-first order of the tree.
const Row kRows[] = {
    {"Project Level", ProjectLevel, -1},
    {"Assembly Level", AssemblyLevel, ProjectLevel},
    {"Board Details Level", BoardDetailsLevel, AssemblyLevel},
    {"Door Level", DoorLevel, AssemblyLevel},
    {"Door Board Details Level", DoorBoardDetailsLevel, DoorLevel},
    {"Door Hardware Details Level", DoorHardwareLevel, DoorLevel},
    {"Door Hardware Item Details Level", DoorHardwareItemDetailsLevel, DoorHardwareLevel},
    {"Drawer Level", DrawerLevel, AssemblyLevel},
    {"Drawer Board Details Level", DrawerBoardDetailsLevel, DrawerLevel},
    {"Drawer Hardware Details Level", DrawerHardwareLevel, DrawerLevel},
    {"Drawer Hardware Item Details Level", DrawerHardwareItemDetailsLevel, DrawerHardwareLevel},
    {"Hardware Level", HardwareLevel, AssemblyLevel},
    {"Hardware Item Details Level", HardwareItemDetailsLevel, HardwareLevel},
};

QIcon arrowIcon()
{
    return QIcon(QStringLiteral(":/TW_V21/Resources/green_arrow.png"));
}
QIcon blankIcon()
{
    return QIcon(QStringLiteral(":/TW_V21/Resources/blank.PNG"));
}
} // namespace

HierarchicalLevelsForm::HierarchicalLevelsForm(QWidget* parent) : CAbstractForm(parent)
{
    setObjectName(QStringLiteral("HierarchicalLevelsFormClass"));
    setWindowTitle(QStringLiteral("Form"));
    resize(385, 178);
    setMinimumWidth(385);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* layout = new QGridLayout(this);
    layout->setObjectName(QStringLiteral("gridLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("treeWidgetLevels"));
    m_tree->setColumnCount(1);
    m_tree->header()->hide();
    m_tree->setRootIsDecorated(true);
    m_tree->setAnimated(false);
    m_tree->setWordWrap(true);
    m_tree->setSortingEnabled(false);
    layout->addWidget(m_tree, 0, 0);

    for (const Row& row : kRows)
    {
        QTreeWidgetItem* item = row.parentLevel < 0 ? new QTreeWidgetItem(m_tree)
                                                    : new QTreeWidgetItem(m_levelToItem.at(row.parentLevel));
        item->setText(0, QString::fromLatin1(row.caption));
        item->setIcon(0, blankIcon());
        m_itemToLevel[item] = row.level;
        m_levelToItem[row.level] = item;
    }
    QTreeWidgetItem* project = m_levelToItem.at(ProjectLevel);
    m_tree->setCurrentItem(project);
    project->setExpanded(true);
    project->setIcon(0, arrowIcon());
    m_levelToItem.at(AssemblyLevel)->setExpanded(true);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &HierarchicalLevelsForm::onCurrentItemChanged);
    Update(ecsGeneralRefresh, nullptr);
}

QTreeWidgetItem* HierarchicalLevelsForm::itemForLevel(int level) const
{
    auto found = m_levelToItem.find(level);
    return found == m_levelToItem.end() ? nullptr : found->second;
}

void HierarchicalLevelsForm::onCurrentItemChanged(QTreeWidgetItem* p_pCurrent, QTreeWidgetItem* p_pPrevious)
{
    if (p_pCurrent)
        p_pCurrent->setIcon(0, arrowIcon());
    if (p_pPrevious)
        p_pPrevious->setIcon(0, blankIcon());
    m_pPicked = p_pCurrent;
    if (m_bUpdating)
        return;
    VerifyAndApply();
    // The level change's own announcement is dropped as this panel's echo, so the row states follow
    // the new level here.
    IModel* model = getController()->getModel();
    auto picked = m_itemToLevel.find(p_pCurrent);
    if (model && picked != m_itemToLevel.end() && model->getLevel() == picked->second &&
        m_nLevel != picked->second)
    {
        m_nLevel = picked->second;
        updateRowStates(model);
    }
}

ICommand* HierarchicalLevelsForm::createUpdateCommand()
{
    auto found = m_itemToLevel.find(m_pPicked);
    if (!m_pPicked || found == m_itemToLevel.end())
        return nullptr;
    return createChangeLevelCommand(found->second);
}

void HierarchicalLevelsForm::updateFromModel(IModel* model, eElementChangeSource source,
                                             ActionDetails* details)
{
    CProject* project = panelsupport::project(model);
    switch (source)
    {
    case ecsCurrentLevel:
    {
        m_nLevel = model ? model->getLevel() : 0;
        if (QTreeWidgetItem* row = itemForLevel(m_nLevel))
        {
            row->setDisabled(false);
            m_tree->setCurrentItem(row);
        }
        if (m_nLevel == BoardDetailsLevel || m_nLevel == DoorBoardDetailsLevel ||
            m_nLevel == DrawerBoardDetailsLevel || m_nLevel == HardwareItemDetailsLevel)
        {
            CBoard* board = model->getCurrentBoard();
            if (board && board->isHiddenInScene())
                platform::information(this, QStringLiteral("Hidden board"),
                                      QStringLiteral("The board you are trying to view is currently hidden"));
        }
        break;
    }
    case ecsEditSurfaceMode:
        setEnabled(!(project && project->isEditSurfaceMode()));
        break;
    case ecsInsertMaterialsMode:
    case ecsMaterialsChanged:
        setEnabled(!(project && project->isInsertMaterialsMode()));
        return;
    case ecsDimInsertMode:
        if (model)
            if (std::optional<bool> enabled =
                    panelsupport::dimensionInsertEnabling(*model, getLevelDimensionDrawings(*model), details))
                setEnabled(*enabled);
        return;
    case ecsDimDrawing:
    case ecsDimLine:
        return;
    default:
        setEnabled(project != nullptr);
        break;
    }
    updateRowStates(model);
}

void HierarchicalLevelsForm::setRow(int level, bool enabled, bool expand)
{
    QTreeWidgetItem* row = itemForLevel(level);
    if (!row)
        return;
    row->setDisabled(!enabled);
    if (expand)
        row->setExpanded(enabled);
}

bool HierarchicalLevelsForm::isRowEnabled(int level) const
{
    QTreeWidgetItem* row = itemForLevel(level);
    return row && !row->isDisabled();
}

void HierarchicalLevelsForm::updateRowStates(IModel* model)
{
    CProject* project = panelsupport::project(model);
    CAssembly* assembly = project ? project->CAssemblyMixinCollection::getCurrent(nullptr) : nullptr;
    if (!assembly)
    {
        setRow(AssemblyLevel, false, true);
        return;
    }
    setRow(AssemblyLevel, true, true);
    const bool board = assembly->CBoardMixinCollection::getCurrent(nullptr) != nullptr;
    const bool door = assembly->CDoorMixinCollection::getCurrent(nullptr) != nullptr;
    const bool drawer = assembly->CDrawerMixinCollection::getCurrent(nullptr) != nullptr;
    const bool hardware = assembly->CHardwareMixinCollection::getCurrent(nullptr) != nullptr;
    const int k = model->getCurrentIdentifier().itemKind;
    const int L = m_nLevel;

    setRow(DoorLevel,
           door && (k == ecsDoor || k == ecsBoardInDoor || k == ecsHardwareInDoor ||
                    k == ecsBoardInHardwareInDoor || L == DoorBoardDetailsLevel || L == DoorHardwareLevel),
           true);
    const bool doorLevel = isRowEnabled(DoorLevel);
    setRow(DoorBoardDetailsLevel, doorLevel && k == ecsBoardInDoor, false);
    setRow(DoorHardwareLevel, doorLevel && (k == ecsHardwareInDoor || k == ecsBoardInHardwareInDoor), true);
    setRow(DoorHardwareItemDetailsLevel,
           isRowEnabled(DoorHardwareLevel) && doorLevel && k == ecsBoardInHardwareInDoor, false);

    setRow(DrawerLevel,
           drawer &&
               (k == ecsDrawer || k == ecsBoardInDrawer || k == ecsHardwareInDrawer ||
                k == ecsBoardInHardwareInDrawer || L == DrawerBoardDetailsLevel || L == DrawerHardwareLevel),
           true);
    const bool drawerLevel = isRowEnabled(DrawerLevel);
    setRow(DrawerBoardDetailsLevel, drawerLevel && k == ecsBoardInDrawer, false);
    setRow(DrawerHardwareLevel, (drawerLevel && k == ecsHardwareInDrawer) || k == ecsBoardInHardwareInDrawer,
           true);
    setRow(DrawerHardwareItemDetailsLevel,
           isRowEnabled(DrawerHardwareLevel) && drawerLevel && k == ecsBoardInHardwareInDrawer, false);

    setRow(HardwareLevel,
           hardware &&
               (k == ecsHardwareInAssembly || k == ecsBoardInHardware || L == HardwareItemDetailsLevel),
           true);
    setRow(HardwareItemDetailsLevel, isRowEnabled(HardwareLevel) && k == ecsBoardInHardware, false);

    setRow(BoardDetailsLevel, board && k == ecsBoardInAssembly, false);
}
