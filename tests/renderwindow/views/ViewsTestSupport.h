// Test helpers for the views: an engine for views to attach to (with OpenGL, or headless so that
// views have no render window), a small scene of two cabinets, and pictures of the arranged views.
#pragma once

#include "EngineTestSupport.h"

#include <OGRE/OgreVector.h>

#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

class Object;
class OgreView;
class OgreViewLayout;
class Project;

namespace viewstest
{
class ViewsEngine
{
  public:
    explicit ViewsEngine(bool headless = false);
    ~ViewsEngine();
    OgreEngine* engine() const { return m_engine; }
    const std::vector<enginetest::Message>& messages() const { return *m_messages; }

  private:
    QTemporaryDir m_folder;
    std::shared_ptr<std::vector<enginetest::Message>> m_messages =
        std::make_shared<std::vector<enginetest::Message>>();
    OgreEngine* m_engine = nullptr;
};

// Deletes a project node with every node below it: nodes never delete their children.
struct TreeDeleter
{
    void operator()(Project* project) const;
};
using ProjectTree = std::unique_ptr<Project, TreeDeleter>;

// A project with two cabinets of six boards each; boxesAcross x boxesDeep extra boards of 1,200 make
// the benchmark scene when asked.
ProjectTree makeCabinets(int extraBoxes = 0);

// Boards made and read where the board's headers do not meet the views'.
Object* makeBoard(Object* parent, const Ogre::Vector3& position, const Ogre::Vector3& size, int orientation);
std::vector<Ogre::Vector2> boardOutline(const Object* board);
// Gives the board a plain rectangle of that size again.
void resetBoardOutline(Object* board, const Ogre::Vector3& size);

// Renders the view and reads its frame back.
QImage viewPicture(OgreView* view);
// The share of a picture's pixels that differ from the views' background colour.
double drawnShare(const QImage& image);
// All arranged views of the layout in one picture, each at its place in the top-level window.
QImage layoutPicture(OgreViewLayout* layout);
// Saves into /tmp/views-shots.
bool saveShot(const QImage& image, const QString& name);
} // namespace viewstest
