// What one project copy between two databases remembers: the names already taken in the target
// (standard items, the target customer's projects, materials), and which source material and texture
// ids were mapped to which target ids. Entities reach it from their prepareForImport.
#pragma once

#include "projectexchange/ImportNameSet.h"
#include "projectexchange/TableNameRegistry.h"

#include <map>
#include <memory>
#include <string>

class IDatabase;

class ImportNameMap
{
  public:
    // Reads the taken names from the target (opened for the reading when it is closed, and closed
    // again then). Neither database is owned.
    ImportNameMap(IDatabase* sourceDatabase, IDatabase* targetDatabase, int customerId);
    ~ImportNameMap();
    ImportNameMap(const ImportNameMap&) = delete;
    ImportNameMap& operator=(const ImportNameMap&) = delete;

    IDatabase* getSourceDatabase() const { return m_sourceDatabase; }
    IDatabase* getTargetDatabase() const { return m_targetDatabase; }
    int getCustomerId() const { return m_customerId; }

    // A standard item's name made unique among the target's standard items of its entity type.
    std::string makeUniqueName(const std::string& name, int entityType);
    std::string makeUniqueMaterialName(const std::string& name);
    std::string makeUniqueProjectName(const std::string& name);

    // Source id -> target id; -1 when the source id has no entry.
    int getMappedMaterialId(int sourceId) const;
    void setMappedMaterialId(int sourceId, int targetId);
    int getMappedTextureId(int sourceId) const;
    void setMappedTextureId(int sourceId, int targetId);

    // Set when a material or texture could not be carried into the target: the copy must not be kept.
    void setFailed(const std::string& reason);
    bool hasFailed() const { return !m_failure.empty(); }
    const std::string& getFailure() const { return m_failure; }

    const TableNameRegistry& getRegistry() const { return *m_registry; }

  private:
    void loadTargetNames();

    std::unique_ptr<TableNameRegistry> m_registry;
    std::unique_ptr<ImportNameSet> m_projectNames;
    std::unique_ptr<ImportNameSet> m_materialNames;
    std::map<int, int> m_materialIds;
    std::map<int, int> m_textureIds;
    IDatabase* m_sourceDatabase;
    IDatabase* m_targetDatabase;
    int m_customerId;
    std::string m_failure;
};
