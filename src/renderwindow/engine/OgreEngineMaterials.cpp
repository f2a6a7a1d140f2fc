// The engine's materials, textures and lights: records by name built into Ogre materials, the
// system materials, textures from images or files, and the scene lights.
#include "renderwindow/engine/OgreEngine.h"

#include <OGRE/Ogre.h>
#include <OGRE/Overlay/OgreFontManager.h>

#include <QBuffer>
#include <QByteArray>

namespace
{
// Holds material and texture records in maps by name and turns them into Ogre resources. Until
// createSystemMaterials sets m_materialsReady, applyMaterial and the two texture loaders only
// queue their work; that method then builds the fixed materials and works off the queues, textures
// before materials. getMaterial and its colour and texture variants find or make a record and pass
// a new one to applyMaterial, which builds either a blended or an opaque lit material and looks up
// the texture among those already registered. clearMaterials drops the records again except for
// four fixed names.
const Ogre::String& defaultGroup()
{
    return Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME;
}

// Gives back the material already held under the name, if there is one, so a rebuilt material
// stays the same Ogre object and whatever uses it takes on the new look. Old techniques are still
// in it; the caller has to remove them.
Ogre::MaterialPtr takeOrCreate(const std::string& name)
{
    Ogre::ResourcePtr resource =
        Ogre::MaterialManager::getSingleton().createOrRetrieve(name, defaultGroup()).first;
    return Ogre::static_pointer_cast<Ogre::Material>(resource);
}

// The last pass of the blended materials: multiplies the image by the vertex colours that carry
// selection and colour highlights (a blended pass cannot take them in without losing its own alpha).
void addTintPass(Ogre::Technique* technique, const std::string& textureName = std::string())
{
    Ogre::Pass* tint = technique->createPass();
    // Modulate multiplies what is already in the frame by this pass: white vertex colours leave it
    // alone, while (0.5, 1, 0.5) turns a grey of 0.8 into (0.4, 0.8, 0.4).
    tint->setSceneBlending(Ogre::SBT_MODULATE);
    // With lighting off, the diffuse source below is the bare vertex colour, so the lights do not
    // darken the image a second time.
    tint->setLightingEnabled(false);
    Ogre::TextureUnitState* unit =
        textureName.empty() ? tint->createTextureUnitState() : tint->createTextureUnitState(textureName, 0);
    unit->setColourOperationEx(Ogre::LBX_SOURCE1, Ogre::LBS_DIFFUSE);
    // Only the texture's alpha is used here; its colour went into the image with the first pass.
    unit->setAlphaOperation(Ogre::LBX_SOURCE1, Ogre::LBS_TEXTURE);
}

// Applies the vertex colours in a lit pass itself: they stand in for the pass's ambient and diffuse
// colours, and a last texture unit multiplies by the material colour, so white vertex colours give
// the plain material in a single pass.
void tintInPass(Ogre::Pass* pass, const Ogre::ColourValue& colour)
{
    pass->setVertexColourTracking(Ogre::TVC_AMBIENT | Ogre::TVC_DIFFUSE);
    // Multiplying by white changes nothing, so the extra unit is saved. The comparison includes
    // alpha, which a reflectance factor scales along with the colour.
    if (colour == Ogre::ColourValue::White)
        return;
    // Units work in order and this one multiplies the result so far, so a texture has to be added
    // to the pass before this function is called.
    Ogre::TextureUnitState* unit = pass->createTextureUnitState();
    unit->setColourOperationEx(Ogre::LBX_MODULATE, Ogre::LBS_MANUAL, Ogre::LBS_CURRENT, colour);
    // The alpha of the material colour plays no part: the alpha from the earlier stages goes
    // through unchanged.
    unit->setAlphaOperation(Ogre::LBX_SOURCE1, Ogre::LBS_CURRENT);
}

// The unit outputs the manual colour and drops whatever lighting and vertex colours gave. Relies
// on a newly created Ogre material having one technique with one pass. Unlike takeOrCreate, create
// does not accept a name already in use.
void buildContourMaterial(const std::string& name, const Ogre::ColourValue& colour)
{
    Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(name, defaultGroup());
    Ogre::TextureUnitState* unit = material->getTechnique(0)->getPass(0)->createTextureUnitState();
    unit->setColourOperationEx(Ogre::LBX_SOURCE1, Ogre::LBS_MANUAL, Ogre::LBS_CURRENT, colour);
    material->load();
}

// clearMaterials spares these names. They are the four that createSystemMaterials registers with
// getMaterial, so a name added there has to be added here as well, or its record is gone after the
// first clear.
bool isBuiltIn(const std::string& name)
{
    return name == "Default" || name == "Glass" || name == "Mirror" || name == "Plastic";
}

// Upper limit in pixels for the longer side of an image that loadTexture uploads; the shorter side
// follows in proportion.
const int kMaxTextureSize = 2048;
const char* const kOverlayFont = "BlueHighway";
} // namespace

// An existing record is returned whatever its kind, so the kind counts only for the first request
// of a name. The engine keeps ownership; clearMaterials deletes the records that are not built in.
EngineMaterial* OgreEngine::getMaterial(const std::string& name, EngineMaterialKind kind)
{
    if (EngineMaterial* existing = findMaterial(name))
        return existing;
    auto* material = new EngineMaterial(kind, name);
    applyMaterial(material);
    m_materials[name] = material;
    return material;
}

// A record matches by name and colour; its kind is not compared. A transparency of 0 means no
// change: a record asked for with 0.4 and then again with 0 stays at 0.4.
EngineMaterial* OgreEngine::getColourMaterial(const std::string& name, EngineMaterialKind kind,
                                              const Ogre::ColourValue& colour, double transparency)
{
    EngineMaterial* existing = findMaterial(name);
    if (existing && existing->colour == colour)
    {
        if (transparency != 0.0)
        {
            existing->transparency = static_cast<float>(transparency);
            applyMaterial(existing);
        }
        return existing;
    }
    auto* material = new EngineMaterial(kind, name, colour);
    if (transparency != 0.0)
        material->transparency = static_cast<float>(transparency);
    applyMaterial(material);
    // The old record is set aside instead of deleted, so pointers handed out earlier stay valid.
    // Both records share one name and therefore one Ogre material, which now shows the new colour
    // for users of either.
    if (existing)
        m_replacedMaterials.push_back(existing);
    m_materials[name] = material;
    return material;
}

// Works like getColourMaterial, with the texture name deciding whether the existing record fits. A
// new record has its texture and transparency filled in before applyMaterial runs, because the
// material is built from them there.
EngineMaterial* OgreEngine::getTextureMaterial(const std::string& name, EngineMaterialKind kind,
                                               const std::string& texture, double transparency)
{
    EngineMaterial* existing = findMaterial(name);
    if (existing && existing->texture == texture)
    {
        if (transparency != 0.0)
        {
            existing->transparency = static_cast<float>(transparency);
            applyMaterial(existing);
        }
        return existing;
    }
    auto* material = new EngineMaterial(kind, name);
    material->texture = texture;
    if (transparency != 0.0)
        material->transparency = static_cast<float>(transparency);
    applyMaterial(material);
    if (existing)
        m_replacedMaterials.push_back(existing);
    m_materials[name] = material;
    return material;
}

// Sees only the current record of a name; those moved to m_replacedMaterials are not found.
EngineMaterial* OgreEngine::findMaterial(const std::string& name) const
{
    auto it = m_materials.find(name);
    return it == m_materials.end() ? nullptr : it->second;
}

// Rebuilds the Ogre material from the record, so it has to run again after a field changes or
// after a texture named by the record is registered later. A record queued twice is simply built
// twice with the same result.
void OgreEngine::applyMaterial(EngineMaterial* record)
{
    if (!record)
        return;
    if (!m_materialsReady)
    {
        m_pendingMaterials.push_back(record);
        return;
    }

    std::string textureName;
    if (!record->texture.empty())
    {
        // Ogre knows a texture made from a pixmap by its record name and one read from a file by
        // its file name. If the texture is not registered yet, the name stays empty and the
        // material comes out in its plain colour.
        auto it = m_textures.find(record->texture);
        if (it != m_textures.end())
            textureName = it->second.pixmap ? it->first : it->second.fileName;
    }

    if (record->transparency > 0.0f)
    {
        // A transparency of 0.3 becomes an alpha of 0.7. The record's colour goes in as it is,
        // without the reflectance and specular values that the opaque branch uses.
        Ogre::ColourValue colour = record->colour;
        colour.a = 1.0f - record->transparency;
        // The blended material ends with its tint pass already: a second one would square the tint.
        buildBlendedMaterial(record->name, colour, false, textureName);
        return;
    }

    Ogre::MaterialPtr material = takeOrCreate(record->name);
    // Without this, the techniques of an earlier build would stay in the material ahead of the new
    // one.
    material->removeAllTechniques();
    Ogre::Technique* technique = material->createTechnique();
    Ogre::Pass* pass = technique->createPass();
    const Ogre::ColourValue diffuse = record->colour * record->diffuseReflect;
    pass->setAmbient(diffuse);
    pass->setDiffuse(diffuse);
    pass->setSpecular(record->specularColour * record->specularReflect);
    // The Diffuse render class gets a fixed shininess of 100, and the record's own exponent is
    // ignored for it.
    pass->setShininess(record->getRenderClass() != EngineMaterial::RenderClass::Diffuse ? record->exponent
                                                                                        : 100.0f);
    if (!textureName.empty())
        pass->createTextureUnitState(textureName, 0);
    tintInPass(pass, diffuse);
}

// The alpha of the colour sets how much of the background is covered: 1 hides it, 0 leaves it as
// it is. A two-sided material has one pass for each side of the faces and no tint pass, so vertex
// colours do not highlight it.
void OgreEngine::buildBlendedMaterial(const std::string& name, const Ogre::ColourValue& colour, bool twoSided,
                                      const std::string& textureName)
{
    Ogre::MaterialPtr material = takeOrCreate(name);
    material->removeAllTechniques();
    Ogre::Technique* technique = material->createTechnique();
    Ogre::Pass* first = technique->createPass();
    first->setSceneBlending(Ogre::SBF_SOURCE_ALPHA, Ogre::SBF_ONE_MINUS_SOURCE_ALPHA);
    first->setAmbient(colour);
    first->setDiffuse(colour);
    Ogre::TextureUnitState* unit = nullptr;
    if (textureName.empty())
    {
        unit = first->createTextureUnitState();
        // Mixes the flat colour with the lit one, the flat share being 1 - alpha. At alpha 0.3
        // that is 0.7 flat and 0.3 lit, so the more transparent a surface is, the less the lights
        // shade it.
        unit->setColourOperationEx(Ogre::LBX_BLEND_MANUAL, Ogre::LBS_MANUAL, Ogre::LBS_CURRENT, colour,
                                   Ogre::ColourValue::White, 1.0f - colour.a);
        // The alpha is fixed to that of the colour, so neither lighting nor vertex colours can
        // change how see-through the surface is.
        unit->setAlphaOperation(Ogre::LBX_SOURCE1, Ogre::LBS_MANUAL, Ogre::LBS_CURRENT, colour.a);
    }
    else
    {
        // By default a unit multiplies the lit colour and alpha by the texture: an alpha of 0.7
        // and a texel alpha of 0.5 give 0.35.
        unit = first->createTextureUnitState(textureName, 0);
    }

    if (twoSided)
    {
        // Back faces first, then front faces, so the far side shows through the near one.
        first->setCullingMode(Ogre::CULL_ANTICLOCKWISE);
        Ogre::Pass* second = technique->createPass();
        second->setSceneBlending(Ogre::SBF_SOURCE_ALPHA, Ogre::SBF_ONE_MINUS_SOURCE_ALPHA);
        second->setAmbient(colour);
        second->setDiffuse(colour);
        second->setDepthWriteEnabled(false);
        second->setCullingMode(Ogre::CULL_CLOCKWISE);
        *second->createTextureUnitState() = *unit;
        // A positive bias pulls the surface towards the camera, so it wins over geometry lying in
        // the same plane. The value is handed to the passes present at the time, so both have to
        // exist by now.
        material->setDepthBias(1.0f, 0.0f);
    }
    else
    {
        addTintPass(technique, textureName);
    }
    // This too reaches only the passes that exist already, hence its place after the last one is
    // added. Without depth writes, things behind the surface that are drawn later are not cut
    // away.
    technique->setDepthWriteEnabled(false);
    material->load();
}

// True means the entry was newly queued. A name already waiting keeps its first entry, and once
// the system materials are ready nothing is queued any more.
bool OgreEngine::queueTexture(const std::string& name, const TextureEntry& entry)
{
    if (!m_materialsReady)
    {
        if (m_pendingTextures.count(name))
            return false;
        m_pendingTextures[name] = entry;
        return true;
    }
    return false;
}

// Returns true only when an image was newly queued or uploaded. False covers both a texture that
// already stands and a failure, so the result alone does not tell the two apart.
bool OgreEngine::loadTexture(const std::string& name, const std::shared_ptr<QPixmap>& pixmap)
{
    if (!m_materialsReady)
        return queueTexture(name, TextureEntry{std::string(), pixmap});

    auto registered = m_textures.find(name);
    if (registered != m_textures.end() && registered->second.pixmap == pixmap)
        return false;
    if (registered != m_textures.end() && registered->second.pixmap)
    {
        // The same record read again (the material library saved, a project reopened) hands over a new
        // pixmap of the same picture: the texture stands; only another picture replaces its image.
        const std::shared_ptr<QPixmap> held = registered->second.pixmap;
        if (!pixmap || pixmap->isNull() || pixmap->cacheKey() == held->cacheKey() ||
            pixmap->toImage() == held->toImage())
        {
            // Holding the newer pixmap lets the next call with the same pointer stop at the first
            // check, without comparing images again.
            if (pixmap && !pixmap->isNull())
                registered->second.pixmap = pixmap;
            return false;
        }
    }
    // A pixmap that failed before is not tried again, which also keeps its warning from being
    // repeated; a different pixmap under the same name gets its own try.
    if (auto failed = m_failedTextures.find(name); failed != m_failedTextures.end() && failed->second == pixmap)
        return false;
    if (!Ogre::TextureManager::getSingletonPtr())
    {
        // Without a render system there is nothing to hold textures.
        showWarning("Error loading", "Unable to load texture: " + name);
        return false;
    }

    try
    {
        // The picture reaches Ogre as a BMP in memory. The stream below neither copies nor owns
        // these bytes, so they have to live until the image has been decoded.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // A missing pixmap or a failed save is thrown as an Ogre exception, so it ends in the same
        // handler as a decoding or upload error.
        if (!pixmap || !pixmap->save(&buffer, "bmp"))
            OGRE_EXCEPT(Ogre::Exception::ERR_INVALIDPARAMS, "The image cannot be written",
                        "OgreEngine::loadTexture");
        Ogre::DataStreamPtr stream(
            new Ogre::MemoryDataStream(bytes.data(), static_cast<size_t>(bytes.size()), false));
        Ogre::Image image;
        image.load(stream, "bmp");

        const Ogre::uint32 width = image.getWidth();
        const Ogre::uint32 height = image.getHeight();
        // The longer side is cut to the limit: 4096 x 1024 has aspect 4 and becomes 2048 x 512,
        // while 1000 x 4000 has aspect 0.25 and becomes 512 x 2048. Smaller images keep their
        // size.
        const float aspect = static_cast<float>(width) / static_cast<float>(height);
        if (aspect >= 1.0f && width > kMaxTextureSize)
            image.resize(kMaxTextureSize, static_cast<Ogre::ushort>(kMaxTextureSize / aspect),
                         Ogre::Image::FILTER_BILINEAR);
        else if (aspect < 1.0f && height > kMaxTextureSize)
            image.resize(static_cast<Ogre::ushort>(aspect * kMaxTextureSize), kMaxTextureSize,
                         Ogre::Image::FILTER_BILINEAR);

        Ogre::TextureManager& textures = Ogre::TextureManager::getSingleton();
        if (Ogre::TexturePtr held = textures.getByName(name, defaultGroup()))
        {
            // A new picture under a registered name: the materials that use the texture keep it and
            // show the new image.
            held->unload();
            // Ogre ignores loadImage on a texture that is still loaded, so the unload has to come
            // first.
            held->loadImage(image);
        }
        else
            textures.loadImage(name, defaultGroup(), image, Ogre::TEX_TYPE_2D, Ogre::MIP_DEFAULT, 1.0f, false,
                               Ogre::PF_UNKNOWN, false);
        // The entry is written only after the upload has gone through, so a failed picture does
        // not displace the entry of an earlier one.
        m_textures[name] = TextureEntry{std::string(), pixmap};
        m_failedTextures.erase(name);
        return true;
    }
    catch (const Ogre::Exception&)
    {
        m_failedTextures[name] = pixmap;
        showWarning("Error loading", "Unable to load texture: " + name);
        return false;
    }
}

// Ogre reads the file itself and knows the texture by fileName, while the engine asks for it by
// name. A registered name is left alone even if the file differs. Failures are not remembered, so
// a further call tries and warns again.
bool OgreEngine::loadTextureFile(const std::string& name, const std::string& fileName)
{
    if (!m_materialsReady)
        return queueTexture(name, TextureEntry{fileName, nullptr});
    if (m_textures.count(name))
        return false;
    if (!Ogre::TextureManager::getSingletonPtr())
    {
        showWarning("Error loading", "Unable to load texture: " + name);
        return false;
    }
    try
    {
        Ogre::TextureManager::getSingleton().load(fileName, defaultGroup(), Ogre::TEX_TYPE_2D,
                                                  Ogre::MIP_DEFAULT, 1.0f, Ogre::PF_UNKNOWN, false);
        m_textures[name] = TextureEntry{fileName, nullptr};
        return true;
    }
    catch (const Ogre::Exception&)
    {
        showWarning("Error loading", "Unable to load texture: " + name);
        return false;
    }
}

// Gives the name under which Ogre holds the texture, or an empty string if it is not registered.
// The reference can point into m_textures, so a caller that needs the name beyond clearMaterials
// has to copy it.
const Ogre::String& OgreEngine::resolveTextureName(const std::string& name) const
{
    auto it = m_textures.find(name);
    if (it == m_textures.end())
        return Ogre::BLANKSTRING;
    return it->second.pixmap ? it->first : it->second.fileName;
}

// Null stands both for an unknown name and for a texture read from a file, which has no pixmap.
std::shared_ptr<QPixmap> OgreEngine::getTexturePixmap(const std::string& name) const
{
    auto it = m_textures.find(name);
    return it == m_textures.end() ? nullptr : it->second.pixmap;
}

// Deletes the records themselves, so pointers to materials that are not built in must not be used
// afterwards. Records in m_replacedMaterials are left as they are.
void OgreEngine::clearMaterials()
{
    for (auto it = m_materials.begin(); it != m_materials.end();)
    {
        if (isBuiltIn(it->first))
        {
            ++it;
            continue;
        }
        // A record still queued has no Ogre material yet.
        if (Ogre::MaterialManager::getSingletonPtr() &&
            Ogre::MaterialManager::getSingleton().resourceExists(it->first, defaultGroup()))
            Ogre::MaterialManager::getSingleton().remove(it->first, defaultGroup());
        // Nor may it be applied after it is gone.
        m_pendingMaterials.remove(it->second);
        delete it->second;
        it = m_materials.erase(it);
    }
    // Goes together with removing Ogre's textures: an entry left here would make the loaders take
    // a removed texture for a standing one. Emptying the failures gives each picture a fresh try.
    m_textures.clear();
    m_failedTextures.clear();
    if (Ogre::TextureManager::getSingletonPtr())
        Ogre::TextureManager::getSingleton().removeAll();
}

void OgreEngine::createSystemMaterials()
{
    // Set before anything else, because the calls below go through applyMaterial and the texture
    // loaders, which would otherwise put their work back in the queues.
    m_materialsReady = true;

    buildBlendedMaterial("SystemAssemblyMaterial", Ogre::ColourValue(0.9f, 0.9f, 0.9f, 0.15f), true,
                         std::string());
    buildBlendedMaterial("SystemSelectedAssemblyMaterial", Ogre::ColourValue(0.11f, 0.67f, 0.25f, 0.15f),
                         true, std::string());

    Ogre::MaterialPtr project =
        Ogre::MaterialManager::getSingleton().create("SystemProjectMaterial", defaultGroup());
    // White adds no extra unit, so the lit colour of the wall comes from its vertex colours alone.
    tintInPass(project->getTechnique(0)->getPass(0), Ogre::ColourValue::White);

    buildBlendedMaterial("SystemProjectTransparentMaterial", Ogre::ColourValue(0.9f, 0.9f, 0.9f, 0.3f), false,
                         std::string());
    // With alpha 0 the blend is 0 x wall + 1 x background, so nothing of the wall shows.
    buildBlendedMaterial("SystemProjectHiddenMaterial", Ogre::ColourValue(0.0f, 0.0f, 0.0f, 0.0f), false,
                         std::string());
    // A see-through or hidden wall stands in front of the room: the modulating tint pass would darken
    // everything behind it by the wall's colour. The wall's colour (its highlight) enters the blended
    // pass instead.
    for (const char* name : {"SystemProjectTransparentMaterial", "SystemProjectHiddenMaterial"})
        if (Ogre::MaterialPtr wall = Ogre::MaterialManager::getSingleton().getByName(name, defaultGroup()))
        {
            Ogre::Technique* technique = wall->getTechnique(0);
            // Removing pass 1 moves later passes down by one, so the loop ends with only the
            // blended pass left.
            while (technique->getNumPasses() > 1)
                technique->removePass(1);
            // Vertex colours enter only the lit share of the mix, 0.3 for the transparent wall;
            // the texture unit still sets the alpha.
            technique->getPass(0)->setVertexColourTracking(Ogre::TVC_AMBIENT | Ogre::TVC_DIFFUSE);
            wall->load();
        }
    buildContourMaterial("SystemProjectContourMaterial", Ogre::ColourValue(0.2f, 0.2f, 0.2f, 1.0f));
    buildContourMaterial("SystemHoleContourMaterial", Ogre::ColourValue(0.0f, 0.0f, 0.0f, 1.0f));
    buildContourMaterial("SystemInvalidHoleContourMaterial", Ogre::ColourValue(1.0f, 0.0f, 0.0f, 1.0f));
    buildContourMaterial("SystemSelectedHoleContourMaterial", Ogre::ColourValue(0.11f, 0.67f, 0.25f, 1.0f));
    buildContourMaterial("SystemSelectedProjectContourMaterial", Ogre::ColourValue(0.5f, 1.0f, 0.5f, 1.0f));

    // Texture filtering lives with the textures, which need a render system.
    if (Ogre::TextureManager::getSingletonPtr())
    {
        Ogre::MaterialManager::getSingleton().setDefaultTextureFiltering(Ogre::TFO_ANISOTROPIC);
        Ogre::MaterialManager::getSingleton().setDefaultAnisotropy(8);
        // Texture units that only combine colours are drawn with Ogre's warning texture bound. Made on
        // first use it would get mipmaps, which a software renderer generates with a shader it first
        // compiles; it is made here without them (an 8 x 8 texture read at one texel).
        Ogre::TextureManager& textures = Ogre::TextureManager::getSingleton();
        // Kept so that it can be put back: loadTexture and loadTextureFile ask for MIP_DEFAULT and
        // would otherwise get no mipmaps either.
        const Ogre::uint32 mipmaps = textures.getDefaultNumMipmaps();
        textures.setDefaultNumMipmaps(0);
        textures._getWarningTexture();
        textures.setDefaultNumMipmaps(mipmaps);
    }

    // The overlay font's glyphs are only known once its texture is loaded; a text laid out
    // before that draws nothing, so the font is made ready here, with the other system material.
    if (Ogre::TextureManager::getSingletonPtr() && Ogre::FontManager::getSingletonPtr())
    {
        if (Ogre::FontPtr font = Ogre::FontManager::getSingleton().getByName(kOverlayFont))
        {
            font->load();
            font->getMaterial()->load();
        }
    }

    getMaterial("Default", EngineMaterialKind::Default);
    getMaterial("Glass", EngineMaterialKind::Glass);
    getMaterial("Mirror", EngineMaterialKind::Mirror);
    getMaterial("Plastic", EngineMaterialKind::Plastic);

    // Textures go first, since applyMaterial looks them up in m_textures and a material built
    // before its texture would stay plain. The clear is needed because a container that was moved
    // from need not be empty.
    const auto pendingTextures = std::move(m_pendingTextures);
    m_pendingTextures.clear();
    for (const auto& entry : pendingTextures)
    {
        if (entry.second.pixmap)
            loadTexture(entry.first, entry.second.pixmap);
        else
            loadTextureFile(entry.first, entry.second.fileName);
    }

    // Worked off in the order of queueing: if a record was replaced while waiting, the newer one
    // of the same name is built last and its look stays.
    const auto pendingMaterials = std::move(m_pendingMaterials);
    m_pendingMaterials.clear();
    for (EngineMaterial* material : pendingMaterials)
        applyMaterial(material);
}

// Needs m_sceneManager to be set, and fits one run per scene manager, because Ogre does not accept
// a second light of the same name.
void OgreEngine::createLights()
{
    m_sceneManager->setAmbientLight(Ogre::ColourValue(0.3f, 0.3f, 0.3f, 1.0f));

    struct LightSpec
    {
        const char* name;
        Ogre::Vector3 direction;
        Ogre::ColourValue diffuse;
        Ogre::ColourValue specular;
    };
    // The second light shines roughly against the first and weaker, which brightens the sides the
    // first one leaves dark. Its specular colour is black, so only the first makes highlights.
    const LightSpec lights[] = {
        {"MainLight", Ogre::Vector3(0.65f, -0.75f, -0.5f), Ogre::ColourValue(0.8f, 0.8f, 0.8f),
         Ogre::ColourValue(1, 1, 1)},
        {"ConterLight", Ogre::Vector3(-0.5f, 0.5f, 0.5f), Ogre::ColourValue(0.5f, 0.5f, 0.5f),
         Ogre::ColourValue(0, 0, 0)},
    };
    for (const LightSpec& entry : lights)
    {
        Ogre::Light* light = m_sceneManager->createLight(entry.name);
        light->setType(Ogre::Light::LT_DIRECTIONAL);
        light->setDiffuseColour(entry.diffuse);
        light->setSpecularColour(entry.specular);
        Ogre::SceneNode* node =
            m_sceneManager->getRootSceneNode()->createChildSceneNode(std::string(entry.name) + "Node");
        node->attachObject(light);
        // The node carries the direction and the attached light follows it. The main direction has
        // a length of about 1.11 and is normalised to about (0.58, -0.67, -0.45).
        node->setDirection(entry.direction.normalisedCopy(), Ogre::Node::TS_WORLD);
    }
}
