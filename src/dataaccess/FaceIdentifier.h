// Names an edge or surface of a board: the board's identifier plus the face key.
#pragma once

#include "dataaccess/ItemIdentifier.h"

class FaceIdentifier : public ItemIdentifier
{
  public:
    FaceIdentifier() = default;
    FaceIdentifier(const FaceIdentifier&) = default;
    FaceIdentifier& operator=(const FaceIdentifier&) = default;
    ~FaceIdentifier() override = default;

    int getIdentifierClass() const override { return FaceClass; }

    // The item part of any identifier, plus its face part when the source is a face or attribute
    // identifier.
    static FaceIdentifier fromFacePart(const ItemIdentifier& source);

    // The path entries followed by ".", then the face kind.
    std::string faceKeyText() const;
    bool operator<(const FaceIdentifier& other) const;

    // ItemKind::Edge or ItemKind::Surface.
    ItemKind faceKind = ItemKind::None;
    int faceLevelCount = 0;
};
