// Writes an Ogre mesh with its scene hierarchy, lights and materials as an IDTF text file.
#pragma once

#include "SceneViewConfig.h"

#include <OGRE/OgreMesh.h>
#include <OGRE/OgreVector.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Ogre
{
// One node of the written model hierarchy.
struct IdtfNode
{
    int parentNode = -1;
    std::string nodeName;
    int subMesh = -1; // -1 for a group node
};

// Orders welded positions; coordinates within 1e-6 of each other count as equal.
struct positionLess
{
    bool operator()(const Vector3& a, const Vector3& b) const;
};

bool materialUsesTexture(const std::string& materialName);

class IDTFSerializer
{
  public:
    // The IDTF file, resolved against the working folder.
    static const char* const outputFileName;

    IDTFSerializer();
    virtual ~IDTFSerializer();

    void exportMesh(const MeshHierarchy& hierarchy, Mesh* mesh, const LightSettings& lights,
                    std::vector<std::string>& boundsNodes);
    void removeTextureFiles();

    const std::vector<IdtfNode>& nodes() const { return nodeList; }
    const std::vector<std::string>& convertedTextures() const { return textureFiles; }

  private:
    struct ModelFlags
    {
        bool position = false, normal = false, diffuse = false, specular = false, texture = false;
        std::vector<int> layerDimensions;
    };

    std::string uniqueNodeName(const std::string& name);
    std::string modelResourceName(int node) const;
    std::string textureResourceName(const std::string& materialName) const;
    std::string subMeshShaderName(int subMesh) const;
    std::string convertTextureToTga(const std::string& textureName);

    void buildNodeList();
    void visitItem(int item);
    void writeLightNode(int n);
    void writeModelNode(int node);
    void writeListStart(const char* kind, size_t count);
    void writeListEnd();
    void writeLightResources();
    void writeLightResource(int n);
    void writeShaderResources();
    void writeShaderResource(int slot);
    void writeMaterialResources();
    void writeMaterialResource(int slot, const std::string& materialName);
    void writeTextureResources();
    void writeTextureResource(int number, const std::string& materialName);
    void writeModelResources();
    void writeModelResource(int number, int node);
    ModelFlags modelFlags(int subMesh) const;
    void weldPositions(int subMesh);
    std::vector<unsigned> readIndices(int subMesh) const;
    void writeFaceIndexList(int subMesh, VertexElementSemantic kind);
    void writeShadingList(int subMesh);
    void writeFaceTextureCoordList(int subMesh);
    void writePositionList();
    void writeVertexList(int subMesh, VertexElementSemantic kind);
    void writeShadingModifiers();
    void writeShadingModifier(int node);
    void line(const std::string& text, int tabs);

    Mesh* sourceMesh = nullptr;
    std::unique_ptr<std::ofstream> outputStream;
    std::vector<std::string> textureFiles;
    std::map<int, int> subMeshMaterial;
    std::vector<std::string> materialNames;
    std::vector<bool> materialHasTexture;
    MeshHierarchy sceneHierarchy;
    LightSettings lightSettings;
    std::vector<std::string>* boundsNodeNames = nullptr;
    std::vector<bool> visitedItems;
    std::vector<int> itemOrder;
    std::vector<IdtfNode> nodeList;
    std::map<Vector3, int, positionLess> positionIndex;
    std::vector<int> vertexPositions;
    std::map<std::string, int> nameCounts;
};
} // namespace Ogre
