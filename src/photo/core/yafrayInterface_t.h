// The renderer's scene interface: objects are described as parameter lists (clear, set named
// values, create by type name), geometry as triangle meshes, and a render delivers its pixels to an
// output while reporting progress. Our own ray tracer on Embree stands behind it.
#pragma once

#include "paraMap_t.h"

#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace yafaray
{
class colorOutput_t;
class progressBar_t;
class material_t;
class texture_t;
class RenderScene;
struct RenderSettings;
struct CameraSettings;
struct SunSettings;
struct BackgroundSettings;
struct IntegratorSettings;
struct TriMesh;

class yafrayInterface_t
{
  public:
    yafrayInterface_t();
    virtual ~yafrayInterface_t();
    yafrayInterface_t(const yafrayInterface_t&) = delete;
    yafrayInterface_t& operator=(const yafrayInterface_t&) = delete;

    // Every kind of object is built in; no outside plug-in is ever loaded.
    void loadPlugins(const char* path);
    // Forgets the scene, every named object and the parameters.
    void clearAll();

    void paramsClearAll();
    void paramsSetString(const char* name, const char* value);
    void paramsSetBool(const char* name, bool value);
    void paramsSetInt(const char* name, int value);
    void paramsSetFloat(const char* name, double value);
    void paramsSetColor(const char* name, float r, float g, float b, float a = 1.0f);
    void paramsSetPoint(const char* name, double x, double y, double z);
    void paramsSetVoid(const char* name, void* value);
    // List entries (shader nodes and texture mappers) follow the material's own parameters.
    void paramsStartList();
    void paramsPushList();
    void paramsEndList();

    // Begins a new scene: the geometry is emptied; cameras, lights and materials stay.
    bool startScene(int type = 0);
    bool startGeometry();
    bool endGeometry();
    // How a mesh is shaded: flat triangles, or smooth with a normal after each vertex.
    enum class MeshShading : int
    {
        Flat = 0,
        Smooth = 1,
    };
    bool startTriMesh(unsigned int& id, int vertices, int triangles, bool hasOrco, bool hasUV = false,
                      MeshShading type = MeshShading::Flat);
    int addVertex(double x, double y, double z);
    void addNormal(double x, double y, double z);
    int addUV(float u, float v);
    // Vertex and UV indices count from the mesh's first vertex; a triangle naming a missing vertex
    // is left out.
    bool addTriangle(int a, int b, int c, int uvA, int uvB, int uvC, const material_t* material);
    bool endTriMesh();

    bool createLight(const char* name);
    texture_t* createTexture(const char* name);
    material_t* createMaterial(const char* name);
    bool createCamera(const char* name);
    bool createBackground(const char* name);
    bool createIntegrator(const char* name);
    void setDrawParams(bool on);
    bool getDrawParams() const { return m_drawParams; }

    // Renders with the current render parameters on their thread count; returns when the image is
    // complete or the render was aborted. Runs on the caller's thread.
    void render(colorOutput_t& output, progressBar_t* progress = nullptr);
    // Stops a running render promptly; a render starting before the next scene still stops.
    void abort();
    // Copies the last rendered image into an output, then flushes it.
    bool getRenderedImage(colorOutput_t& output);

    // The parameters as last set (the render parameters between renders).
    const paraMap_t& getParams() const { return m_params; }
    // Rays traced by the last render, and whether it ran to the end.
    uint64_t lastRayCount() const { return m_lastRays; }
    bool lastRenderCompleted() const { return m_lastCompleted; }

    // The scene's geometry as the next render traces it (committed), and the render settings the
    // current parameters give; for measuring the ray kernel on its own.
    const RenderScene* committedScene();
    bool readRenderSettings(RenderSettings& settings) const;

  private:
    paraMap_t& currentParams();

    paraMap_t m_params;
    std::list<paraMap_t> m_listParams;
    bool m_inList = false;

    std::unique_ptr<RenderScene> m_scene;
    TriMesh* m_mesh = nullptr;
    std::map<std::string, CameraSettings> m_cameras;
    std::map<std::string, SunSettings> m_lights;
    std::map<std::string, BackgroundSettings> m_backgrounds;
    std::map<std::string, std::string> m_integratorTypes;
    std::map<std::string, IntegratorSettings> m_surfaceIntegrators;
    std::map<std::string, std::unique_ptr<texture_t>> m_textures;
    std::vector<std::unique_ptr<texture_t>> m_replacedTextures;
    std::map<std::string, material_t*> m_materials;
    std::vector<std::unique_ptr<material_t>> m_ownedMaterials;
    bool m_drawParams = false;

    std::atomic<bool> m_abort{false};
    std::mutex m_renderLock;
    std::mutex m_imageLock;
    int m_imageWidth = 0, m_imageHeight = 0, m_imageX = 0, m_imageY = 0;
    std::vector<float> m_image;
    std::atomic<uint64_t> m_lastRays{0};
    std::atomic<bool> m_lastCompleted{false};
};
} // namespace yafaray
