/*
 * Collects a scene through named parameters and mesh calls, then renders it. The setters fill a
 * parameter map or, while a list is open, its last entry; a create call reads what has gathered
 * there and files the result under a name. Rendering reads the same map for its settings and finds
 * camera, integrator and background by those names, so the render parameters must be set after the
 * last object is created. One lock keeps a render apart from clearing or restarting the scene, a
 * second guards the finished image, and an atomic flag carries the abort request.
 */
#include "yafrayInterface_t.h"

#include "ImageBuffer.h"
#include "ImageRenderer.h"
#include "RenderScene.h"
#include "RenderSettings.h"
#include "colorOutput_t.h"
#include "material_t.h"
#include "progressBar_t.h"
#include "texture_t.h"

#include <cstdio>
#include <thread>

namespace yafaray
{
namespace
{
void report(const std::string& text)
{
    std::fprintf(stderr, "Renderer: %s\n", text.c_str());
}
} // namespace

yafrayInterface_t::yafrayInterface_t() : m_scene(std::make_unique<RenderScene>()) {}

yafrayInterface_t::~yafrayInterface_t()
{
    // The abort request comes before the lock, so that a running render ends early. Taking the
    // lock then waits until that render has left the members about to be destroyed.
    abort();
    std::lock_guard<std::mutex> lock(m_renderLock);
}

void yafrayInterface_t::loadPlugins(const char*) {}

// Waits for a running render to finish. Material and texture pointers handed out earlier are
// invalid afterwards, since their owners are emptied here, so callers must drop any they have
// cached.
void yafrayInterface_t::clearAll()
{
    std::lock_guard<std::mutex> lock(m_renderLock);
    m_params.clear();
    m_listParams.clear();
    m_inList = false;
    m_scene->clear();
    m_mesh = nullptr;
    m_cameras.clear();
    m_lights.clear();
    m_backgrounds.clear();
    m_integratorTypes.clear();
    m_surfaceIntegrators.clear();
    m_materials.clear();
    m_ownedMaterials.clear();
    m_textures.clear();
    m_replacedTextures.clear();
    m_abort = false;
}

paraMap_t& yafrayInterface_t::currentParams()
{
    // An open list has at least one entry, because paramsStartList adds one as it sets m_inList;
    // back() relies on that.
    return m_inList ? m_listParams.back() : m_params;
}

void yafrayInterface_t::paramsClearAll()
{
    m_params.clear();
    m_listParams.clear();
    m_inList = false;
}

void yafrayInterface_t::paramsSetString(const char* name, const char* value)
{
    // A null value is stored as an empty string. The explicit std::string selects the text
    // alternative of the variant, as a plain character pointer can also convert to bool.
    currentParams().set(name, std::string(value ? value : ""));
}
void yafrayInterface_t::paramsSetBool(const char* name, bool value)
{
    currentParams().set(name, value);
}
void yafrayInterface_t::paramsSetInt(const char* name, int value)
{
    currentParams().set(name, value);
}
void yafrayInterface_t::paramsSetFloat(const char* name, double value)
{
    currentParams().set(name, value);
}
void yafrayInterface_t::paramsSetColor(const char* name, float r, float g, float b, float a)
{
    currentParams().set(name, colorA_t{r, g, b, a});
}
void yafrayInterface_t::paramsSetPoint(const char* name, double x, double y, double z)
{
    currentParams().set(name, point3d_t{x, y, z});
}
void yafrayInterface_t::paramsSetVoid(const char* name, void* value)
{
    currentParams().set(name, value);
}

void yafrayInterface_t::paramsStartList()
{
    // Entries of the previous list are dropped, and the first entry of the new one is ready for
    // the setters at once.
    m_listParams.clear();
    m_listParams.emplace_back();
    m_inList = true;
}

void yafrayInterface_t::paramsPushList()
{
    if (!m_inList)
        paramsStartList();
    else
        m_listParams.emplace_back();
}

void yafrayInterface_t::paramsEndList()
{
    // The entries stay in place for createMaterial; from here on the setters write to the object's
    // own parameters again.
    m_inList = false;
}

bool yafrayInterface_t::startScene(int)
{
    std::lock_guard<std::mutex> lock(m_renderLock);
    m_scene->clear();
    // The current mesh belongs to the geometry just emptied, so the pointer must not outlive it.
    // An abort requested before this call is forgotten too.
    m_mesh = nullptr;
    m_abort = false;
    return true;
}

bool yafrayInterface_t::startGeometry()
{
    return true;
}
bool yafrayInterface_t::endGeometry()
{
    return true;
}

bool yafrayInterface_t::startTriMesh(unsigned int& id, int vertices, int triangles, bool, bool hasUV,
                                     MeshShading type)
{
    // The id is the mesh's index in the scene, so it is read before the mesh is added: the first
    // mesh gets 0.
    id = unsigned(m_scene->meshes().size());
    TriMesh& mesh = m_scene->addMesh();
    mesh.hasUV = hasUV;
    mesh.smooth = type == MeshShading::Smooth;
    // Kept beyond reserving space: addTriangle accepts indices up to this announced count even
    // before the vertices arrive.
    mesh.expectedVertices = std::max(0, vertices);
    mesh.positions.reserve(size_t(mesh.expectedVertices) * 3);
    if (mesh.smooth)
        mesh.normals.reserve(size_t(mesh.expectedVertices));
    if (hasUV)
        mesh.uvs.reserve(size_t(mesh.expectedVertices) * 2);
    mesh.triangles.reserve(size_t(std::max(0, triangles)) * 3);
    mesh.materials.reserve(size_t(std::max(0, triangles)));
    m_mesh = &mesh;
    return true;
}

int yafrayInterface_t::addVertex(double x, double y, double z)
{
    if (!m_mesh)
        return -1;
    m_mesh->positions.push_back(float(x));
    m_mesh->positions.push_back(float(y));
    m_mesh->positions.push_back(float(z));
    return int(m_mesh->vertexCount()) - 1;
}

void yafrayInterface_t::addNormal(double x, double y, double z)
{
    // Normals sent for a flat mesh are ignored; endTriMesh expects one per vertex on a smooth
    // mesh.
    if (m_mesh && m_mesh->smooth)
        m_mesh->normals.push_back(Vec3(float(x), float(y), float(z)));
}

int yafrayInterface_t::addUV(float u, float v)
{
    if (!m_mesh)
        return -1;
    m_mesh->uvs.push_back(u);
    m_mesh->uvs.push_back(v);
    return int(m_mesh->uvs.size() / 2) - 1;
}

bool yafrayInterface_t::addTriangle(int a, int b, int c, int uvA, int uvB, int uvC,
                                    const material_t* material)
{
    if (!m_mesh)
        return false;
    // The larger of the announced and the present count is the limit. With 4 announced and none
    // added yet, index 3 is accepted and index 4 refused; endTriMesh checks again against the
    // vertices that really came.
    const int vertices = std::max(m_mesh->expectedVertices, int(m_mesh->vertexCount()));
    if (a < 0 || b < 0 || c < 0 || a >= vertices || b >= vertices || c >= vertices)
        return false;
    m_mesh->triangles.insert(m_mesh->triangles.end(), {uint32_t(a), uint32_t(b), uint32_t(c)});
    // Negative UV indices become 0, since the unsigned conversion would turn them into huge
    // numbers. The three arrays must grow together, because endTriMesh walks them by one triangle
    // number.
    m_mesh->uvTriangles.insert(
        m_mesh->uvTriangles.end(),
        {uint32_t(std::max(0, uvA)), uint32_t(std::max(0, uvB)), uint32_t(std::max(0, uvC))});
    m_mesh->materials.push_back(material);
    return true;
}

bool yafrayInterface_t::endTriMesh()
{
    if (!m_mesh)
        return false;
    TriMesh& mesh = *m_mesh;
    // The mesh is closed first, so later vertex or triangle calls are refused until the next
    // startTriMesh.
    m_mesh = nullptr;
    // Drop what the mesh's own data cannot back: triangles past the vertices given, normals or
    // texture coordinates that are missing.
    const uint32_t vertices = uint32_t(mesh.vertexCount());
    const uint32_t uvCount = uint32_t(mesh.uvs.size() / 2);
    // Anything other than exactly one normal per vertex makes the whole mesh flat.
    if (mesh.smooth && mesh.normals.size() != vertices)
        mesh.smooth = false;
    size_t kept = 0;
    // Compacts the arrays in place. kept is at most t, so writing does not overtake reading: if
    // triangle 1 of three is dropped, triangle 2 moves into its slot and the arrays shrink to two
    // triangles.
    for (size_t t = 0; t < mesh.materials.size(); ++t)
    {
        const uint32_t* v = &mesh.triangles[3 * t];
        if (v[0] >= vertices || v[1] >= vertices || v[2] >= vertices)
            continue;
        const uint32_t* uv = &mesh.uvTriangles[3 * t];
        // One kept triangle with a UV index out of range turns texture coordinates off for the
        // whole mesh. Dropped triangles were passed over above and have no say.
        if (mesh.hasUV && (uv[0] >= uvCount || uv[1] >= uvCount || uv[2] >= uvCount))
            mesh.hasUV = false;
        for (int k = 0; k < 3; ++k)
        {
            mesh.triangles[3 * kept + k] = v[k];
            mesh.uvTriangles[3 * kept + k] = uv[k];
        }
        mesh.materials[kept] = mesh.materials[t];
        ++kept;
    }
    mesh.triangles.resize(kept * 3);
    mesh.uvTriangles.resize(kept * 3);
    mesh.materials.resize(kept);
    return true;
}

bool yafrayInterface_t::createLight(const char* name)
{
    const std::string type = m_params.getString("type");
    if (type != "sunlight")
    {
        report("unknown light type \"" + type + "\"");
        return false;
    }
    SunSettings sun;
    sun.direction = normalize(m_params.getPoint("direction", point3d_t{0, 1, 0}).vec());
    sun.color = m_params.getColor("color", colorA_t{1, 1, 1, 1}).rgb();
    sun.power = float(m_params.getFloat("power", 1.0));
    sun.angle = float(m_params.getFloat("angle", 0.27));
    sun.samples = std::max(1, m_params.getInt("samples", 4));
    // An existing light of this name is replaced. A render takes every light in this map, without
    // the parameters naming it.
    m_lights[name] = sun;
    return true;
}

texture_t* yafrayInterface_t::createTexture(const char* name)
{
    const std::string type = m_params.getString("type");
    if (type != "image")
    {
        report("unknown texture type \"" + type + "\"");
        return nullptr;
    }
    const float gamma = float(m_params.getFloat("gamma", 1.0));
    const bool bicubic = m_params.getString("interpolate", "bilinear") == "bicubic";
    std::unique_ptr<texture_t> texture;
    // A pixel buffer is tried before the file name. Its pixels are copied, so the caller's buffer
    // has to live only until this call returns.
    if (auto* buffer = static_cast<ImageBuffer*>(m_params.getVoid("image_ptr")))
        texture.reset(texture_t::fromBuffer(*buffer, gamma, bicubic));
    if (!texture)
        texture.reset(texture_t::fromFile(m_params.getString("filename"), gamma, bicubic));
    if (!texture)
    {
        report(std::string("texture \"") + name + "\" has no image");
        return nullptr;
    }
    auto& slot = m_textures[name];
    if (slot)
        m_replacedTextures.push_back(std::move(slot)); // materials may still point at it
    slot = std::move(texture);
    return slot.get();
}

material_t* yafrayInterface_t::createMaterial(const char* name)
{
    // The list entries are passed along with the main parameters, even after paramsEndList, so
    // entries meant for an earlier material must be cleared before the next one is created.
    material_t* material = material_t::create(m_params, m_listParams, m_textures);
    if (!material)
    {
        report("unknown material type \"" + m_params.getString("type") + "\"");
        return nullptr;
    }
    // Ownership is kept apart from the name map: creating a second material under the same name
    // replaces the map entry, while triangles that point at the first one still find it alive.
    m_ownedMaterials.emplace_back(material);
    m_materials[name] = material;
    return material;
}

bool yafrayInterface_t::createCamera(const char* name)
{
    if (m_params.getString("type") != "perspective")
    {
        report("unknown camera type \"" + m_params.getString("type") + "\"");
        return false;
    }
    CameraSettings camera;
    camera.from = m_params.getPoint("from", point3d_t{0, 0, 0}).vec();
    camera.to = m_params.getPoint("to", point3d_t{0, 0, -1}).vec();
    camera.up = m_params.getPoint("up", point3d_t{0, 1, 0}).vec();
    camera.focal = float(m_params.getFloat("focal", 1.0));
    // The resolution is at least one pixel each way; it also serves as the default image size in
    // readRenderSettings.
    camera.resx = std::max(1, m_params.getInt("resx", 320));
    camera.resy = std::max(1, m_params.getInt("resy", 200));
    m_cameras[name] = camera;
    return true;
}

bool yafrayInterface_t::createBackground(const char* name)
{
    if (m_params.getString("type") != "constant")
    {
        report("unknown background type \"" + m_params.getString("type") + "\"");
        return false;
    }
    const colorA_t c = m_params.getColor("color", colorA_t{0, 0, 0, 1});
    BackgroundSettings background;
    background.color = c.rgb();
    background.alpha = c.a;
    background.power = float(m_params.getFloat("power", 1.0));
    m_backgrounds[name] = background;
    return true;
}

bool yafrayInterface_t::createIntegrator(const char* name)
{
    const std::string type = m_params.getString("type");
    if (type == "none")
    {
        // An integrator of this type is recorded by name but not as a surface integrator, so a
        // render that names it as its integrator finds none.
        m_integratorTypes[name] = type;
        return true;
    }
    if (type != "directlighting")
    {
        report("unknown integrator type \"" + type + "\"");
        return false;
    }
    IntegratorSettings in;
    in.doAO = m_params.getBool("do_AO", false);
    in.aoDistance = float(m_params.getFloat("AO_distance", 1.0));
    in.aoSamples = std::max(1, m_params.getInt("AO_samples", 32));
    in.aoColor = m_params.getColor("AO_color", colorA_t{1, 1, 1, 1}).rgb();
    in.rayDepth = std::max(0, m_params.getInt("raydepth", 5));
    in.transparentShadows = m_params.getBool("transpShad", false);
    in.shadowDepth = std::max(0, m_params.getInt("shadowDepth", 4));
    m_integratorTypes[name] = type;
    m_surfaceIntegrators[name] = in;
    return true;
}

void yafrayInterface_t::setDrawParams(bool on)
{
    m_drawParams = on;
}

const RenderScene* yafrayInterface_t::committedScene()
{
    return m_scene && m_scene->commit() ? m_scene.get() : nullptr;
}

bool yafrayInterface_t::readRenderSettings(RenderSettings& s) const
{
    const paraMap_t& p = m_params;
    // A missing camera or surface integrator fails the call. A missing background does not: the
    // settings then keep the background they came with.
    auto camera = m_cameras.find(p.getString("camera_name"));
    if (camera == m_cameras.end())
    {
        report("no camera \"" + p.getString("camera_name") + "\"");
        return false;
    }
    auto integrator = m_surfaceIntegrators.find(p.getString("integrator_name"));
    if (integrator == m_surfaceIntegrators.end())
    {
        report("no surface integrator \"" + p.getString("integrator_name") + "\"");
        return false;
    }
    s.camera = camera->second;
    s.integrator = integrator->second;
    auto background = m_backgrounds.find(p.getString("background_name"));
    if (background != m_backgrounds.end())
        s.background = background->second;
    for (const auto& light : m_lights)
        s.suns.push_back(light.second);
    OutputSettings& o = s.output;
    o.aaMinSamples = std::max(1, p.getInt("AA_minsamples", 1));
    o.aaPasses = std::max(1, p.getInt("AA_passes", 1));
    o.aaIncSamples = std::max(0, p.getInt("AA_inc_samples", 1));
    o.aaThreshold = float(p.getFloat("AA_threshold", 0.05));
    o.aaPixelWidth = float(p.getFloat("AA_pixelwidth", 1.5));
    const std::string filter = p.getString("filter_type", "box");
    o.filter = filter == "gauss" ? PixelFilterType::Gauss
                                 : (filter == "mitchell" ? PixelFilterType::Mitchell : PixelFilterType::Box);
    o.xstart = p.getInt("xstart", 0);
    o.ystart = p.getInt("ystart", 0);
    o.width = std::max(0, p.getInt("width", s.camera.resx));
    o.height = std::max(0, p.getInt("height", s.camera.resy));
    const int machine = int(std::thread::hardware_concurrency());
    const int threads = p.getInt("threads", 0);
    // Zero or a negative number asks for one thread per hardware thread. The library may report 0
    // when it cannot tell, hence the floor of 1.
    o.threads = threads > 0 ? threads : std::max(1, machine);
    o.gamma = float(p.getFloat("gamma", 1.0));
    o.clampRgb = p.getBool("clamp_rgb", false);
    return true;
}

void yafrayInterface_t::render(colorOutput_t& output, progressBar_t* progress)
{
    std::lock_guard<std::mutex> lock(m_renderLock);
    m_lastCompleted = false;
    m_lastRays = 0;
    RenderSettings settings;
    // An abort that is already pending, unusable settings or a failed commit end the call here.
    // The previous image is kept, the ray count reads 0, and the abort request is used up, so the
    // next render can start.
    if (m_abort || !readRenderSettings(settings) || !m_scene->commit())
    {
        m_abort = false;
        return;
    }
    ImageRenderer renderer(*m_scene, settings, m_abort);
    const bool completed = renderer.render(output, progress);
    {
        // The image has its own lock, so getRenderedImage can read the previous picture while a
        // long render holds m_renderLock, and waits only for this copy. The pixels are stored
        // whether or not the render ran to its end.
        std::lock_guard<std::mutex> imageLock(m_imageLock);
        m_image = renderer.image().pixels;
        m_imageWidth = renderer.image().width;
        m_imageHeight = renderer.image().height;
        m_imageX = settings.output.xstart;
        m_imageY = settings.output.ystart;
    }
    m_lastRays = renderer.rayCount();
    m_lastCompleted = completed;
    // Cleared at the end, so that an abort aimed at this render does not stop the next one.
    m_abort = false;
}

void yafrayInterface_t::abort()
{
    m_abort = true;
}

bool yafrayInterface_t::getRenderedImage(colorOutput_t& output)
{
    std::lock_guard<std::mutex> lock(m_imageLock);
    // With no image stored, the output receives neither pixels nor a flush.
    if (m_image.empty())
        return false;
    // Pixels are four floats each, row by row. The stored start offset puts them back in place:
    // with a start of 100, column 0 is delivered as column 100.
    for (int y = 0; y < m_imageHeight; ++y)
        for (int x = 0; x < m_imageWidth; ++x)
            output.putPixel(x + m_imageX, y + m_imageY,
                            &m_image[(size_t(y) * size_t(m_imageWidth) + size_t(x)) * 4], 4);
    output.flush();
    return true;
}
} // namespace yafaray
