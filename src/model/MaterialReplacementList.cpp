#include "MaterialReplacementList.h"

#include "appcore/IDatabase.h"
#include "dataaccess/CConnectionScope.h"
#include "dataaccess/CDatabaseServiceManager.h"
#include "dataaccess/CMaterialService.h"
#include "dataaccess/IBoard.h"
#include "dataaccess/IMaterial.h"
#include "dataaccess/ITexture.h"
#include "model/MaterialPreview.h"

int MaterialReplacement::nextSerial()
{
    static int serial = 0;
    return ++serial;
}

void MaterialReplacementList::applyToBoards(const MaterialReplacementList& source)
{
    if (&source == this)
        return;
    clear();
    insert(source.begin(), source.end());
    for (const auto& [key, boards] : *this)
    {
        if (!key.newMaterial)
            continue;
        const double factor = key.texture ? key.texture->getFactor1() : 1.0;
        const float scale = static_cast<float>(factor > 0.0 ? factor : 1.0);
        for (IBoard* board : boards)
        {
            materialpreview::show(*board, key.newMaterial->getName(), key.texture, scale,
                                  materialpreview::textureRotation(board->thicknessAxis(), board->grain()));
        }
    }
}

void MaterialReplacementList::refreshBoards()
{
    for (const auto& [key, boards] : *this)
    {
        for (IBoard* board : boards)
            materialpreview::reset(*board);
    }
}

bool MaterialReplacementList::insertNewMaterials(IDatabase* database, std::map<IBoard*, int>& oldMaterialIds)
{
    if (empty())
        return true;
    CMaterialService* service = CDatabaseServiceManager::MaterialService();
    CConnectionScope scope(database);
    database = scope.database();
    if (!database || !service)
        return false;
    std::vector<std::pair<IMaterial*, int>> previousIds;
    bool ok = database->transaction();
    for (auto entry = begin(); ok && entry != end(); ++entry)
    {
        IMaterial* material = entry->first.newMaterial.get();
        // Groups given the same new material share it: it is stored once.
        const bool stored = std::any_of(previousIds.begin(), previousIds.end(),
                                        [material](const auto& done) { return done.first == material; });
        if (!material || stored)
            continue;
        previousIds.emplace_back(material, material->getDatabaseId());
        ok = service->insert(database, *material);
    }
    ok = ok && database->commit();
    if (!ok)
    {
        database->rollback();
        for (const auto& [material, id] : previousIds)
            material->setDatabaseId(id);
        return false;
    }
    for (const auto& [key, boards] : *this)
    {
        for (IBoard* board : boards)
            oldMaterialIds.emplace(board, board->getMaterialId());
    }
    pointBoardsAtNewMaterials();
    return true;
}

void MaterialReplacementList::pointBoardsAtNewMaterials()
{
    for (const auto& [key, boards] : *this)
    {
        if (!key.newMaterial)
            continue;
        for (IBoard* board : boards)
            board->setMaterialId(key.newMaterial->getDatabaseId());
    }
}
