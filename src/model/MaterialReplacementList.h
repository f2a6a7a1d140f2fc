// The plan of change-materials mode: per entry (a board group's new material, ordered by serial) the
// boards that will use it. The planned materials are shared by every copy of the plan (the project's
// and those inside commands) and freed with the last one.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

class IBoard;
class IDatabase;
class IMaterial;
class ITexture;

struct MaterialReplacement
{
    int serial = 0;
    std::string groupName;
    ITexture* texture = nullptr;
    std::shared_ptr<IMaterial> newMaterial;

    bool operator<(const MaterialReplacement& other) const { return serial < other.serial; }
    // The next serial of the process-wide counter (1, 2, ...).
    static int nextSerial();
};

class MaterialReplacementList : public std::map<MaterialReplacement, std::vector<IBoard*>>
{
  public:
    // Makes this list a copy of the source and shows every board of it with its planned material.
    void applyToBoards(const MaterialReplacementList& source);
    // Gives every board of this list its own look back.
    void refreshBoards();

    // Stores every planned material as a new record in one transaction and points its boards at
    // it. On failure nothing is stored, no board changes, the materials keep their ids and false is
    // returned. The boards' previous material ids are recorded in oldMaterialIds.
    bool insertNewMaterials(IDatabase* database, std::map<IBoard*, int>& oldMaterialIds);
    // Points the boards at the planned materials' stored ids again (no insert).
    void pointBoardsAtNewMaterials();
};
