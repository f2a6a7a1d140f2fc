// The dimension drawings of an element, with the drawing open in each view's dimension mode and a
// per-view mode flag.
#pragma once

#include "dataaccess/IDimensionDrawing.h"
#include "model/CMixinCollection.h"

#include <array>

class CDimensionDrawing;

class CDimensionDrawingMixinCollection : public CMixinCollection<IDimensionDrawing, CDimensionDrawing>
{
  public:
    using Base = CMixinCollection<IDimensionDrawing, CDimensionDrawing>;
    static constexpr int kViewCount = 10;

    explicit CDimensionDrawingMixinCollection(IEntity* owner) : Base(owner)
    {
        m_viewDrawingKeys.fill(-1);
        m_viewFlags.fill(0);
    }

    int getDrawingCount() const { return getCount(); }

    // The key of the drawing open in that view's dimension mode; -1 for none or a view outside 0-9.
    int getIdAt(int view) const { return isView(view) ? m_viewDrawingKeys[view] : -1; }
    void setIdAt(int view, int key)
    {
        if (isView(view))
            m_viewDrawingKeys[view] = key;
    }
    // The per-view mode flag (0 or 1); 0 for a view outside 0-9.
    int getFlagAt(int view) const { return isView(view) ? m_viewFlags[view] : 0; }
    void setFlagAt(int view, int flag)
    {
        if (isView(view))
            m_viewFlags[view] = flag;
    }
    // The number of views that have a drawing open.
    int getViewsWithDrawingCount() const
    {
        int count = 0;
        for (int key : m_viewDrawingKeys)
            if (key != -1)
                ++count;
        return count;
    }

  private:
    static bool isView(int view) { return view >= 0 && view < kViewCount; }

    std::array<int, kViewCount> m_viewDrawingKeys;
    std::array<int, kViewCount> m_viewFlags;
};
