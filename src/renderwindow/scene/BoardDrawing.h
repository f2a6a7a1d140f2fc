// What a geometry rebuild of a board writes into its engine meshes, computed without the engine: the
// sub-meshes of both passes with their bounds and pick ranges, and the lines of the hole outlines.
// Building it touches only the board's own shape, so boards can build theirs on worker threads; the
// board writes it into its meshes on the main thread.
#pragma once

#include "renderwindow/scene/BoardMeshData.h"

#include <OGRE/OgreAxisAlignedBox.h>
#include <OGRE/OgreVector.h>

#include <cstdint>
#include <string>
#include <vector>

// Where one face or edge lies in a board mesh: its sub-mesh, index stretch and vertices.
struct EdgeMeshRange
{
    int16_t subMesh = 0;
    int32_t indexStart = 0;
    int32_t indexCount = 0;
    int32_t vertexStart = 0;
    int32_t vertexCount = 0;
};
using SurfaceRange = EdgeMeshRange;

// One sub-mesh of a pass, in the order the mesh holds them.
struct BoardSubMeshData
{
    std::string name;
    std::string material;
    BoardMeshData data;
};

struct BoardPassDrawing
{
    std::vector<BoardSubMeshData> subMeshes;
    Ogre::AxisAlignedBox box;
    SurfaceRange surfaceRanges[2];
    std::vector<EdgeMeshRange> edgeRanges;
    // Equal for equal sub-meshes and bounds (boards of the same outline, thickness, holes, profiles
    // and materials), which then share one engine mesh; 0 for a drawing that is not shared.
    uint64_t key = 0;

    // Appends a sub-mesh; returns its index.
    int16_t add(std::string name, std::string material, BoardMeshData&& data)
    {
        subMeshes.push_back({std::move(name), std::move(material), std::move(data)});
        return int16_t(subMeshes.size() - 1);
    }
};

// The outline loops of the holes as a line list.
struct BoardHoleLines
{
    std::vector<Ogre::Vector3> vertices;
    std::vector<uint32_t> indices;
};

struct BoardDrawing
{
    // False: the board is not valid and shows nothing.
    bool valid = false;
    // False: no geometry change was pending; nothing was computed.
    bool geometry = false;
    BoardPassDrawing passes[2];
    // Every valid hole's outline, drawn with the detailed pass.
    BoardHoleLines holeLines;
};
