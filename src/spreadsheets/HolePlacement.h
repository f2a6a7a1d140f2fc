// Whether a hole sits legally on its board: inside the outline, clear of the edge profiles and of the
// board's other holes.
#pragma once

#include <vector>

class AttributeIdentifier;
class IModel;

// True when the identifier names no hole; a null model means the controller's.
bool isHolePlacementLegal(const AttributeIdentifier& hole, IModel* model = nullptr);
// isHolePlacementLegal for each of the holes, with each board built once for all its listed holes.
std::vector<bool> areHolePlacementsLegal(const std::vector<AttributeIdentifier>& holes, IModel* model = nullptr);
