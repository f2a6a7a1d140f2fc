// Item identifiers: construction from parts, moving to the parent and the key-text ordering.
#include "dataaccess/ItemIdentifier.h"

#include <algorithm>

ItemIdentifier ItemIdentifier::fromItemPart(const ItemIdentifier& source)
{
    ItemIdentifier result;
    const auto count = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(0, source.itemLevelCount)),
                                               0, source.path.size());
    result.path.assign(source.path.begin(), source.path.begin() + static_cast<std::ptrdiff_t>(count));
    result.itemLevelCount = source.itemLevelCount;
    result.itemKind = source.itemKind;
    return result;
}

ItemIdentifier ItemIdentifier::makeOneLevel(int key, int kind)
{
    ItemIdentifier result;
    result.path = {key};
    result.itemLevelCount = 1;
    result.itemKind = kind;
    return result;
}

ItemIdentifier ItemIdentifier::makeTwoLevels(int key1, int key2, int kind)
{
    ItemIdentifier result;
    result.path = {key1, key2};
    result.itemLevelCount = 2;
    result.itemKind = kind;
    return result;
}

ItemIdentifier ItemIdentifier::makeThreeLevels(int key1, int key2, int key3, int kind)
{
    ItemIdentifier result;
    result.path = {key1, key2, key3};
    result.itemLevelCount = 3;
    result.itemKind = kind;
    return result;
}

void ItemIdentifier::moveToParent()
{
    int kindAfter = itemKind;
    int countAfter = itemLevelCount;
    switch (itemKind)
    {
    case 5:
        kindAfter = -1;
        countAfter = 0;
        break;
    case 6:
    case 7:
    case 8:
    case 9:
        kindAfter = 5;
        countAfter = 1;
        break;
    case 10:
    case 12:
        kindAfter = 8;
        countAfter = 2;
        break;
    case 11:
    case 13:
        kindAfter = 9;
        countAfter = 2;
        break;
    case 14:
        kindAfter = 7;
        countAfter = 2;
        break;
    case 15:
        kindAfter = 12;
        countAfter = 3;
        break;
    case 16:
        kindAfter = 13;
        countAfter = 3;
        break;
    default:
        return; // -1 and the kinds that are no items: unchanged
    }
    itemKind = kindAfter;
    itemLevelCount = countAfter;
    if (!path.empty())
        path.pop_back();
}

int ItemIdentifier::getDepth() const
{
    return static_cast<int>(std::count_if(path.begin(), path.end(), [](int key) { return key != -1; }));
}

std::string ItemIdentifier::pathText() const
{
    std::string text;
    for (int key : path)
    {
        text += std::to_string(key);
        text += '.';
    }
    return text;
}

std::string ItemIdentifier::keyText() const
{
    return pathText() + std::to_string(itemKind);
}

bool ItemIdentifier::operator<(const ItemIdentifier& other) const
{
    return keyText() < other.keyText();
}

bool ItemIdentifier::operator==(const ItemIdentifier& other) const
{
    return keyText() == other.keyText();
}

bool ItemIdentifier::operator!=(const ItemIdentifier& other) const
{
    return !(*this == other);
}
