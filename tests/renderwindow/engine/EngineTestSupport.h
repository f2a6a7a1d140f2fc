// Test helpers for the 3D engine: a recording message sink, engine options that keep the log in
// a temporary folder, a native window that completes start-up, and meshes built from triangles.
#pragma once

#include "renderwindow/engine/LogManager.h"
#include "renderwindow/engine/OgreEngine.h"

#include <OGRE/OgreMesh.h>
#include <OGRE/OgreVector.h>

#include <QTemporaryDir>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace Ogre
{
class Camera;
class RenderWindow;
class Entity;
} // namespace Ogre

namespace enginetest
{
struct Message
{
    int kind;
    std::string title;
    std::string text;
    bool isLogLine;
};

// Records into a list that outlives the sink (the engine deletes its sink).
class RecordingLogManager : public LogManager
{
  public:
    explicit RecordingLogManager(std::shared_ptr<std::vector<Message>> list) : m_list(std::move(list)) {}
    void message(int kind, const std::string& title, const std::string& text) override
    {
        m_list->push_back({kind, title, text, false});
    }
    void log(int kind, const std::string& text) override
    {
        m_list->push_back({kind, std::string(), text, true});
    }

  private:
    std::shared_ptr<std::vector<Message>> m_list;
};

// The folder of the built program with resources.cfg beside it.
QString programFolder();

// Default options with the log in logFolder and a recording sink writing into messages.
OgreEngine::Options testOptions(const QString& logFolder,
                                const std::shared_ptr<std::vector<Message>>& messages);

// An engine with its first view: a native widget, a render window, the resource groups, the
// system materials and lights, a camera looking down -Z from (0, 0, 50) at the origin.
class EngineWithView
{
  public:
    // completeStartup false stops after the render window: materials stay queued.
    explicit EngineWithView(bool completeStartup = true, int width = 320, int height = 240);
    ~EngineWithView();

    OgreEngine* engine() const { return m_engine; }
    Ogre::Camera* camera() const { return m_camera; }
    Ogre::RenderWindow* window() const { return m_window; }
    const std::vector<Message>& messages() const { return *m_messages; }
    QString logFile() const;
    void completeStartup();
    // Renders one frame and writes it as a PNG.
    bool saveScreenshot(const QString& path);

  private:
    QTemporaryDir m_folder;
    std::shared_ptr<std::vector<Message>> m_messages = std::make_shared<std::vector<Message>>();
    OgreEngine* m_engine = nullptr;
    std::unique_ptr<QWidget> m_widget;
    Ogre::RenderWindow* m_window = nullptr;
    Ogre::Camera* m_camera = nullptr;
};

// A mesh of triangles, one sub-mesh per list of indices, readable for picking.
Ogre::MeshPtr makeTriangleMesh(const std::string& name, const std::vector<Ogre::Vector3>& positions,
                               const std::vector<std::vector<Ogre::uint32>>& subMeshIndices,
                               const std::vector<std::string>& materials = {});
} // namespace enginetest
