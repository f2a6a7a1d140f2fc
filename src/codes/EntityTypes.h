// Entity type codes: the constant each entity class reports through IEntity::getEntityType and hands
// to its children as the parent type when it saves them. No class reports 20; None is no parent.
#pragma once

enum class EntityType : int
{
    None = 0,
    SoftwareUser = 1,
    Personnel = 2,
    Machines = 3,
    CustomerInfo = 4,
    Project = 5,
    Assembly = 6,
    Door = 7,
    Drawer = 8,
    Hardware = 9,
    Board = 10,
    Material = 11,
    Texture = 12,
    Edge = 13,
    ControlPoint = 14,
    Edging = 15,
    Contouring = 16,
    Joinery = 16,
    Surface = 17,
    Surfacing = 18,
    Hole = 19,
    NonslantedControlPoint = 21,
    SlantingData = 22,
    Wall = 23,
    DimensionLine = 24,
    DimensionDrawing = 25,
};
