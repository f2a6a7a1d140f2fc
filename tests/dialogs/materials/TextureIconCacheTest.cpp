#include "MaterialsFixture.h"

#include "dialogs/materials/TextureIconCache.h"

#include <QComboBox>
#include <QImage>
#include <QPixmap>

namespace
{
using TextureIconCacheTest = MaterialsFixture;

// The bounding box of the opaque red pixels of a picture icon.
QRect redArea(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage();
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
        {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 50 && c.alpha() == 255)
                area |= QRect(x, y, 1, 1);
        }
    return area;
}

TEST_F(TextureIconCacheTest, PicturesAreCentredInTheFrameAndLargeOnesScaledToFit)
{
    QPixmap small(40, 30);
    small.fill(Qt::red);
    EXPECT_EQ(redArea(TextureIconCache::picturePixmap(&small)), QRect(20, 25, 40, 30));
    QPixmap large(200, 100);
    large.fill(Qt::red);
    EXPECT_EQ(redArea(TextureIconCache::picturePixmap(&large)), QRect(7, 23, 66, 33));
    const QPixmap empty = TextureIconCache::picturePixmap(nullptr);
    EXPECT_EQ(empty.size(), QSize(80, 80));
    EXPECT_TRUE(redArea(empty).isNull());
}

TEST_F(TextureIconCacheTest, ListsNoneTexturesAndAddColorAndRebuildsOnlyWhenStale)
{
    TextureIconCache& cache = TextureIconCache::instance();
    const int textures = count(QStringLiteral("SELECT COUNT(*) FROM texture"));
    const auto& entries = cache.getEntries();
    ASSERT_EQ(static_cast<int>(entries.size()), textures + 2);
    EXPECT_EQ(entries.front().id, 0);
    EXPECT_EQ(entries.back().id, -1);
    EXPECT_EQ(cache.indexOf(987654), 0);
    EXPECT_EQ(cache.idAt(-1), 0);
    EXPECT_EQ(cache.idAt(textures + 2), 0);
    const int firstId = value(QStringLiteral("SELECT MIN(texture_id) FROM texture")).toInt();
    EXPECT_EQ(cache.idAt(1), firstId);
    EXPECT_EQ(cache.indexOf(firstId), 1);
    EXPECT_FALSE(cache.getIcon(firstId).isNull());
    EXPECT_TRUE(cache.getIcon(987654).isNull());

    exec(QStringLiteral("DELETE FROM texture"));
    EXPECT_EQ(static_cast<int>(cache.getEntries().size()), textures + 2);
    cache.invalidate();
    EXPECT_EQ(cache.getEntries().size(), 2u);

    QComboBox combo;
    combo.addItem(QStringLiteral("stale"));
    fillTextureCombo(&combo, 30, 40);
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.iconSize(), QSize(30, 40));
    EXPECT_TRUE(combo.itemText(0).isEmpty());
    EXPECT_EQ(combo.itemData(1).toInt(), -1);
}
} // namespace
