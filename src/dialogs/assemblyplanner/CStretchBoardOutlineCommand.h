// Wraps the update command of a board that shrinking or stretching resizes: the outline points on
// the near side of the stretch plane keep their place, and undo puts every outline point back
// exactly where it was.
#pragma once

#include "commands/ICommand.h"
#include "dataaccess/ItemIdentifier.h"

#include <memory>
#include <optional>
#include <vector>

class CBoard;

class CStretchBoardOutlineCommand : public ICommand
{
  public:
    // Takes the board update. stretchPoint (or null: the whole outline scales) is the plane's corner
    // in the coordinates of the board's parent.
    CStretchBoardOutlineCommand(ICommand* boardUpdate, const ItemIdentifier& board,
                                const double* stretchPoint);

    ActionDetails* execute(IModel* model) override;
    ActionDetails* undo(IModel* model) override;
    eElementChangeSource getChangeSource() override { return m_update->getChangeSource(); }

    ICommand* boardUpdate() const { return m_update.get(); }

  private:
    struct PointValues
    {
        double x, y, tangent1X, tangent1Y, tangent2X, tangent2Y;
    };

    CBoard* findBoard(IModel* model) const;

    std::unique_ptr<ICommand> m_update;
    ItemIdentifier m_board;
    std::optional<std::vector<double>> m_stretchPoint;
    std::vector<PointValues> m_before;
};
