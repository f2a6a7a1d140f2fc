// Names a hole in an edge or surface: the face identifier plus the hole key.
#pragma once

#include "dataaccess/FaceIdentifier.h"

class AttributeIdentifier : public FaceIdentifier
{
  public:
    AttributeIdentifier() = default;
    AttributeIdentifier(const AttributeIdentifier&) = default;
    AttributeIdentifier& operator=(const AttributeIdentifier&) = default;
    ~AttributeIdentifier() override = default;

    int getIdentifierClass() const override { return AttributeClass; }

    // The face part of any identifier, plus its attribute part when the source is an attribute
    // identifier.
    static AttributeIdentifier fromAttributePart(const ItemIdentifier& source);

    // The path entries followed by ".", then the item kind and the attribute kind without separator.
    std::string attributeKeyText() const;
    bool operator<(const AttributeIdentifier& other) const;
    bool operator==(const AttributeIdentifier& other) const;
    bool operator!=(const AttributeIdentifier& other) const;

    // ItemKind::HoleInEdge or ItemKind::HoleInSurface.
    ItemKind attributeKind = ItemKind::None;
    int attributeLevelCount = 0;

  private:
    int compareAttributeKeys(const AttributeIdentifier& other) const;
};
