// Names a hole (attribute kind 26 in an edge, 27 in a surface): the face identifier plus the hole key.
#pragma once

#include "dataaccess/FaceIdentifier.h"

class AttributeIdentifier : public FaceIdentifier
{
  public:
    AttributeIdentifier() = default;
    AttributeIdentifier(const AttributeIdentifier&) = default;
    AttributeIdentifier& operator=(const AttributeIdentifier&) = default;
    ~AttributeIdentifier() override = default;

    int getIdentifierClass() const override { return 2; }

    // The face part of any identifier, plus its attribute part when the source is an attribute
    // identifier.
    static AttributeIdentifier fromAttributePart(const ItemIdentifier& source);

    // The path entries followed by ".", then the item kind and the attribute kind without separator.
    std::string attributeKeyText() const;
    bool operator<(const AttributeIdentifier& other) const;
    bool operator==(const AttributeIdentifier& other) const;
    bool operator!=(const AttributeIdentifier& other) const;

    int attributeKind = -1;
    int attributeLevelCount = 0;
};
