// Unique hole names on a board.
#include "commands/UniqueHoleName.h"

#include "model/CBoard.h"
#include "model/CEdge.h"
#include "model/CHole.h"
#include "model/CSurface.h"

#include <QString>

#include <functional>
#include <iostream>
#include <unordered_set>

namespace
{
QString comparable(const std::string& name)
{
    QString text = QString::fromStdString(name);
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('\t'));
    return text.toLower();
}

bool holesHoldName(const CHoleMixinCollection& holes, const QString& wanted)
{
    for (const auto& entry : holes.getCollection().items())
        if (entry.second && comparable(entry.second->getName()) == wanted)
            return true;
    return false;
}

// comparable(name) as UTF-8; names in ASCII are folded without a detour through QString.
std::string comparableKey(const std::string& name)
{
    std::string key;
    key.reserve(name.size());
    for (char c : name)
    {
        if (static_cast<unsigned char>(c) >= 0x80)
            return comparable(name).toStdString();
        if (c == ' ' || c == '\t')
            continue;
        key.push_back(c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c);
    }
    return key;
}

// The comparable names of the holes on the board's faces and edges.
std::unordered_set<std::string> heldNames(const CBoard& board)
{
    std::unordered_set<std::string> names;
    const auto collect = [&](const CHoleMixinCollection& holes)
    {
        names.reserve(names.size() + size_t(holes.getCount()));
        for (const auto& entry : holes.getCollection().items())
            if (entry.second)
                names.insert(comparableKey(entry.second->getName()));
    };
    for (const auto& entry : board.CSurfaceMixinCollection::getCollection().items())
        if (auto* surface = dynamic_cast<const CSurface*>(entry.second))
            collect(*surface);
    const int edges = board.CEdgeMixinCollection::getCount();
    for (int i = 0; i < edges; ++i)
        if (const CEdge* edge = board.CEdgeMixinCollection::getEdgeInOrder(i))
            collect(*edge);
    return names;
}

bool isFree(const std::string& name, const CBoard& board)
{
    const QString wanted = comparable(name);
    for (const auto& entry : board.CSurfaceMixinCollection::getCollection().items())
        if (auto* surface = dynamic_cast<const CSurface*>(entry.second))
            if (holesHoldName(*surface, wanted))
                return false;
    const int edges = board.CEdgeMixinCollection::getCount();
    for (int i = 0; i < edges; ++i)
        if (const CEdge* edge = board.CEdgeMixinCollection::getEdgeInOrder(i))
            if (holesHoldName(*edge, wanted))
                return false;
    return true;
}

// The decimal text one above the digits, without leading zeros; works for numbers of any length.
std::string increment(std::string digits)
{
    const size_t first = digits.find_first_not_of('0');
    digits = first == std::string::npos ? "0" : digits.substr(first);
    for (size_t i = digits.size(); i-- > 0;)
    {
        if (digits[i] != '9')
        {
            ++digits[i];
            return digits;
        }
        digits[i] = '0';
    }
    return "1" + digits;
}

// The names are gathered once, so that trying candidates does not walk every hole of the board again.
std::string makeUnique(const std::string& name, const CBoard& board)
{
    const std::unordered_set<std::string> held = heldNames(board);
    const auto isFree = [&](const std::string& candidate) { return held.count(comparableKey(candidate)) == 0; };
    if (isFree(name))
        return name;
    size_t start = name.size();
    while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9')
        --start;
    const std::string digits = name.substr(start);
    for (char digit : digits)
        std::cout << "\n Has a number!\n number = " << digit << "\n";

    if (digits.empty())
    {
        for (std::string counter = "2";; counter = increment(counter))
        {
            const std::string candidate = name + " " + counter;
            if (isFree(candidate))
                return candidate;
        }
    }
    // The base is the name without its trailing number and the blanks before it.
    std::string base = name.substr(0, start);
    while (!base.empty() && (base.back() == ' ' || base.back() == '\t'))
        base.pop_back();
    for (std::string counter = increment(digits);; counter = increment(counter))
    {
        const std::string candidate = base.empty() ? counter : base + " " + counter;
        if (isFree(candidate))
            return candidate;
    }
}
} // namespace

bool holeNamesEqual(const std::string& first, const std::string& second)
{
    return comparable(first) == comparable(second);
}

bool isHoleNameUniqueOnEdge(const std::string& name, const CBoard& board)
{
    return isFree(name, board);
}

bool isHoleNameUniqueOnSurface(const std::string& name, const CBoard& board)
{
    return isFree(name, board);
}

std::string makeUniqueHoleNameOnEdge(const std::string& name, const CBoard& board, CHoleInEdgeHelper*)
{
    return makeUnique(name, board);
}

std::string makeUniqueHoleNameOnSurface(const std::string& name, const CBoard& board, CHoleInSurfaceHelper*)
{
    return makeUnique(name, board);
}
