// The texture picker over the test database: "Add color" makes and selects a colour texture, a
// cancelled colour selects "None", and colours that no picker keeps are offered for deletion when the
// last picker goes.
#include "PanelFixture.h"

#include "dialogs/materials/TextureIconCache.h"
#include "forms/TextureComboBox.h"

#include <QSignalSpy>
#include <QSqlQuery>

namespace
{
class TextureComboBoxTest : public PanelFixture
{
  protected:
    void SetUp() override
    {
        PanelFixture::SetUp();
        TextureIconCache::instance().invalidate();
    }
    void TearDown() override
    {
        panelhooks::installColourPrompt(nullptr);
        TextureIconCache::instance().invalidate();
        PanelFixture::TearDown();
    }
    int colourRows()
    {
        QSqlQuery query = database.newQuery();
        return query.exec(QStringLiteral("SELECT COUNT(*) FROM texture")) && query.next()
                   ? query.value(0).toInt()
                   : -1;
    }
    // Activates "Add color" as the user does.
    static void addColour(TextureComboBox& box)
    {
        fillTextureCombo(&box, 80, 80);
        emit box.activated(box.count() - 1);
    }
};
} // namespace

TEST_F(TextureComboBoxTest, AddColorMakesAndSelectsAColourTexture)
{
    const int before = colourRows();
    panelhooks::installColourPrompt([] { return QColor(200, 30, 30); });
    {
        TextureComboBox box;
        QSignalSpy changed(&box, &QComboBox::currentIndexChanged);
        addColour(box);
        EXPECT_EQ(colourRows(), before + 1);
        const int id = TextureIconCache::instance().idAt(box.currentIndex());
        EXPECT_GT(id, 0);
        EXPECT_EQ(box.itemData(box.currentIndex()).toInt(), id);
        ASSERT_FALSE(changed.isEmpty());
        EXPECT_EQ(changed.last().at(0).toInt(), box.currentIndex());
        EXPECT_EQ(TextureComboBox::unassignedColours().size(), 1u);
        box.resize(160, 90);
        grab(box, "texture-combo");
        // Destroyed while showing the colour: the colour stays with the box's owner, nothing is asked.
    }
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(colourRows(), before + 1);
    EXPECT_TRUE(TextureComboBox::unassignedColours().empty());
}

TEST_F(TextureComboBoxTest, CancelledColourSelectsNone)
{
    panelhooks::installColourPrompt([] { return QColor(); });
    TextureComboBox box;
    QSignalSpy changed(&box, &QComboBox::currentIndexChanged);
    addColour(box);
    EXPECT_EQ(box.currentIndex(), 0);
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_EQ(changed.last().at(0).toInt(), 0);
}

TEST_F(TextureComboBoxTest, UnkeptColoursAreOfferedWhenTheLastPickerGoes)
{
    const int before = colourRows();
    panelhooks::installColourPrompt([] { return QColor(10, 120, 10); });
    auto first = std::make_unique<TextureComboBox>();
    auto second = std::make_unique<TextureComboBox>();
    addColour(*second);
    ASSERT_EQ(colourRows(), before + 1);
    second->setCurrentIndex(0);
    first.reset();
    EXPECT_TRUE(boxes.empty()) << "another picker is still open";
    answers = {platform::Ok};
    second.reset();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Delete Unwanted Colors");
    EXPECT_EQ(colourRows(), before);
}
