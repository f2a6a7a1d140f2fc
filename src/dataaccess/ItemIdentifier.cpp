// Item identifiers: construction from parts, moving to the parent and the key-text ordering.
#include "dataaccess/ItemIdentifier.h"

#include "codes/KindValue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace
{
// The characters of a key text, written one number at a time as they are read.
class KeyTextReader
{
  public:
    KeyTextReader(const std::vector<int>& path, std::initializer_list<int> tail)
        : m_path(path), m_tail(tail.begin()), m_tailCount(tail.size())
    {
    }

    // Whether the next number is the first character still to read.
    bool atNumber() const { return m_position == m_length && m_number < count(); }
    // The next number and whether a "." follows it.
    int number() const { return m_number < m_path.size() ? m_path[m_number] : m_tail[m_number - m_path.size()]; }
    bool dotted() const { return m_number < m_path.size(); }
    void skipNumber() { ++m_number; }

    // The next character, or -1 at the end.
    int next()
    {
        if (m_position == m_length)
        {
            if (m_number == count())
                return -1;
            char* out = std::to_chars(m_buffer.begin(), m_buffer.end(), number()).ptr;
            if (dotted())
                *out++ = '.';
            m_length = std::size_t(out - m_buffer.begin());
            m_position = 0;
            ++m_number;
        }
        return static_cast<unsigned char>(m_buffer[m_position++]);
    }

  private:
    std::size_t count() const { return m_path.size() + m_tailCount; }

    const std::vector<int>& m_path;
    const int* m_tail;
    std::size_t m_tailCount;
    std::size_t m_number = 0;
    // At most 11 characters a number ("-2147483648") and its ".".
    std::array<char, 12> m_buffer{};
    std::size_t m_length = 0;
    std::size_t m_position = 0;
};

int digitCount(int value)
{
    int count = 1;
    for (; value >= 10; value /= 10)
        ++count;
    return count;
}

// The order of the decimal texts of two non-negative numbers over the digits both have; 0 when the
// shorter text begins the longer one.
int compareLeadingDigits(int x, int y)
{
    int xDigits = digitCount(x);
    int yDigits = digitCount(y);
    for (; xDigits > yDigits; --xDigits)
        x /= 10;
    for (; yDigits > xDigits; --yDigits)
        y /= 10;
    return x == y ? 0 : (x < y ? -1 : 1);
}

// One key text written out; a path too long for the stack is written to the heap.
class KeyText
{
  public:
    KeyText(const std::vector<int>& path, std::initializer_list<int> tail)
    {
        const std::size_t capacity = (path.size() + tail.size()) * 12;
        char* begin = m_local.data();
        if (capacity > m_local.size())
        {
            m_heap.resize(capacity);
            begin = m_heap.data();
        }
        char* const end = begin + capacity;
        char* out = begin;
        for (int key : path)
        {
            out = std::to_chars(out, end, key).ptr;
            *out++ = '.';
        }
        for (int value : tail)
            out = std::to_chars(out, end, value).ptr;
        m_text = std::string_view(begin, static_cast<std::size_t>(out - begin));
    }
    KeyText(const KeyText&) = delete;
    KeyText& operator=(const KeyText&) = delete;

    std::string_view text() const { return m_text; }

  private:
    std::array<char, 120> m_local;
    std::string m_heap;
    std::string_view m_text;
};
} // namespace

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

std::string ItemIdentifier::keyTextWith(std::initializer_list<int> tail) const
{
    return std::string(KeyText(path, tail).text());
}

std::string ItemIdentifier::keyText() const
{
    return keyTextWith({kindValue(itemKind)});
}

int ItemIdentifier::compareKeyTexts(const ItemIdentifier& a, std::initializer_list<int> aTail,
                                    const ItemIdentifier& b, std::initializer_list<int> bTail)
{
    KeyTextReader first(a.path, aTail);
    KeyTextReader second(b.path, bTail);
    for (;;)
    {
        // Equal numbers read from the same place, with the same character after them, write the same
        // text: they are passed over unwritten.
        if (first.atNumber() && second.atNumber())
        {
            const int x = first.number();
            const int y = second.number();
            if (x == y && first.dotted() == second.dotted())
            {
                first.skipNumber();
                second.skipNumber();
                continue;
            }
            // Two numbers written from the same place differ at their first differing digit, unless
            // one's digits begin the other's (or a sign is written).
            if (x != y && x >= 0 && y >= 0)
            {
                const int order = compareLeadingDigits(x, y);
                if (order != 0)
                    return order;
            }
        }
        const int x = first.next();
        const int y = second.next();
        if (x != y)
            return x < y ? -1 : 1;
        if (x < 0)
            return 0;
    }
}

bool ItemIdentifier::operator<(const ItemIdentifier& other) const
{
    return compareKeyTexts(*this, {kindValue(itemKind)}, other, {kindValue(other.itemKind)}) < 0;
}

bool ItemIdentifier::operator==(const ItemIdentifier& other) const
{
    return compareKeyTexts(*this, {kindValue(itemKind)}, other, {kindValue(other.itemKind)}) == 0;
}

bool ItemIdentifier::operator!=(const ItemIdentifier& other) const
{
    return !(*this == other);
}
