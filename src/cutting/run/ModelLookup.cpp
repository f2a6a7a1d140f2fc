/*
 * Finds a model entry by database id with a linear scan of the live collection.
 */
#include "cutting/run/ModelLookup.h"

#include "model/IModel.h"

namespace cutting
{
namespace
{
template <typename T> T* findIn(const EntityCollection<T>& collection, int databaseId)
{
    // Entries with a null pointer are skipped; the first match wins, and no match gives null.
    for (const auto& entry : collection.items())
        if (entry.second && entry.second->getDatabaseId() == databaseId)
            return entry.second;
    return nullptr;
}
} // namespace

IMaterial* findMaterial(IModel& model, int databaseId)
{
    return findIn(model.getMaterials(), databaseId);
}

ITexture* findTexture(IModel& model, int databaseId)
{
    return findIn(model.getTextures(), databaseId);
}
} // namespace cutting
