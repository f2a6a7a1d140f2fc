#include "QuorrelMain.h"

#include "CheckedMesh.h"
#include "ConverterOptions.h"
#include "IDTFSerializer.h"
#include "IdtfConverterRunner.h"
#include "PdfPage.h"
#include "ScenePicture.h"
#include "SceneViewConfig.h"

#include <OGRE/Ogre.h>
#include <OGRE/OgreDefaultHardwareBufferManager.h>
#include <OGRE/OgreMeshSerializer.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <unistd.h>
#include <vector>

namespace
{
// Reached by the mesh loading and the clean-up without being handed over.
Ogre::MeshSerializer* g_meshSerializer = nullptr;
Ogre::IDTFSerializer* g_idtfSerializer = nullptr;

void removeFileIfPresent(const char* name)
{
    std::remove(name);
}

void removeTempFiles()
{
    if (g_idtfSerializer)
        g_idtfSerializer->removeTextureFiles();
    std::cout << "removing idtf file" << std::endl;
    removeFileIfPresent(Ogre::IDTFSerializer::outputFileName);
    std::cout << "removing u3d file" << std::endl;
    removeFileIfPresent(temporaryU3dName);
}

std::string getCurrentFolder()
{
    char buffer[4096];
    return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

// The GL render system is what the engine expects; the conversion itself renders nothing, so a
// machine without a display converts without it.
void startRenderSystem(Ogre::Root& root)
{
    try
    {
        root.loadPlugin(std::string(TW_OGRE_PLUGIN_DIR) + "/RenderSystem_GL.so");
        const Ogre::RenderSystemList& renderers = root.getAvailableRenderers();
        if (renderers.empty())
            return;
        Ogre::RenderSystem* renderSystem = renderers.front();
        root.setRenderSystem(renderSystem);
        Ogre::ConfigOptionMap& options = const_cast<Ogre::ConfigOptionMap&>(renderSystem->getConfigOptions());
        auto floatingPoint = options.find("Floating-point mode");
        if (floatingPoint != options.end())
            floatingPoint->second.currentValue = "Consistent";
        root.initialise(false, "OGRE Render Window");
    }
    catch (const Ogre::Exception& e)
    {
        Ogre::LogManager::getSingleton().logMessage("Converting without a render system: " +
                                                    e.getDescription());
        root.setRenderSystem(nullptr);
    }
}

// Loads the mesh and writes the IDTF file. Returns an empty text, or what was wrong with the input.
std::string loadMeshAndWriteIdtf(const ConverterOptions& options, SceneViewConfig& config,
                                 ScenePicture& picture)
{
    Ogre::ResourceGroupManager& groups = Ogre::ResourceGroupManager::getSingleton();
    groups.addResourceLocation(".", "FileSystem", Ogre::RGN_DEFAULT);
    groups.initialiseResourceGroup(Ogre::RGN_DEFAULT);

    Ogre::LogManager::getSingleton().logMessage("Loaded Materials: ", Ogre::LML_NORMAL);
    auto materials = Ogre::MaterialManager::getSingleton().getResourceIterator();
    while (materials.hasMoreElements())
        Ogre::LogManager::getSingleton().logMessage(materials.getNext()->getName());

    std::ifstream file(options.source, std::ios::in | std::ios::binary);
    if (!file.is_open())
        return "Unable to load file " + options.source;
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad())
        return "Unable to load file " + options.source;
    file.close();
    meshcheck::CheckedMesh mesh;
    const std::string meshFault = mesh.read(bytes.data(), bytes.size(), "conversion", *g_meshSerializer);
    if (!meshFault.empty())
        return "Invalid mesh file " + options.source + ": " + meshFault;

    const std::string fault = checkSceneViewIndices(config.hierarchy, mesh.get()->getNumSubMeshes());
    if (!fault.empty())
        return "Invalid scene view configuration: " + fault;

    g_idtfSerializer->exportMesh(config.hierarchy, mesh.get(), config.lights, config.boundsNodeNames);
    // The picture shows what the PDF's view shows: without the hidden bounds and the x label.
    std::vector<std::string> hidden = config.boundsNodeNames;
    hidden.push_back("xlabel");
    picture.collect(*mesh.get(), g_idtfSerializer->nodes(), hidden);
    return std::string();
}

// Writes the PDF beside the destination first, so an existing file is replaced only by a finished one.
int writePdfInPlace(const std::string& destination, const SceneViewConfig& config,
                    const ScenePicture& picture)
{
    const std::string partial = destination + ".partial";
    if (writePdf(partial, config, &picture) != 0)
    {
        std::remove(partial.c_str());
        return 1;
    }
    if (std::rename(partial.c_str(), destination.c_str()) != 0)
    {
        std::remove(partial.c_str());
        std::cout << "Cannot write " << destination << std::endl;
        return 1;
    }
    return 0;
}
} // namespace

int runQuorrel(int argc, char** argv)
{
    if (argc < 2)
    {
        printUsage(std::cout);
        return -1;
    }

    int exitCode = 0;
    Ogre::Root* root = nullptr;
    Ogre::Math* math = nullptr;
    Ogre::DefaultHardwareBufferManager* bufferManager = nullptr;
    Ogre::DefaultTextureManager* textureManager = nullptr;
    try
    {
        ConverterOptions options;
        if (!readCommandLine(argc, argv, options, std::cout))
            return 1;

        root = new Ogre::Root("", "ogre.cfg", "Ogre.log");
        if (!options.logName.empty())
            Ogre::LogManager::getSingleton().createLog(options.logName, false, !options.quiet, false);
        startRenderSystem(*root);

        math = new Ogre::Math(4096);
        Ogre::MaterialManager::getSingleton().initialise();
        g_meshSerializer = new Ogre::MeshSerializer();
        g_idtfSerializer = new Ogre::IDTFSerializer();
        bufferManager = new Ogre::DefaultHardwareBufferManager();
        // Texture units of the material scripts need a texture manager; a render system without a
        // window has none, and nothing is rendered here.
        if (!Ogre::TextureManager::getSingletonPtr())
            textureManager = new Ogre::DefaultTextureManager();

        if (options.sourceEnding != "mesh")
        {
            std::cout << "Unknown input type.\n";
            exitCode = 1;
        }
        else
        {
            removeTempFiles();
            const std::string configPath = configPathFor(options.source);
            SceneViewConfig config = readSceneViewConfig(configPath, std::cout);
            if (!config.valid)
            {
                std::cout << "Invalid scene view configuration: " << configPath << std::endl;
                exitCode = 1;
            }
            else
            {
                ScenePicture picture;
                const std::string fault = loadMeshAndWriteIdtf(options, config, picture);
                if (!fault.empty())
                {
                    std::cout << fault << std::endl;
                    exitCode = 1;
                }
                else
                {
                    const std::string folder = getCurrentFolder();
                    const std::string u3dPath = folder + "/" + temporaryU3dName;
                    const std::string idtfPath = folder + "/" + Ogre::IDTFSerializer::outputFileName;
                    if (runIdtfConverter(u3dPath, idtfPath) != 0 ||
                        writePdfInPlace(options.destination, config, picture) != 0)
                    {
                        std::cout << "Cannot convert from idtf to u3d.\n";
                        exitCode = 1;
                    }
                }
            }
        }
    }
    catch (const Ogre::Exception& e)
    {
        std::cout << "Exception caught: " << e.getDescription();
        exitCode = 1;
    }
    catch (const std::exception& e)
    {
        std::cout << "Exception caught: " << e.what() << std::endl;
        exitCode = 1;
    }
    catch (...)
    {
        std::cout << "Exception caught: unknown exception" << std::endl;
        exitCode = 1;
    }

    if (root)
        removeTempFiles();
    delete g_idtfSerializer;
    g_idtfSerializer = nullptr;
    delete g_meshSerializer;
    g_meshSerializer = nullptr;
    delete math;
    delete textureManager;
    delete bufferManager;
    delete root;
    std::cout.flush();
    return exitCode;
}
