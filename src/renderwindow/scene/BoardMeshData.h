// One sub-mesh of a board collected in memory (32-byte vertices, packed colours, 32-bit indices) and
// written into the mesh's reused hardware buffers in one go; 16-bit indices while they suffice.
#pragma once

#include <OGRE/OgreMesh.h>
#include <OGRE/OgreVector.h>

#include <cstdint>
#include <string>
#include <vector>

struct SweepSegmentRequest;

struct BoardMeshData
{
    std::vector<float> vertices; // position, normal, texture coordinate
    std::vector<uint32_t> colours;
    std::vector<uint32_t> indices;
    uint32_t white = 0;

    int vertexCount() const { return int(colours.size()); }
    int indexCount() const { return int(indices.size()); }
    void addVertex(const Ogre::Vector3& position, const Ogre::Vector3& normal, const Ogre::Vector2& uv);
    void addTriangle(int a, int b, int c);
    void addQuad(int base);
    // Runs a sweep or wall writer on scratch buffers of the given size, then appends what it wrote.
    // The writer gets the request with its buffers and counters set; returns what the writer returned.
    template <typename Writer> bool appendSweep(int vertexCapacity, int indexCapacity, Writer&& writer);
    void clear();
    // Writes the data into sub-mesh index of mesh and sets its name and material.
    void upload(const Ogre::MeshPtr& mesh, uint16_t index, const std::string& name,
                const std::string& material) const;

  private:
    void appendScratch(const std::vector<float>& v, const std::vector<uint32_t>& c,
                       const std::vector<uint16_t>& i, int vertexCount, int indexCount);
};

#include "SweepSegmentRequest.h"

template <typename Writer>
bool BoardMeshData::appendSweep(int vertexCapacity, int indexCapacity, Writer&& writer)
{
    if (vertexCapacity <= 0 || indexCapacity <= 0)
        return false;
    auto v = std::vector<float>(std::size_t(vertexCapacity) * 8);
    auto c = std::vector<uint32_t>(std::size_t(vertexCapacity), white);
    auto i = std::vector<uint16_t>(std::size_t(indexCapacity));
    int written = 0, indexWritten = 0;
    SweepSegmentRequest request;
    request.vertexCount = &written;
    request.indexCount = &indexWritten;
    request.vertices = v.data();
    request.colours = c.data();
    request.indices = i.data();
    const bool result = writer(request);
    appendScratch(v, c, i, std::min(written, vertexCapacity), std::min(indexWritten, indexCapacity));
    return result;
}
