// Texture pictures need a GUI application for pixmaps: the display picture from the textures folder,
// the stored picture, and copies with their own pictures.
#include "appcore/CApplicationSettings.h"
#include "model/CTexture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// A picture file in the textures folder for the span of a test.
class TextureFile
{
  public:
    TextureFile(const QString& name, QRgb colour) : m_path(joinPath(getTexturesFolder(), name))
    {
        QDir().mkpath(getTexturesFolder());
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(colour);
        m_saved = image.save(m_path, "PNG");
    }
    ~TextureFile() { QFile::remove(m_path); }
    bool saved() const { return m_saved; }
    bool remove() { return QFile::remove(m_path); }

  private:
    QString m_path;
    bool m_saved = false;
};
} // namespace

TEST(TexturePictureTest, FileTextureShowsThePictureFromTheTexturesFolderReadOnce)
{
    TextureFile file("ModelTestOakDark.png", qRgb(90, 60, 30));
    ASSERT_TRUE(file.saved());
    CTexture texture;
    texture.setFileName("ModelTestOakDark.png");
    texture.setImage(new QPixmap(2, 2)); // a stored picture is not what a file texture shows

    std::shared_ptr<QPixmap> shown = texture.getDisplayImage();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->size(), QSize(4, 4));
    EXPECT_EQ(shown->toImage().pixel(1, 1), qRgb(90, 60, 30));

    ASSERT_TRUE(file.remove());
    std::shared_ptr<QPixmap> again = texture.getDisplayImage();
    EXPECT_EQ(again.get(), shown.get()) << "the file is read once per texture object";
}

TEST(TexturePictureTest, FileTextureWithoutItsFileShowsItsStoredPicture)
{
    CTexture texture;
    texture.setFileName("ModelTestNoSuchPicture.png");
    EXPECT_EQ(texture.getDisplayImage(), nullptr) << "neither a file nor a stored picture";

    CTexture withStored;
    withStored.setFileName("ModelTestNoSuchPicture.png");
    auto* stored = new QPixmap(3, 3);
    stored->fill(Qt::green);
    withStored.setImage(stored);
    ASSERT_NE(withStored.getDisplayImage(), nullptr);
    EXPECT_EQ(withStored.getDisplayImage()->toImage().pixelColor(1, 1), QColor(Qt::green));
}

TEST(TexturePictureTest, TextureWithoutFileNameShowsItsStoredPicture)
{
    CTexture texture;
    EXPECT_EQ(texture.getDisplayImage(), nullptr);
    auto* colour = new QPixmap(3, 3);
    colour->fill(Qt::red);
    texture.setImage(colour);
    EXPECT_EQ(texture.getDisplayImage().get(), colour);

    // A stored picture read from the database arrives as bytes and is decoded when shown.
    CTexture stored;
    stored.setImageData(texture.getImageData());
    ASSERT_NE(stored.getDisplayImage(), nullptr);
    EXPECT_EQ(stored.getDisplayImage()->toImage().pixelColor(0, 0), QColor(Qt::red));
}

TEST(TexturePictureTest, CopiesGetTheirOwnPictureOrNone)
{
    CTexture withPicture;
    auto* picture = new QPixmap(2, 2);
    picture->fill(Qt::blue);
    withPicture.setImage(picture);
    std::unique_ptr<ITexture> copy(withPicture.cloneShallow());
    ASSERT_NE(copy->getImage(), nullptr);
    EXPECT_NE(copy->getImage().get(), picture);
    EXPECT_EQ(copy->getImage()->toImage().pixelColor(1, 1), QColor(Qt::blue));

    CTexture withoutPicture;
    std::unique_ptr<ITexture> emptyCopy(withoutPicture.cloneShallow());
    EXPECT_EQ(emptyCopy->getImage(), nullptr);
    EXPECT_TRUE(emptyCopy->getImageData().isEmpty());
}

// A file name from the database must not lead outside the textures folder.
TEST(TexturePictureTest, FileNameWithFoldersIsReadFromTheTexturesFolder)
{
    CTexture texture;
    texture.setFileName("../../secret/ModelTestWalnut.png");
    EXPECT_EQ(texture.getDisplayImagePath(), joinPath(getTexturesFolder(), "ModelTestWalnut.png"));
    texture.setFileName("C:\\Textures\\Maple.jpg");
    EXPECT_EQ(texture.getDisplayImagePath(), joinPath(getTexturesFolder(), "Maple.jpg"));
    texture.setFileName("..");
    EXPECT_TRUE(texture.getDisplayImagePath().isEmpty());
}
