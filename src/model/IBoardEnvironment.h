// What a board needs of the 3D scene: whether it has a scene object, that object's override colour
// and hidden flag. The scene installs one at start (CBoard::setEnvironment); without one a board has
// no scene object.
#pragma once

class CBoard;
class QColor;

class IBoardEnvironment
{
  public:
    virtual ~IBoardEnvironment() = default;

    virtual bool hasSceneBoard(const CBoard& board) const = 0;
    // The all-zero colour resets the scene object's colour, any other is applied; the object is
    // rebuilt and the view repainted.
    virtual void applySceneColor(const CBoard& board, const QColor& color) = 0;
    virtual bool hasSceneColor(const CBoard& board) const = 0;
    virtual void setSceneHidden(const CBoard& board, bool hidden) = 0;
    virtual bool isSceneHidden(const CBoard& board) const = 0;
};
