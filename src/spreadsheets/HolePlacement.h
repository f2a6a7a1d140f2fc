// Whether a hole sits legally on its board: inside the outline, clear of the edge profiles and of the
// board's other holes.
#pragma once

class AttributeIdentifier;
class IModel;

// True when the identifier names no hole; a null model means the controller's.
bool isHolePlacementLegal(const AttributeIdentifier& hole, IModel* model = nullptr);
