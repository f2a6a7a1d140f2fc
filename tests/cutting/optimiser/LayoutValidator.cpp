#include "LayoutValidator.h"

#include <algorithm>
#include <numeric>

namespace layoutcheck
{
namespace
{
std::string text(const Rect& r)
{
    return "[" + std::to_string(r.x1) + "," + std::to_string(r.y1) + " - " + std::to_string(r.x2) + "," +
           std::to_string(r.y2) + "]";
}

bool fitsSheet(const Part& p, const Sheet& s)
{
    const std::int64_t l = s.length - s.trimLeft - s.trimRight;
    const std::int64_t w = s.width - s.trimTop - s.trimBottom;
    if (p.length <= 0 || p.width <= 0 || s.trimLeft < 0 || s.trimTop < 0 || s.trimRight < 0 ||
        s.trimBottom < 0)
        return false;
    return (p.length <= l && p.width <= w) || (p.mayTurn && p.width <= l && p.length <= w);
}

// Whether the rectangles can be separated by straight cuts of the given kerf, recursively, down to
// single rectangles. Taking any feasible cut first never spoils a guillotine pattern.
bool guillotine(std::vector<Rect> rects, std::int64_t blade)
{
    if (rects.size() <= 1)
        return true;
    for (int axis = 0; axis < 2; ++axis)
    {
        auto lo = [axis](const Rect& r) { return axis == 0 ? r.x1 : r.y1; };
        auto hi = [axis](const Rect& r) { return axis == 0 ? r.x2 : r.y2; };
        std::sort(rects.begin(), rects.end(), [&](const Rect& a, const Rect& b) { return lo(a) < lo(b); });
        std::int64_t reach = hi(rects[0]);
        for (std::size_t i = 1; i < rects.size(); ++i)
        {
            if (reach + blade <= lo(rects[i]))
            {
                std::vector<Rect> first(rects.begin(), rects.begin() + std::ptrdiff_t(i));
                std::vector<Rect> second(rects.begin() + std::ptrdiff_t(i), rects.end());
                return guillotine(std::move(first), blade) && guillotine(std::move(second), blade);
            }
            reach = std::max(reach, hi(rects[i]));
        }
    }
    return false;
}
} // namespace

std::vector<std::string> validate(const Task& task, const std::vector<Layout>& layouts,
                                  const std::vector<int>& unplaced)
{
    std::vector<std::string> faults;
    std::vector<int> seen(task.parts.size(), 0);
    std::vector<int> sheetUses(task.sheets.size(), 0);

    for (std::size_t li = 0; li < layouts.size(); ++li)
    {
        const Layout& layout = layouts[li];
        const std::string where = "sheet " + std::to_string(li) + ": ";
        if (layout.sheet < 0 || std::size_t(layout.sheet) >= task.sheets.size())
        {
            faults.push_back(where + "unknown stock sheet " + std::to_string(layout.sheet));
            continue;
        }
        if (++sheetUses[layout.sheet] > 1)
            faults.push_back(where + "stock sheet used twice");
        if (layout.parts.empty())
            faults.push_back(where + "no parts");
        const Sheet& s = task.sheets[layout.sheet];
        const std::int64_t left = s.trimLeft, top = s.trimTop;
        const std::int64_t right = s.length - s.trimRight, bottom = s.width - s.trimBottom;
        auto inside = [&](const Rect& r) {
            return r.x1 >= left && r.y1 >= top && r.x2 <= right && r.y2 <= bottom && r.x1 < r.x2 &&
                   r.y1 < r.y2;
        };

        for (const Rect& r : layout.parts)
        {
            if (r.part < 0 || std::size_t(r.part) >= task.parts.size())
            {
                faults.push_back(where + "unknown part " + std::to_string(r.part));
                continue;
            }
            ++seen[r.part];
            const Part& p = task.parts[r.part];
            const std::int64_t l = r.x2 - r.x1, w = r.y2 - r.y1;
            const bool asGiven = l == p.length && w == p.width;
            const bool turned = l == p.width && w == p.length;
            if (!asGiven && !(turned && p.mayTurn))
                faults.push_back(where + "part " + std::to_string(r.part) + " has the wrong size or turn " +
                                 text(r));
            if (!inside(r))
                faults.push_back(where + "part " + std::to_string(r.part) + " outside the trimmed sheet " +
                                 text(r));
        }
        for (std::size_t i = 0; i < layout.parts.size(); ++i)
            for (std::size_t j = i + 1; j < layout.parts.size(); ++j)
            {
                const Rect& a = layout.parts[i];
                const Rect& b = layout.parts[j];
                const bool apart = a.x2 + task.blade <= b.x1 || b.x2 + task.blade <= a.x1 ||
                                   a.y2 + task.blade <= b.y1 || b.y2 + task.blade <= a.y1;
                if (!apart)
                    faults.push_back(where + "parts " + std::to_string(a.part) + " and " +
                                     std::to_string(b.part) + " overlap or lack the kerf " + text(a) + " " +
                                     text(b));
            }
        if (!guillotine(layout.parts, task.blade))
            faults.push_back(where + "no guillotine cut order");
        for (const Rect& w : layout.waste)
        {
            if (!inside(w))
                faults.push_back(where + "offcut outside the trimmed sheet " + text(w));
            for (const Rect& p : layout.parts)
                if (w.x1 < p.x2 && p.x1 < w.x2 && w.y1 < p.y2 && p.y1 < w.y2)
                    faults.push_back(where + "offcut " + text(w) + " overlaps part " +
                                     std::to_string(p.part));
        }
    }

    for (int p : unplaced)
    {
        if (p < 0 || std::size_t(p) >= task.parts.size())
        {
            faults.push_back("unknown part left out: " + std::to_string(p));
            continue;
        }
        ++seen[p];
        for (std::size_t s = 0; s < task.sheets.size(); ++s)
            if (sheetUses[s] == 0 && fitsSheet(task.parts[p], task.sheets[s]))
            {
                faults.push_back("part " + std::to_string(p) + " left out although a free sheet fits it");
                break;
            }
    }
    for (std::size_t p = 0; p < seen.size(); ++p)
        if (seen[p] != 1)
            faults.push_back("part " + std::to_string(p) + " appears " + std::to_string(seen[p]) + " times");
    return faults;
}
} // namespace layoutcheck
