// Materials of an imported project: an equal material of the target is reused, any other is copied
// into the target with its texture, once per copy.
#pragma once

class IMaterial;
class ImportNameMap;

// The target's id for a material of the source database; 0 stays 0, and a material the source does
// not hold becomes 0. -1 when the material (or its texture) could not be written into the target;
// the map then reports the failure.
int remapImportedMaterial(ImportNameMap& map, int sourceMaterialId);

// The id of a target material equal to the given one in the fifteen compared columns (everything but
// the texture and the cost date); -1 when there is none or the query failed.
int findEquivalentMaterial(ImportNameMap& map, const IMaterial& material);
