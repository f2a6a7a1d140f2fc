// Engine start-up with a real render window for the tests, and test meshes.
#include "EngineTestSupport.h"

#include <OGRE/Ogre.h>

#include <QApplication>
#include <QDir>

namespace enginetest
{
namespace
{
// Ogre draws into the window; Qt paints nothing there.
class NativeWidget : public QWidget
{
  public:
    // Works together with WA_PaintOnScreen, which the EngineWithView constructor sets: with both,
    // Qt keeps its backing store off this window and cannot cover a frame Ogre has drawn.
    QPaintEngine* paintEngine() const override { return nullptr; }
};
} // namespace

QString programFolder()
{
    // An unset variable and one set to nothing both read as empty here, and then the folder
    // compiled in through the macro of the same name is used.
    const QString folder = qEnvironmentVariable("TW_TEST_PROGRAM_DIR");
    return folder.isEmpty() ? QStringLiteral(TW_TEST_PROGRAM_DIR) : folder;
}

OgreEngine::Options testOptions(const QString& logFolder,
                                const std::shared_ptr<std::vector<Message>>& messages)
{
    // The defaults read the per-user folders, which the test main has moved to a private temporary folder
    // (Qt's own test mode would share ~/.qttest between test processes running in parallel).
    OgreEngine::Options options = OgreEngine::defaultOptions();
    // QDir hands the path back without a closing separator, so one is added; a relative folder is
    // resolved against the current directory.
    options.resourceFolder = QDir(programFolder()).absolutePath().toStdString() + "/";
    options.logFile = QDir(logFolder).absoluteFilePath(QStringLiteral("Ogre.log")).toStdString();
    options.logManager = new RecordingLogManager(messages);
    return options;
}

// Returns early when the engine or the window cannot be made and leaves the later pointers null,
// so a test has to check engine() before using the rest.
EngineWithView::EngineWithView(bool complete, int width, int height)
{
    m_engine = OgreEngine::create(testOptions(m_folder.path(), m_messages));
    if (!m_engine)
        return;
    m_widget = std::make_unique<NativeWidget>();
    m_widget->setAttribute(Qt::WA_NativeWindow);
    m_widget->setAttribute(Qt::WA_PaintOnScreen);
    m_widget->setAttribute(Qt::WA_NoSystemBackground);
    m_widget->resize(width, height);
    m_widget->show();
    // Lets Qt deliver the show and resize events before the engine takes the widget for its render
    // window.
    QApplication::processEvents();
    m_window = m_engine->createRenderWindow("OgreView_0", m_widget.get());
    if (!m_window)
        return;
    m_camera = m_engine->getSceneManager()->createCamera("TestCamera");
    Ogre::SceneNode* node = m_engine->getSceneManager()->getRootSceneNode()->createChildSceneNode();
    node->attachObject(m_camera);
    node->setPosition(0, 0, 50);
    m_camera->setNearClipDistance(0.5f);
    // The casts matter: 320 / 240 in integers would give 1 in place of 1.33 and stretch the
    // picture.
    m_camera->setAspectRatio(float(width) / float(height));
    Ogre::Viewport* viewport = m_window->addViewport(m_camera);
    viewport->setBackgroundColour(Ogre::ColourValue(0.8f, 0.8f, 0.8f));
    if (complete)
        completeStartup();
}

// Resource groups come first, so that Ogre has parsed their scripts before materials are built. A
// view constructed with false stays in the queueing state until a test calls this.
void EngineWithView::completeStartup()
{
    Ogre::ResourceGroupManager::getSingleton().initialiseAllResourceGroups();
    m_engine->createSystemMaterials();
    m_engine->createLights();
}

EngineWithView::~EngineWithView()
{
    // A test may have destroyed the engine itself.
    if (m_engine && m_window && OgreEngine::getInstance() == m_engine)
    {
        // Viewport and window go while the widget behind them still exists, as the members are
        // destroyed after this body. m_folder is declared first and so goes last, after the engine
        // that logs into it.
        m_window->removeAllViewports();
        m_engine->getRoot()->destroyRenderTarget(m_window);
    }
    OgreEngine::destroy();
}

QString EngineWithView::logFile() const
{
    return QDir(m_folder.path()).absoluteFilePath(QStringLiteral("Ogre.log"));
}

bool EngineWithView::saveScreenshot(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // False renders without swapping buffers, so the new frame is still there to be read by the
    // next call.
    m_window->update(false);
    m_window->writeContentsToFile(path.toStdString());
    return QFileInfo::exists(path);
}

// Each sub-mesh gets its own copy of the complete position list, so the indices of a list refer to
// positions directly and need no offset per sub-mesh.
Ogre::MeshPtr makeTriangleMesh(const std::string& name, const std::vector<Ogre::Vector3>& positions,
                               const std::vector<std::vector<Ogre::uint32>>& subMeshIndices,
                               const std::vector<std::string>& materials)
{
    const Ogre::String& group = Ogre::ResourceGroupManager::DEFAULT_RESOURCE_GROUP_NAME;
    Ogre::MeshPtr mesh = Ogre::MeshManager::getSingleton().createManual(name, group);
    Ogre::AxisAlignedBox bounds;
    for (size_t s = 0; s < subMeshIndices.size(); ++s)
    {
        Ogre::SubMesh* sub = mesh->createSubMesh();
        sub->useSharedVertices = false;
        sub->vertexData = new Ogre::VertexData();
        sub->vertexData->vertexCount = positions.size();
        sub->vertexData->vertexDeclaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
        // The last argument asks for a shadow copy in main memory; the hardware buffer itself is
        // write-only and could not be read back for picking.
        auto vbuf = Ogre::HardwareBufferManager::getSingleton().createVertexBuffer(
            sizeof(float) * 3, positions.size(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY, true);
        std::vector<float> data;
        for (const Ogre::Vector3& p : positions)
        {
            data.insert(data.end(), {p.x, p.y, p.z});
            bounds.merge(p);
        }
        vbuf->writeData(0, vbuf->getSizeInBytes(), data.data(), true);
        sub->vertexData->vertexBufferBinding->setBinding(0, vbuf);
        const auto& indices = subMeshIndices[s];
        auto ibuf = Ogre::HardwareBufferManager::getSingleton().createIndexBuffer(
            Ogre::HardwareIndexBuffer::IT_32BIT, indices.size(), Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY,
            true);
        ibuf->writeData(0, ibuf->getSizeInBytes(), indices.data(), true);
        sub->indexData->indexBuffer = ibuf;
        sub->indexData->indexCount = indices.size();
        // Sub-meshes beyond the end of materials fall back to "Default": with one name for two
        // lists, the second gets it.
        sub->setMaterialName(s < materials.size() ? materials[s] : std::string("Default"), group);
    }
    // Ogre does not work out bounds for a mesh filled by hand, and with an empty box its entities
    // would be missed by ray queries and culled from view.
    mesh->_setBounds(bounds);
    mesh->_setBoundingSphereRadius(bounds.getHalfSize().length());
    mesh->load();
    return mesh;
}
} // namespace enginetest
