#include "model/RefusedValues.h"

#include "codes/EntityTypes.h"
#include "dataaccess/IAssembly.h"
#include "dataaccess/IBoard.h"
#include "dataaccess/IDoor.h"
#include "dataaccess/IDrawer.h"
#include "dataaccess/IHardware.h"
#include "dataaccess/IHole.h"
#include "dataaccess/IMaterial.h"
#include "dataaccess/IProject.h"
#include "dataaccess/ITexture.h"
#include "dataaccess/IWall.h"
#include "model/CModel.h"
#include "model/CProject.h"
#include "model/IItemDelegate.h"

#include <QString>

#include <map>
#include <utility>

namespace
{
struct TableKind
{
    const char* table;
    EntityType type;
    const char* word;
    bool owner; // named by itself; the records visited after it belong to it
};

const TableKind kKinds[] = {
    {"project", EntityType::Project, "Project", true},
    {"assembly", EntityType::Assembly, "Assembly", true},
    {"door", EntityType::Door, "Door", true},
    {"drawer", EntityType::Drawer, "Drawer", true},
    {"hardware", EntityType::Hardware, "Hardware", true},
    {"board", EntityType::Board, "Board", true},
    {"wall", EntityType::Wall, "Wall", true},
    {"hole", EntityType::Hole, "Hole", false},
    {"edge", EntityType::Edge, "Edge", false},
    {"control_point", EntityType::ControlPoint, "Outline point", false},
    {"nonslanted_control_point", EntityType::NonslantedControlPoint, "Outline point", false},
    {"surface", EntityType::Surface, "Surface", false},
    {"surfacing", EntityType::Surfacing, "Surfacing", false},
    {"edging", EntityType::Edging, "Edging", false},
    {"contouring", EntityType::Contouring, "Contouring", false},
    {"joinery", EntityType::Joinery, "Joinery", false},
    {"slanting_data", EntityType::SlantingData, "Slanting", false},
    {"dimension_drawing", EntityType::DimensionDrawing, "Dimension drawing", false},
    {"dimension_line", EntityType::DimensionLine, "Dimension line", false},
    {"material", EntityType::Material, "Material", true},
    {"texture", EntityType::Texture, "Texture", true},
};

const TableKind* kindOfTable(const std::string& table)
{
    for (const TableKind& kind : kKinds)
        if (table == kind.table)
            return &kind;
    return nullptr;
}

const TableKind* kindOfType(EntityType type)
{
    for (const TableKind& kind : kKinds)
        if (kind.type == type)
            return &kind;
    return nullptr;
}

std::string nameOf(IEntity* entity)
{
    if (auto* board = dynamic_cast<IBoard*>(entity))
        return board->getName();
    if (auto* assembly = dynamic_cast<IAssembly*>(entity))
        return assembly->getName();
    if (auto* door = dynamic_cast<IDoor*>(entity))
        return door->getName();
    if (auto* drawer = dynamic_cast<IDrawer*>(entity))
        return drawer->getName();
    if (auto* hardware = dynamic_cast<IHardware*>(entity))
        return hardware->getName();
    if (auto* wall = dynamic_cast<IWall*>(entity))
        return wall->getName();
    if (auto* project = dynamic_cast<IProject*>(entity))
        return project->getName();
    return std::string();
}

using Key = std::pair<int, int>; // entity type, database id

// Every entity of the tree under a description; records without a name of their own are described
// by the named entity they follow in the walk (the board whose hole it is).
class Describer : public IItemDelegate
{
  public:
    explicit Describer(std::map<Key, std::string>& names) : m_names(names) {}
    bool visit(IEntity* entity) override
    {
        const TableKind* kind = entity ? kindOfType(entity->getEntityType()) : nullptr;
        if (!kind)
            return true;
        std::string description = kind->word;
        if (kind->owner)
        {
            description += " \"" + nameOf(entity) + "\"";
            m_owner = description;
        }
        else if (!m_owner.empty())
            description += " of " + m_owner;
        m_names.emplace(Key(int(kind->type), entity->getDatabaseId()), description);
        return true;
    }

  private:
    std::map<Key, std::string>& m_names;
    std::string m_owner;
};

template <class I> void addLibrary(std::map<Key, std::string>& names, EntityCollection<I>& library, EntityType type)
{
    const TableKind* kind = kindOfType(type);
    for (const auto& entry : library.items())
        if (entry.second)
            names.emplace(Key(int(type), entry.second->getDatabaseId()),
                          std::string(kind->word) + " \"" + entry.second->getName() + "\"");
}

// "board_height" reads "height", "hole_position_0" reads "position 0".
std::string readableColumn(const std::string& table, const std::string& column)
{
    std::string readable = column.rfind(table + "_", 0) == 0 ? column.substr(table.size() + 1) : column;
    for (char& c : readable)
        if (c == '_')
            c = ' ';
    return readable;
}
} // namespace

std::string describeRefusedValues(const std::vector<valuecheck::Refusal>& refusals, CModel& model)
{
    if (refusals.empty())
        return std::string();
    std::map<Key, std::string> names;
    Describer describer(names);
    model.traverseProject(&describer);
    addLibrary(names, model.getMaterials(), EntityType::Material);
    addLibrary(names, model.getTextures(), EntityType::Texture);

    QString text = QStringLiteral("These sizes or positions cannot be placed: they are not finite numbers or lie "
                                  "beyond %1.")
                       .arg(valuecheck::kLargestValue, 0, 'f', 0);
    for (const valuecheck::Refusal& refusal : refusals)
    {
        const TableKind* kind = kindOfTable(refusal.table);
        std::string owner;
        if (kind)
        {
            const auto found = names.find(Key(int(kind->type), refusal.id));
            owner = found != names.end() ? found->second : std::string(kind->word) + " " + std::to_string(refusal.id);
        }
        else
            owner = refusal.table + " " + std::to_string(refusal.id);
        text += QStringLiteral("\n%1: %2 (%3)")
                    .arg(QString::fromStdString(owner),
                         QString::fromStdString(readableColumn(refusal.table, refusal.column)),
                         QString::number(refusal.value, 'g', 6));
    }
    return text.toStdString();
}
