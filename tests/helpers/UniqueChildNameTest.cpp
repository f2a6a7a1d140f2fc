// Unique child names under every helper: the table of names, the child's own key, removed children,
// assigning a name and the rename proposal.
#include "HelperTestTypes.h"

#include "helpers/UniqueChildName.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// One row of the table: the names already present, the name asked for and the name expected back.
struct NamingCase
{
    const char* what;
    std::vector<std::string> siblings;
    std::string name;
    // A position rather than a key, since the keys are known only once addSiblings has inserted
    // the row's names.
    int excludedSibling; // index into siblings, -1 none
    std::string expected;
};

// A name that no other child bears comes back unchanged. Otherwise "_1", "_2" and so on are tried
// on the whole given name and the first free one wins: with "Board" and "Board_2" present, "Board"
// gives "Board_1".
const std::vector<NamingCase> namingCases = {
    {"no children, a name", {}, "Board", -1, "Board"},
    {"no children, the empty name", {}, "", -1, ""},
    {"the empty name is a name", {""}, "", -1, "_1"},
    {"free name", {"Side", "Back"}, "Board", -1, "Board"},
    {"taken once", {"Board"}, "Board", -1, "Board_1"},
    {"next number", {"Board", "Board_1"}, "Board", -1, "Board_2"},
    {"gap is filled", {"Board", "Board_2"}, "Board", -1, "Board_1"},
    {"numeric suffix not recognised", {"Side_1"}, "Side_1", -1, "Side_1_1"},
    {"gap before a later number", {"Side", "Side_2"}, "Side", -1, "Side_1"},
    {"case counts", {"board"}, "Board", -1, "Board"},
    {"blanks count", {"Board "}, "Board", -1, "Board"},
    {"own name kept", {"Board"}, "Board", 0, "Board"},
    {"own name kept only when no sibling bears it", {"Board", "Board"}, "Board", 0, "Board_1"},
    {"the suffix goes onto the given name", {"Board", "Board_1", "Board_1_1"}, "Board", -1, "Board_2"},
    {"UTF-8 bytes", {"T\xC3\xBCr"}, "T\xC3\xBCr", -1, "T\xC3\xBCr_1"},
};
} // namespace

// Runs once for each helper type in CollectionHelperTypes. The base class depends on H, so the
// tests reach its members through this->.
template <class H> class UniqueChildNameTest : public ::testing::Test
{
  protected:
    using Traits = HelperTraits<H>;

    H helper;
    std::unique_ptr<typename Traits::Parent> parent = Traits::makeParent();

    // Keys deliberately out of insertion order; returns the keys in sibling order.
    std::vector<int> addSiblings(const std::vector<std::string>& names)
    {
        std::vector<int> keys;
        for (std::size_t i = 0; i < names.size(); ++i)
        {
            auto* child = helper.createChild();
            helper.setChildName(child, names[i]);
            // Three names ask for the keys 9, 6 and 3. The key that insertChild returns is the one
            // recorded, so callers can address a child by its place in names.
            keys.push_back(helper.insertChild(parent.get(), child, static_cast<int>(3 * (names.size() - i))));
        }
        return keys;
    }
};

TYPED_TEST_SUITE(UniqueChildNameTest, CollectionHelperTypes);

TYPED_TEST(UniqueChildNameTest, MakesTheSmallestFreeNumberedName)
{
    for (const NamingCase& c : namingCases)
    {
        // A fresh parent for each row, or the names of earlier rows would count as taken.
        this->parent = TestFixture::Traits::makeParent();
        const std::vector<int> keys = this->addSiblings(c.siblings);
        const int excluded = c.excludedSibling < 0 ? -1 : keys[c.excludedSibling];
        EXPECT_EQ(makeUniqueChildName(c.name, excluded, &this->helper, this->parent.get()), c.expected)
            << c.what;
    }
}

TYPED_TEST(UniqueChildNameTest, RemovedChildrenAwaitingDeletionDoNotBlockAName)
{
    const std::vector<int> keys = this->addSiblings({"Board", "Shelf"});
    // The id is set before the removal so that the child counts as stored, the case in which it
    // awaits deletion instead of just vanishing.
    this->helper.getChildById(this->parent.get(), keys[0])->setDatabaseId(40);
    this->helper.removeChild(this->parent.get(), keys[0]);
    EXPECT_EQ(makeUniqueChildName(std::string("Board"), -1, &this->helper, this->parent.get()), "Board");
}

TYPED_TEST(UniqueChildNameTest, AssignNamesTheChildAndLeavesTheSiblings)
{
    auto* parent = this->parent.get();
    const std::vector<int> keys = this->addSiblings({"Board", "Board", "Board_1"});
    auto* copy = this->helper.getChildById(parent, keys[1]);

    // Empty proposal: the child's own name is the start.
    EXPECT_EQ(assignUniqueChildName(keys[1], &this->helper, parent, ""), "Board_2");
    // keys[0] holds "Board" and keys[2] holds "Board_1", so 2 is the first free number.
    EXPECT_EQ(this->helper.getChildName(copy), "Board_2");
    EXPECT_EQ(this->helper.getChildName(this->helper.getChildById(parent, keys[0])), "Board");
    EXPECT_EQ(this->helper.getChildName(this->helper.getChildById(parent, keys[2])), "Board_1");

    // The proposal replaces the child's own name as the start. keys[2] bears "Board_1", so the
    // suffix is added to that whole name.
    EXPECT_EQ(assignUniqueChildName(keys[1], &this->helper, parent, "Board_1"), "Board_1_1");
    EXPECT_EQ(this->helper.getChildName(copy), "Board_1_1");
    // The child's own key is excluded from the search, so its present name does not clash with
    // itself.
    EXPECT_EQ(assignUniqueChildName(keys[2], &this->helper, parent, ""), "Board_1");

    // No child under the key: the proposal comes back and nothing is written.
    EXPECT_EQ(assignUniqueChildName(1000, &this->helper, parent, "Board"), "Board");
    EXPECT_EQ(this->helper.getChildCount(parent), 3);
}

TYPED_TEST(UniqueChildNameTest, RenameProposalPairsTheNameWithItsUniqueForm)
{
    auto* parent = this->parent.get();
    const std::vector<int> keys = this->addSiblings({"Board", "Shelf"});

    auto own = makeRenameProposal(std::string("Board"), keys[0], &this->helper, parent);
    ASSERT_TRUE(own);
    EXPECT_EQ(*own, NamePair("Board", "Board"));
    auto fresh = makeRenameProposal(std::string("Door"), -1, &this->helper, parent);
    EXPECT_EQ(*fresh, NamePair("Door", "Door"));
    // The excluded key belongs to "Board", so the "Shelf" under keys[1] still counts as taken and
    // the second half of the pair gets a number.
    auto clash = makeRenameProposal(std::string("Shelf"), keys[0], &this->helper, parent);
    EXPECT_EQ(*clash, NamePair("Shelf", "Shelf_1"));
}
