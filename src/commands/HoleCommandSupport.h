// Steps shared by the hole commands: the hole collection of a face, the hole an identifier names,
// copies with new identities and the removal of a hole from its face.
#pragma once

class CHole;
class CHoleMixinCollection;
class IModel;
class ItemIdentifier;
class AttributeIdentifier;

namespace holesupport
{
// The holes of the edge or surface that the identifier's face part names; null when it is gone.
CHoleMixinCollection* holesOf(IModel* model, const ItemIdentifier& identifier);
// The key of the hole in an attribute identifier's path; -1 when the path is too short.
int holeKeyOf(const AttributeIdentifier& identifier);
// The hole the identifier names; null when it is gone.
CHole* holeOf(IModel* model, const AttributeIdentifier& identifier);
// A deep copy that names no stored row (its profile included).
CHole* copyOf(const CHole& hole);
// Takes the hole out of the face: a stored one waits for the next save, an unstored one is freed.
void removeHole(CHoleMixinCollection& holes, int key);
// Copies every value of the source into the target (profile excluded); the target keeps its database
// id, key, parent and face ids.
void assignValues(CHole& target, const CHole& source);
} // namespace holesupport
