// A model board's scene board found through the scene registry: its override colour and hidden flag.
#pragma once

#include "model/IBoardEnvironment.h"

class Board;

class SceneBoardEnvironment : public IBoardEnvironment
{
  public:
    static Board* findSceneBoard(const CBoard& board);

    bool hasSceneBoard(const CBoard& board) const override;
    void applySceneColor(const CBoard& board, const QColor& color) override;
    bool hasSceneColor(const CBoard& board) const override;
    void setSceneHidden(const CBoard& board, bool hidden) override;
    bool isSceneHidden(const CBoard& board) const override;
};
