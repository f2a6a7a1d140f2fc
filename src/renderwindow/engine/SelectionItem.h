// One selected scene object, or one part of it (a room part, a board edge or surface).
#pragma once

class ISceneObject;

struct SelectionItem
{
    // Selection kind bits; a selectable mask is an OR of them.
    enum Kind
    {
        None = 0,
        ProjectPart = 1,
        AssemblyKind = 2,
        DoorKind = 4,
        DrawerKind = 8,
        HardwareKind = 16,
        BoardKind = 32,
        BoardEdge = 64,
        BoardSurface = 128,
        Kind64Object = 256,
        Kind128Object = 512,
        AllKinds = 1023,
        EdgesAndSurfaces = 192
    };

    SelectionItem() = default;
    SelectionItem(int index_, ISceneObject* object_, int kind_) : index(index_), object(object_), kind(kind_)
    {
    }

    bool isEmpty() const { return kind == None && object == nullptr && index == -1; }
    bool operator==(const SelectionItem& other) const
    {
        return index == other.index && object == other.object && kind == other.kind;
    }
    bool operator!=(const SelectionItem& other) const { return !(*this == other); }

    int index = -1;
    ISceneObject* object = nullptr;
    int kind = None;
};
