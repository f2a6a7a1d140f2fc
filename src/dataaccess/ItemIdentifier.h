// Names one item of the project tree (assembly, board, door, drawer, hardware item) by the chain of
// collection keys from the assembly down, without holding a pointer to it.
#pragma once

#include "codes/ItemKind.h"

#include <initializer_list>
#include <string>
#include <vector>

class ItemIdentifier
{
  public:
    ItemIdentifier() = default;
    ItemIdentifier(const ItemIdentifier&) = default;
    ItemIdentifier& operator=(const ItemIdentifier&) = default;
    virtual ~ItemIdentifier() = default;

    // What getIdentifierClass answers, also stored with dimension-line references.
    enum IdentifierClass : int
    {
        ItemClass = 0,
        FaceClass = 1,
        AttributeClass = 2
    };
    virtual int getIdentifierClass() const { return ItemClass; }

    // A plain identifier of the first itemLevelCount path entries of the source, with its kind.
    static ItemIdentifier fromItemPart(const ItemIdentifier& source);
    static ItemIdentifier makeOneLevel(int key, ItemKind kind);
    static ItemIdentifier makeTwoLevels(int key1, int key2, ItemKind kind);
    static ItemIdentifier makeThreeLevels(int key1, int key2, int key3, ItemKind kind);

    // Turns the identifier into that of its parent item (no kind, or the assembly down to its boards).
    void moveToParent();
    // Number of path entries that are not -1.
    int getDepth() const;

    // The ordering text: every path entry followed by ".", then the item kind.
    std::string keyText() const;

    bool operator<(const ItemIdentifier& other) const;
    bool operator==(const ItemIdentifier& other) const;
    bool operator!=(const ItemIdentifier& other) const;

    std::vector<int> path;
    int itemLevelCount = 0;
    ItemKind itemKind = ItemKind::None;

  protected:
    // The key text: every path entry followed by ".", then the tail numbers.
    std::string keyTextWith(std::initializer_list<int> tail) const;
    // Compares two key texts (every path entry followed by ".", then the tail numbers) as strings
    // compare, without building them: below, at or above 0.
    static int compareKeyTexts(const ItemIdentifier& a, std::initializer_list<int> aTail,
                               const ItemIdentifier& b, std::initializer_list<int> bTail);
};
