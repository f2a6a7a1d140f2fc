// Materials and textures of the model by database id, found in the model's collections themselves so
// that an entry added after the library was loaded is found too.
#pragma once

class IMaterial;
class IModel;
class ITexture;

namespace cutting
{
IMaterial* findMaterial(IModel& model, int databaseId);
ITexture* findTexture(IModel& model, int databaseId);
} // namespace cutting
