// The mixin collections through which entity classes own their children: the owner becomes the parent,
// the edges keep their outline order, and drawings keep a per-view state.
// Every mixin header, so that each compiles on its own terms before its owner classes exist.
#include "model/CAssemblyMixinCollection.h"
#include "model/CBoardMixinCollection.h"
#include "model/CControlPointMixinCollection.h"
#include "model/CDimensionDrawingMixinCollection.h"
#include "model/CDimensionLineMixinCollection.h"
#include "model/CDoorMixinCollection.h"
#include "model/CDrawerMixinCollection.h"
#include "model/CEdgeMixinCollection.h"
#include "model/CEntityBase.h"
#include "model/CHardwareMixinCollection.h"
#include "model/CHoleMixinCollection.h"
#include "model/CNonslantedControlPointMixinCollection.h"
#include "model/CSurfaceMixinCollection.h"
#include "model/CWall.h"
#include "model/CWallMixinCollection.h"
#include "model/EntityCollectionBase.h"
#include "model/IVerifiable.h"
#include "model/StandardItemCollections.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
class TestEdge : public CEntityBase<IEdge>
{
  public:
    explicit TestEdge(int edgeIndex = 0) : m_edgeIndex(edgeIndex) {}
    EntityType getEntityType() const override { return EntityType::Edge; }
    bool deleteFromDatabase(IDatabase*) override { return true; }
    bool save(IDatabase*, int, EntityType) override { return true; }
    bool prepareForImport(ImportNameMap&) override { return true; }
    int getBoardId() const override { return 0; }
    void setBoardId(int) override {}
    int getEdgingId() const override { return 0; }
    void setEdgingId(int) override {}
    int getContouringId() const override { return 0; }
    void setContouringId(int) override {}
    int getEdgeIndex() const override { return m_edgeIndex; }
    void setEdgeIndex(int value) override { m_edgeIndex = value; }
    int getStartPointId() const override { return 0; }
    void setStartPointId(int) override {}
    int getEndPointId() const override { return 0; }
    void setEndPointId(int) override {}
    int getJoineryId() const override { return 0; }
    void setJoineryId(int) override {}

  private:
    int m_edgeIndex;
};

class TestBoard : public CWall, public CEdgeMixinCollection
{
  public:
    TestBoard() : CEdgeMixinCollection(this) {}
};

std::vector<int> outlineKeys(const CEdgeMixinCollection& edges)
{
    std::vector<int> keys;
    for (int i = 0; i < edges.getCount(); ++i)
        keys.push_back(edges.getKeyAt(i));
    return keys;
}
} // namespace

TEST(MixinCollectionTest, AddMakesTheOwnerTheParentAndLookupsGiveTheConcreteClass)
{
    CWall project;
    CWallMixinCollection walls(&project);
    auto* wall = new CWall;
    EXPECT_EQ(walls.add(wall, -1), 0);
    EXPECT_EQ(wall->getParent(), &project);
    EXPECT_EQ(walls.add(new CWall, 4), 4);
    int key = -1;
    EXPECT_EQ(walls.getAt(0, key), wall);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(walls.getById(4)->getCollectionKey(), 4);
    EXPECT_EQ(walls.getCurrent(&key), walls.getById(4));
    walls.setCurrentId(0);
    EXPECT_EQ(walls.getCollection().getCurrentKey(), 0);
}

TEST(MixinCollectionTest, EdgesKeepTheirOutlineOrderThroughInsertAndRemove)
{
    TestBoard board;
    board.append(new TestEdge);      // key 0
    board.append(new TestEdge);      // key 1
    board.insertAt(new TestEdge, 1); // key 2 between them
    board.insertAt(new TestEdge, 0); // key 3 in front
    EXPECT_EQ(outlineKeys(board), (std::vector<int>{3, 0, 2, 1}));
    EXPECT_EQ(board.getEdgeInOrder<IEdge>(0)->getParent(), &board);

    board.setCurrentId(2);
    EXPECT_EQ(board.getCurrentEdgeIndex(), 2);
    std::unique_ptr<IEdge> removed(board.getById<IEdge>(0)); // unstored: handed back to the caller
    board.removeByKey(0);
    EXPECT_EQ(outlineKeys(board), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(board.getCurrentKey(), 1) << "the collection picks the new current edge in key order";
    int key = -1;
    EXPECT_NE(board.getEdgeInOrderWithKey<IEdge>(2, key), nullptr);
    EXPECT_EQ(key, 1);
    EXPECT_EQ(board.getKeyAt(3), -1);
    EXPECT_EQ(board.getEdgeAt<IEdge>(9, &key), nullptr);
    EXPECT_EQ(key, -1);
}

TEST(MixinCollectionTest, ClearingTheEdgeCollectionForgetsTheOutlineOrder)
{
    TestBoard board;
    board.append(new TestEdge);
    board.insertAt(new TestEdge, 0);
    EntityCollectionList collections{&board.getCollection()};
    clearCollections(collections);
    EXPECT_EQ(board.getCount(), 0);

    // Loaded edges arrive in key order without an outline; the board then sets the order.
    board.getCollection().add(new TestEdge(1), -1);
    board.getCollection().add(new TestEdge(0), -1);
    EXPECT_EQ(outlineKeys(board), (std::vector<int>{0, 1}));
    board.setOutlineKeys({1, 0, 7});
    EXPECT_EQ(outlineKeys(board), (std::vector<int>{1, 0}));
    EXPECT_EQ(board.getEdgeByIndex<IEdge>(0)->getCollectionKey(), 1);
    EXPECT_EQ(board.getEdgeByIndex<IEdge>(5), nullptr);
}

TEST(MixinCollectionTest, DimensionDrawingsKeepOneKeyAndFlagPerView)
{
    CDimensionDrawingMixinCollection drawings(nullptr);
    for (int view = 0; view < CDimensionDrawingMixinCollection::kViewCount; ++view)
    {
        EXPECT_EQ(drawings.getIdAt(view), -1);
        EXPECT_EQ(drawings.getFlagAt(view), 0);
    }
    drawings.setIdAt(3, 12);
    drawings.setFlagAt(3, 1);
    drawings.setIdAt(10, 5); // outside the views: ignored
    EXPECT_EQ(drawings.getIdAt(3), 12);
    EXPECT_EQ(drawings.getFlagAt(3), 1);
    EXPECT_EQ(drawings.getIdAt(10), -1);
    EXPECT_EQ(drawings.getIdAt(-1), -1);
    EXPECT_EQ(drawings.getViewsWithDrawingCount(), 1);
    EXPECT_EQ(drawings.getDrawingCount(), 0);
}
