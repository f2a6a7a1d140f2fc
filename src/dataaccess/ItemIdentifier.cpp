// Item identifiers: construction from parts, moving to the parent and the key-text ordering.
#include "dataaccess/ItemIdentifier.h"

#include "dataaccess/KindValue.h"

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

ItemIdentifier ItemIdentifier::makeOneLevel(int key, ItemKind kind)
{
    ItemIdentifier result;
    result.path = {key};
    result.itemLevelCount = 1;
    result.itemKind = kind;
    return result;
}

ItemIdentifier ItemIdentifier::makeTwoLevels(int key1, int key2, ItemKind kind)
{
    ItemIdentifier result;
    result.path = {key1, key2};
    result.itemLevelCount = 2;
    result.itemKind = kind;
    return result;
}

ItemIdentifier ItemIdentifier::makeThreeLevels(int key1, int key2, int key3, ItemKind kind)
{
    ItemIdentifier result;
    result.path = {key1, key2, key3};
    result.itemLevelCount = 3;
    result.itemKind = kind;
    return result;
}

void ItemIdentifier::moveToParent()
{
    ItemKind kindAfter = itemKind;
    int countAfter = itemLevelCount;
    switch (itemKind)
    {
    case ItemKind::Assembly:
        kindAfter = ItemKind::None;
        countAfter = 0;
        break;
    case ItemKind::BoardInAssembly:
    case ItemKind::HardwareInAssembly:
    case ItemKind::DoorInAssembly:
    case ItemKind::DrawerInAssembly:
        kindAfter = ItemKind::Assembly;
        countAfter = 1;
        break;
    case ItemKind::BoardInDoor:
    case ItemKind::HardwareInDoor:
        kindAfter = ItemKind::DoorInAssembly;
        countAfter = 2;
        break;
    case ItemKind::BoardInDrawer:
    case ItemKind::HardwareInDrawer:
        kindAfter = ItemKind::DrawerInAssembly;
        countAfter = 2;
        break;
    case ItemKind::BoardInHardware:
        kindAfter = ItemKind::HardwareInAssembly;
        countAfter = 2;
        break;
    case ItemKind::BoardInHardwareInDoor:
        kindAfter = ItemKind::HardwareInDoor;
        countAfter = 3;
        break;
    case ItemKind::BoardInHardwareInDrawer:
        kindAfter = ItemKind::HardwareInDrawer;
        countAfter = 3;
        break;
    default:
        return; // no kind, and the kinds that are no items: unchanged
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
    return pathText() + std::to_string(kindValue(itemKind));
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
