// The kinds of the engine's material records: each gives a record its default specular, refraction and
// transparency values and the class photo rendering makes of it. Default, Glass, Plastic and Mirror are
// also the kinds of the built-in materials of the same names.
#pragma once

enum class EngineMaterialKind : int
{
    Default = 0,
    Satin = 1,        // specular 0.3, exponent 100, rendered diffuse
    Glass = 2,        // refraction 1.52, transparency 0.7
    Plastic = 3,      // specular 0.3, exponent 100, rendered glossy
    Metal = 4,        // specular 0.3, exponent 750, specular colour the brightened colour
    Lacquer = 5,      // specular 0.3, exponent 750, refraction 2 (a coated glossy finish)
    Matt = 6,         // no defaults of its own
    Mirror = 7,       // specular 1
    Flat = 8,         // no defaults of its own
    Sheen = 9,        // specular 0.3
    BumpedSheen = 10, // specular 0.3; the image serves as bump map when there is none
    Bumped = 11,      // the image serves as bump map when there is none
};
