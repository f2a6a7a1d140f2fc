// The kind of a 3D view (View::ViewType): the perspective view, the six plane views, the off-screen
// picture view and the photo render; a dimension drawing stores the kind of the view it was made in.
#pragma once

#include <optional>

enum class ViewType : int
{
    None = 0,
    Perspective = 1,
    Back = 2,
    Front = 3,
    Top = 4,
    Bottom = 5,
    Left = 6,
    Right = 7,
    Image = 8,
    YafaRay = 9,
};

// The view kinds a list of dimension drawings takes: one kind, or every kind.
using ViewKindFilter = std::optional<ViewType>;

namespace viewtypes
{
// The perspective view and the six plane views, in kind order.
inline constexpr ViewType ModelViews[] = {ViewType::Perspective, ViewType::Back,   ViewType::Front,
                                          ViewType::Top,         ViewType::Bottom, ViewType::Left,
                                          ViewType::Right};

// One of the six orthographic plane views, Back to Right.
constexpr bool isPlaneView(ViewType kind)
{
    return kind >= ViewType::Back && kind <= ViewType::Right;
}

// A view that shows the model: the perspective view or a plane view.
constexpr bool isModelView(ViewType kind)
{
    return kind == ViewType::Perspective || isPlaneView(kind);
}

constexpr ViewKindFilter AnyKind = std::nullopt;

// A drawing made in a view of the given kind passes the filter.
constexpr bool passes(ViewKindFilter filter, ViewType kind)
{
    return !filter || *filter == kind;
}
} // namespace viewtypes
