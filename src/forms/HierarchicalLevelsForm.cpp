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
struct Row
{
    const char* caption;
    EditingLevel level;
    // The level of the parent row; the project row has none.
    EditingLevel parentLevel;
};

// Depth-first order of the tree.
const Row kRows[] = {
    {"Project Level", EditingLevel::Project, EditingLevel::Project},
    {"Assembly Level", EditingLevel::Assembly, EditingLevel::Project},
    {"Board Details Level", EditingLevel::BoardInAssembly, EditingLevel::Assembly},
    {"Door Level", EditingLevel::Door, EditingLevel::Assembly},
    {"Door Board Details Level", EditingLevel::BoardInDoor, EditingLevel::Door},
    {"Door Hardware Details Level", EditingLevel::HardwareInDoor, EditingLevel::Door},
    {"Door Hardware Item Details Level", EditingLevel::BoardInHardwareInDoor, EditingLevel::HardwareInDoor},
    {"Drawer Level", EditingLevel::Drawer, EditingLevel::Assembly},
    {"Drawer Board Details Level", EditingLevel::BoardInDrawer, EditingLevel::Drawer},
    {"Drawer Hardware Details Level", EditingLevel::HardwareInDrawer, EditingLevel::Drawer},
    {"Drawer Hardware Item Details Level", EditingLevel::BoardInHardwareInDrawer,
     EditingLevel::HardwareInDrawer},
    {"Hardware Level", EditingLevel::HardwareInAssembly, EditingLevel::Assembly},
    {"Hardware Item Details Level", EditingLevel::BoardInHardware, EditingLevel::HardwareInAssembly},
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
        QTreeWidgetItem* item = row.level == EditingLevel::Project
                                    ? new QTreeWidgetItem(m_tree)
                                    : new QTreeWidgetItem(m_levelToItem.at(row.parentLevel));
        item->setText(0, QString::fromLatin1(row.caption));
        item->setIcon(0, blankIcon());
        m_itemToLevel[item] = row.level;
        m_levelToItem[row.level] = item;
    }
    QTreeWidgetItem* project = m_levelToItem.at(EditingLevel::Project);
    m_tree->setCurrentItem(project);
    project->setExpanded(true);
    project->setIcon(0, arrowIcon());
    m_levelToItem.at(EditingLevel::Assembly)->setExpanded(true);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &HierarchicalLevelsForm::onCurrentItemChanged);
    Update(eElementChangeSource::ecsGeneralRefresh, nullptr);
}

QTreeWidgetItem* HierarchicalLevelsForm::itemForLevel(EditingLevel level) const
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
    case eElementChangeSource::ecsCurrentLevel:
    {
        m_nLevel = model ? model->getLevel() : EditingLevel::Project;
        if (QTreeWidgetItem* row = itemForLevel(m_nLevel))
        {
            row->setDisabled(false);
            m_tree->setCurrentItem(row);
        }
        if (m_nLevel == EditingLevel::BoardInAssembly || m_nLevel == EditingLevel::BoardInDoor ||
            m_nLevel == EditingLevel::BoardInDrawer || m_nLevel == EditingLevel::BoardInHardware)
        {
            CBoard* board = model->getCurrentBoard();
            if (board && board->isHiddenInScene())
                platform::information(this, QStringLiteral("Hidden board"),
                                      QStringLiteral("The board you are trying to view is currently hidden"));
        }
        break;
    }
    case eElementChangeSource::ecsEditSurfaceMode:
        setEnabled(!(project && project->isEditSurfaceMode()));
        break;
    case eElementChangeSource::ecsInsertMaterialsMode:
    case eElementChangeSource::ecsMaterialsChanged:
        setEnabled(!(project && project->isInsertMaterialsMode()));
        return;
    case eElementChangeSource::ecsDimInsertMode:
        if (model)
            if (std::optional<bool> enabled =
                    panelsupport::dimensionInsertEnabling(*model, getLevelDimensionDrawings(*model), details))
                setEnabled(*enabled);
        return;
    case eElementChangeSource::ecsDimDrawing:
    case eElementChangeSource::ecsDimLine:
        return;
    default:
        setEnabled(project != nullptr);
        break;
    }
    updateRowStates(model);
}

void HierarchicalLevelsForm::setRow(EditingLevel level, bool enabled, bool expand)
{
    QTreeWidgetItem* row = itemForLevel(level);
    if (!row)
        return;
    row->setDisabled(!enabled);
    if (expand)
        row->setExpanded(enabled);
}

bool HierarchicalLevelsForm::isRowEnabled(EditingLevel level) const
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
        setRow(EditingLevel::Assembly, false, true);
        return;
    }
    setRow(EditingLevel::Assembly, true, true);
    const bool board = assembly->CBoardMixinCollection::getCurrent(nullptr) != nullptr;
    const bool door = assembly->CDoorMixinCollection::getCurrent(nullptr) != nullptr;
    const bool drawer = assembly->CDrawerMixinCollection::getCurrent(nullptr) != nullptr;
    const bool hardware = assembly->CHardwareMixinCollection::getCurrent(nullptr) != nullptr;
    const ItemKind k = model->getCurrentIdentifier().itemKind;
    const EditingLevel L = m_nLevel;

    setRow(EditingLevel::Door,
           door && (k == ItemKind::DoorInAssembly || k == ItemKind::BoardInDoor ||
                    k == ItemKind::HardwareInDoor || k == ItemKind::BoardInHardwareInDoor ||
                    L == EditingLevel::BoardInDoor || L == EditingLevel::HardwareInDoor),
           true);
    const bool doorLevel = isRowEnabled(EditingLevel::Door);
    setRow(EditingLevel::BoardInDoor, doorLevel && k == ItemKind::BoardInDoor, false);
    setRow(EditingLevel::HardwareInDoor,
           doorLevel && (k == ItemKind::HardwareInDoor || k == ItemKind::BoardInHardwareInDoor), true);
    setRow(EditingLevel::BoardInHardwareInDoor,
           isRowEnabled(EditingLevel::HardwareInDoor) && doorLevel && k == ItemKind::BoardInHardwareInDoor,
           false);

    setRow(EditingLevel::Drawer,
           drawer && (k == ItemKind::DrawerInAssembly || k == ItemKind::BoardInDrawer ||
                      k == ItemKind::HardwareInDrawer || k == ItemKind::BoardInHardwareInDrawer ||
                      L == EditingLevel::BoardInDrawer || L == EditingLevel::HardwareInDrawer),
           true);
    const bool drawerLevel = isRowEnabled(EditingLevel::Drawer);
    setRow(EditingLevel::BoardInDrawer, drawerLevel && k == ItemKind::BoardInDrawer, false);
    setRow(EditingLevel::HardwareInDrawer,
           (drawerLevel && k == ItemKind::HardwareInDrawer) || k == ItemKind::BoardInHardwareInDrawer, true);
    setRow(EditingLevel::BoardInHardwareInDrawer,
           isRowEnabled(EditingLevel::HardwareInDrawer) && drawerLevel &&
               k == ItemKind::BoardInHardwareInDrawer,
           false);

    setRow(EditingLevel::HardwareInAssembly,
           hardware && (k == ItemKind::HardwareInAssembly || k == ItemKind::BoardInHardware ||
                        L == EditingLevel::BoardInHardware),
           true);
    setRow(EditingLevel::BoardInHardware,
           isRowEnabled(EditingLevel::HardwareInAssembly) && k == ItemKind::BoardInHardware, false);

    setRow(EditingLevel::BoardInAssembly, board && k == ItemKind::BoardInAssembly, false);
}
