// A design panel on a running engine with one cabinet of the kitchen loaded and a board made current
// at the board level, for the in-view editing sessions.
#pragma once

#include "ViewsTestSupport.h"

#include "dataaccess/ItemIdentifier.h"

#include <OGRE/OgreVector.h>

#include <QPoint>

#include <memory>

class Board;
class CBoard;
class OgreView;
class OrgeForm;

namespace designtest
{
class EditingPanel
{
  public:
    // With plainEdges the cabinet's boards lose their round-over and edge dowels, for edits that would meet them.
    explicit EditingPanel(bool plainEdges = false);
    ~EditingPanel();

    OrgeForm* form() const { return m_form.get(); }
    // Makes board b of the first cabinet current at the board level.
    CBoard* selectBoard(int b);
    // Makes the first cabinet current at the assembly level.
    void selectAssembly();
    Board* currentBoardNode() const;
    OgreView* firstView() const;
    // The pixel of view where a world point shows.
    static QPoint pixelOf(OgreView* view, const Ogre::Vector3& world);
    // A press, moves in steps and a release with the left button, as the window system sends them.
    static void drag(OgreView* view, const QPoint& from, const QPoint& to, int steps = 4);
    static void click(OgreView* view, const QPoint& at);
    // The pointer moved to at with no button held.
    static void move(OgreView* view, const QPoint& at);
    const std::vector<enginetest::Message>& messages() const { return m_engine.messages(); }

  private:
    viewstest::ViewsEngine m_engine;
    std::unique_ptr<OrgeForm> m_form;
    ItemIdentifier m_boardId;
};
} // namespace designtest
