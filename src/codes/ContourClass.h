// What a scene outline is (Contour::getContourType) and what a hole's pick shape is (Shape::getKind).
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
