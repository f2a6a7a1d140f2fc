// The edges of a board (item kind 17). Edges are inserted at a position of the board's outline order
// and counted in that order; they have no names or notes; isChildRemoved keeps the base answer.
#pragma once

#include "helpers/CModelHelper.h"
#include "model/CBoard.h"
#include "model/CEdge.h"

class CEdgeInBoardHelper : public CModelHelper<CBoard, CEdge, ItemKind::Edge>
{
  public:
    CEdge* createChild() override { return new CEdge(); }

    CEdge* getCurrentChild(CBoard* board, int* key) override
    {
        if (!board)
            return noEdge(key);
        return edges(board)->getCurrent(key);
    }

    void setCurrentChildId(CBoard* board, const int& key) override
    {
        if (board)
            edges(board)->setCurrentId(key);
    }

    CEdge* getChildById(CBoard* board, const int& key) override
    {
        return board ? edges(board)->getById(key) : nullptr;
    }

    // The position is a place in the outline order, not a key: the edge takes the next free key and
    // goes before the edge that stood at that position (past the end: last).
    int insertChild(CBoard* board, CEdge* edge, int position) override
    {
        if (!board || !edge)
            return -1;
        return edges(board)->insertAt(edge, position);
    }

    void removeChild(CBoard* board, const int& key) override
    {
        if (board)
            edges(board)->removeByKey(key);
    }

    void forgetRemovedChild(CBoard* board, const int& key) override
    {
        if (board)
            edges(board)->forgetRemoved(key);
    }

    std::string getChildName(CEdge*) override { return std::string(); }
    std::string getChildNotes(CEdge*) override { return std::string(); }
    void setChildName(CEdge*, const std::string&) override {}
    void setChildNotes(CEdge*, const std::string&) override {}

    int getChildCount(CBoard* board) override { return board ? edges(board)->getCount() : 0; }

    // In outline order.
    CEdge* getChildAt(CBoard* board, const int& index, int* key) override
    {
        if (!board)
            return noEdge(key);
        return edges(board)->getEdgeAt(index, key);
    }

  private:
    static CEdgeMixinCollection* edges(CBoard* board) { return board; }

    static CEdge* noEdge(int* key)
    {
        if (key)
            *key = -1;
        return nullptr;
    }
};
