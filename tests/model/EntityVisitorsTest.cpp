// The visitors and the whole-children steps of container entities, on a small tree of test nodes
// that record what was done to them.
#include "TestImportNameMap.h"
#include "codes/KindValue.h"
#include "model/CWall.h"
#include "model/ChildCollectionOperations.h"
#include "model/EntityCollection.h"
#include "model/IItemDelegate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Log = std::vector<std::string>;

// A container entity whose library calls are replaced by log lines and switchable failures.
class TestNode : public CWall
{
  public:
    TestNode(Log& log, const std::string& name, int databaseId = 0) : m_log(log)
    {
        setName(name);
        setDatabaseId(databaseId);
        m_collections.push_back(&m_children);
    }

    TestNode* addChild(TestNode* child)
    {
        child->setParent(this);
        m_children.add(child, -1);
        return child;
    }
    EntityCollection<IWall>& children() { return m_children; }
    const EntityCollectionList& collections() const { return m_collections; }

    bool failSave = false;
    bool failDelete = false;

    bool traverse(IItemDelegate* visitor) override
    {
        return childops::traverseChildCollections(m_collections, visitor);
    }
    bool loadChildren(IDatabase* database, bool notify) override
    {
        m_log.push_back("load " + getName());
        return childops::loadChildCollections(m_collections, this, database, notify);
    }
    bool save(IDatabase* database, int parentId, EntityType) override
    {
        if (!childops::deleteRemovedOnSave(m_collections, database))
            return false;
        setProjectId(parentId);
        m_log.push_back("save " + getName());
        if (failSave)
            return false;
        if (getDatabaseId() == 0)
            setDatabaseId(++s_nextId);
        return childops::saveChildCollections(m_collections, database, getDatabaseId(),
                                              kindFromValue<EntityType>(99));
    }
    bool deleteFromDatabase(IDatabase* database) override
    {
        if (getDatabaseId() <= 0)
            return true;
        if (!childops::deleteChildCollections(m_collections, database))
            return false;
        m_log.push_back("delete " + getName());
        return !failDelete;
    }
    bool prepareForImport(ImportNameMap& context) override
    {
        m_log.push_back("import " + getName());
        childops::prepareChildCollectionsForImport(m_collections, context);
        return false;
    }

  private:
    Log& m_log;
    EntityCollection<IWall> m_children;
    EntityCollectionList m_collections;
    static int s_nextId;
};
int TestNode::s_nextId = 1000;

struct NameRecorder : IItemDelegate
{
    bool visit(IEntity* entity) override
    {
        names.push_back(dynamic_cast<CWall*>(entity)->getName());
        return false;
    }
    std::vector<std::string> names;
};
} // namespace

TEST(EntityVisitorsTest, TraverseVisitsTheWholeSubtreeDepthFirstWhateverTheVisitorAnswers)
{
    Log log;
    TestNode root(log, "root");
    TestNode* a = root.addChild(new TestNode(log, "a"));
    a->addChild(new TestNode(log, "a0"));
    a->addChild(new TestNode(log, "a1"))->addChild(new TestNode(log, "a1x"));
    root.addChild(new TestNode(log, "b"))->addChild(new TestNode(log, "b0"));

    NameRecorder recorder;
    EXPECT_TRUE(root.traverse(&recorder));
    EXPECT_EQ(recorder.names, (std::vector<std::string>{"a", "a0", "a1", "a1x", "b", "b0"}));
}

TEST(EntityVisitorsTest, SaveDeletesRemovedChildrenFirstAndStopsWhenThatFails)
{
    Log log;
    TestNode root(log, "root");
    TestNode* gone = root.addChild(new TestNode(log, "gone", 50));
    root.addChild(new TestNode(log, "kept"));
    root.children().remove(gone->getCollectionKey());

    gone->failDelete = true;
    EXPECT_FALSE(root.save(nullptr, 7, EntityType::Project));
    EXPECT_EQ(log, (Log{"delete gone"}));
    EXPECT_TRUE(root.children().isRemoved(0)) << "a failed delete keeps the entry for the next save";

    log.clear();
    gone->failDelete = false;
    EXPECT_TRUE(root.save(nullptr, 7, EntityType::Project));
    EXPECT_EQ(log, (Log{"delete gone", "save root", "save kept"}));
    EXPECT_EQ(root.children().getRemovedCount(), 0);
    EXPECT_EQ(root.getProjectId(), 7);
    EXPECT_EQ(dynamic_cast<CWall*>(root.children().getById(1))->getProjectId(), root.getDatabaseId())
        << "children are saved under the parent's new database id";
}

TEST(EntityVisitorsTest, SaveStopsAtTheFirstChildThatFails)
{
    Log log;
    TestNode root(log, "root");
    root.addChild(new TestNode(log, "first"))->failSave = true;
    root.addChild(new TestNode(log, "second"));
    EXPECT_FALSE(root.save(nullptr, 0, EntityType::None));
    EXPECT_EQ(log, (Log{"save root", "save first"}));
}

TEST(EntityVisitorsTest, DeleteFromDatabaseTakesChildrenAndRemovedChildrenAlong)
{
    Log log;
    TestNode root(log, "root", 1);
    root.addChild(new TestNode(log, "child", 2))->addChild(new TestNode(log, "grandchild", 3));
    TestNode* removed = root.addChild(new TestNode(log, "removed", 4));
    root.children().remove(removed->getCollectionKey());

    EXPECT_TRUE(root.deleteFromDatabase(nullptr));
    EXPECT_EQ(log, (Log{"delete grandchild", "delete child", "delete removed", "delete root"}));
    EXPECT_EQ(root.children().getCount(), 0);
    EXPECT_EQ(root.children().getRemovedCount(), 0);
}

TEST(EntityVisitorsTest, RemovedChildrenDeletedNowAreDroppedEvenWhenTheDeleteFails)
{
    Log log;
    TestNode root(log, "root", 1);
    TestNode* removed = root.addChild(new TestNode(log, "removed", 4));
    root.children().remove(removed->getCollectionKey());
    removed->failDelete = true;

    EXPECT_FALSE(childops::deleteRemovedNow(root.collections(), nullptr));
    EXPECT_EQ(root.children().getRemovedCount(), 0);
}

TEST(EntityVisitorsTest, LoadSetsParentsAndImportPreparationReachesEveryone)
{
    Log log;
    TestNode root(log, "root");
    TestNode* child = new TestNode(log, "child");
    child->addChild(new TestNode(log, "grandchild"));
    root.children().add(child, -1); // as the library adds it: no parent yet

    EXPECT_TRUE(root.loadChildren(nullptr, false));
    EXPECT_EQ(child->getParent(), &root);
    EXPECT_EQ(log, (Log{"load root", "load child", "load grandchild"}));

    log.clear();
    ImportNameMap map;
    root.prepareForImport(map);
    EXPECT_EQ(log, (Log{"import root", "import child", "import grandchild"}))
        << "a false answer does not stop the import walk";
}
