// What a scene outline is (Contour::getContourType), what a hole's pick shape is (Shape::getKind) and
// which shape a rectangular hole has (NonRoundHole::getKind).
#pragma once

enum class ContourClass : int
{
    Cached = 1,
    Combined = 2,
    RoundHole = 3,
    NonRoundHole = 4,
    MergedHole = 5,
    Outer = 6,
};

enum class ShapeKind : int
{
    Mesh = 3,
    Combined = 4,
};

// The plain rectangle, whose side profile runs along x, or the alternative shape, whose side profile
// runs along z.
enum class NonRoundHoleKind : int
{
    Alternative = 0,
    Plain = 1,
};
