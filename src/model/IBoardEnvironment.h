// What a board needs of the layers above the model: the open model's units, the announcement of a
// board loaded with notification, and the board's object in the 3D scene. The controller and the
// scene install one at start (CBoard::setEnvironment); without one a board has no scene object and
// announces nothing.
#pragma once

class CBoard;
class QColor;

class IBoardEnvironment
{
  public:
    virtual ~IBoardEnvironment() = default;

    // The controller has a model and its units are imperial.
    virtual bool isModelImperial() const = 0;
    // A board loaded with notify: makes it the model's current entity and announces it as inserted,
    // then as updated, with its item kind as the change source.
    virtual void announceLoadedBoard(CBoard& board) = 0;

    // The board's scene object: whether there is one, its override colour (the all-zero colour
    // resets it; the object is rebuilt and the view repainted) and its hidden flag.
    virtual bool hasSceneBoard(const CBoard& board) const = 0;
    virtual void applySceneColor(const CBoard& board, const QColor& color) = 0;
    virtual bool hasSceneColor(const CBoard& board) const = 0;
    virtual void setSceneHidden(const CBoard& board, bool hidden) = 0;
    virtual bool isSceneHidden(const CBoard& board) const = 0;
};
