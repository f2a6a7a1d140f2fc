// A fully furnished board for the board tests (attributes on every kind of child, holes in edges and
// surfaces, curved control points, slanting data with its outline copy), a field-by-field comparison
// of two board trees and a parent double that gives boards an item kind and an identifier.
#pragma once

#include "codes/KindValue.h"
#include "dataaccess/ItemIdentifier.h"
#include "model/CBoard.h"
#include "model/CBoardMixinCollection.h"
#include "model/CEntityBase.h"

class CHole;

namespace boardfixtures
{
// A board container of a chosen item kind whose identifier is a fixed path.
class TestParent : public CEntityBase<IEntity>, public CBoardMixinCollection
{
  public:
    TestParent(int kind, std::vector<int> path, int levels);

    EntityType getEntityType() const override { return EntityType::Assembly; }
    bool deleteFromDatabase(IDatabase*) override { return true; }
    bool save(IDatabase*, int, EntityType) override { return true; }
    bool prepareForImport(ImportNameMap&) override { return true; }
    ItemKind getItemKind() const override { return kindFromValue<ItemKind>(m_kind); }
    bool makeIdentifier(ItemIdentifier* identifier) const override;

  private:
    int m_kind;
    std::vector<int> m_path;
    int m_levels;
};

CHole* makeHole(bool round, double offset, bool withProfile);
// A board with every kind of child and attribute: edge 0 with edging, profile, joinery and a round
// hole with a profile, edge 2 with a rectangular hole, surface 0 with surfacing and a hole, a curved
// control point and slanting data holding the outline before slanting.
CBoard* makeFurnishedBoard();

// Compares every stored field of the two trees (database ids included when withIds), the outline
// order, the edge-to-point links by key and the slanting data with its points.
void expectSameBoard(const CBoard& expected, const CBoard& actual, bool withIds);
} // namespace boardfixtures
