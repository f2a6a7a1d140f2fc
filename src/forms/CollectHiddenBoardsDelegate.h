// Collects the boards of a tree whose scene boards are hidden, with their names.
#pragma once

#include "model/IItemDelegate.h"

#include <string>
#include <vector>

class CBoard;

class CollectHiddenBoardsDelegate : public IItemDelegate
{
  public:
    bool visit(IEntity* entity) override;
    int count() const { return static_cast<int>(m_boards.size()); }
    const std::vector<CBoard*>& boards() const { return m_boards; }
    const std::vector<std::string>& names() const { return m_names; }

  private:
    std::vector<CBoard*> m_boards;
    std::vector<std::string> m_names;
};
