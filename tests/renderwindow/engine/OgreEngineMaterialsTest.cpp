// Engine materials, textures and lights on a running engine.
#include "EngineTestSupport.h"

#include <OGRE/Ogre.h>

#include <QImage>
#include <QPixmap>
#include <QSet>

#include <gtest/gtest.h>

using enginetest::EngineWithView;

namespace
{
// Asks Ogre, not the engine's records. The pointer is empty when Ogre has no such material, which
// the tests read as false.
Ogre::MaterialPtr ogreMaterial(const std::string& name)
{
    return Ogre::MaterialManager::getSingleton().getByName(name);
}

// Two calls with the same size give equal pictures in different objects, which lets a test tell a
// comparison of pixels from one of pointers.
std::shared_ptr<QPixmap> pixmap(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkYellow);
    return std::make_shared<QPixmap>(QPixmap::fromImage(image));
}

// Collected into a set so that comparisons do not depend on the order in which the engine lists
// its records.
QSet<QString> recordNames(const OgreEngine* engine)
{
    QSet<QString> names;
    for (const auto& entry : engine->getMaterials())
        names.insert(QString::fromStdString(entry.first));
    return names;
}
} // namespace

TEST(OgreEngineMaterialsTest, SystemMaterialsBuiltInRecordsAndLightsExist)
{
    EngineWithView view;
    OgreEngine* engine = view.engine();
    ASSERT_NE(engine, nullptr);
    EXPECT_TRUE(engine->isMaterialsReady());

    for (const char* name :
         {"SystemAssemblyMaterial", "SystemSelectedAssemblyMaterial", "SystemProjectMaterial",
          "SystemProjectTransparentMaterial", "SystemProjectHiddenMaterial", "SystemProjectContourMaterial",
          "SystemHoleContourMaterial", "SystemInvalidHoleContourMaterial", "SystemSelectedHoleContourMaterial",
          "SystemSelectedProjectContourMaterial"})
        EXPECT_TRUE(ogreMaterial(name)) << name;

    // Two-sided blended: back faces, then front faces without depth writes.
    Ogre::Technique* assembly = ogreMaterial("SystemAssemblyMaterial")->getTechnique(0);
    // An assertion that stops the test, because the passes are fetched by index right after it.
    ASSERT_EQ(assembly->getNumPasses(), 2u);
    // The mode names the winding that is dropped: culling anticlockwise faces removes the front
    // ones, so pass 0 draws the back faces and pass 1 lays the front faces over them.
    EXPECT_EQ(assembly->getPass(0)->getCullingMode(), Ogre::CULL_ANTICLOCKWISE);
    EXPECT_EQ(assembly->getPass(1)->getCullingMode(), Ogre::CULL_CLOCKWISE);
    EXPECT_FALSE(assembly->getPass(0)->getDepthWriteEnabled());
    // With this alpha and the blend factor below, a face leaves 1 - 0.15 = 0.85 of the picture
    // behind it visible.
    EXPECT_FLOAT_EQ(assembly->getPass(0)->getDiffuse().a, 0.15f);
    EXPECT_EQ(assembly->getPass(0)->getDestBlendFactor(), Ogre::SBF_ONE_MINUS_SOURCE_ALPHA);
    // Contour materials carry their colour in a manual colour operation.
    const Ogre::LayerBlendModeEx& contour = ogreMaterial("SystemInvalidHoleContourMaterial")
                                                ->getTechnique(0)
                                                ->getPass(0)
                                                ->getTextureUnitState(0)
                                                ->getColourBlendMode();
    // SOURCE1 passes the manual colour on and ignores the lit one, so the contour shows plain red
    // whatever the lights or vertex colours are.
    EXPECT_EQ(contour.operation, Ogre::LBX_SOURCE1);
    EXPECT_EQ(contour.source1, Ogre::LBS_MANUAL);
    EXPECT_EQ(contour.colourArg1, Ogre::ColourValue(1, 0, 0, 1));

    // The comparison is exact: the System materials checked above exist in Ogre but do not appear
    // among the engine's records.
    EXPECT_EQ(recordNames(engine), (QSet<QString>{"Default", "Glass", "Mirror", "Plastic"}));
    EXPECT_EQ(engine->findMaterial("Glass")->kind, EngineMaterialKind::Glass);
    EXPECT_EQ(engine->findMaterial("Mirror")->kind, EngineMaterialKind::Mirror);
    EXPECT_EQ(engine->findMaterial("Plastic")->kind, EngineMaterialKind::Plastic);
    EXPECT_EQ(Ogre::MaterialManager::getSingleton().getDefaultAnisotropy(), 8u);

    Ogre::SceneManager* scene = engine->getSceneManager();
    EXPECT_EQ(scene->getAmbientLight(), Ogre::ColourValue(0.3f, 0.3f, 0.3f, 1.0f));
    Ogre::Light* main = scene->getLight("MainLight");
    EXPECT_EQ(main->getType(), Ogre::Light::LT_DIRECTIONAL);
    // Derived directions have unit length, so the expected vector is normalised too; its raw
    // length is about 1.11.
    EXPECT_TRUE(main->getDerivedDirection().positionEquals(
        Ogre::Vector3(0.65f, -0.75f, -0.5f).normalisedCopy(), 1e-4f));
    EXPECT_EQ(main->getDiffuseColour(), Ogre::ColourValue(0.8f, 0.8f, 0.8f));
    // getLight throws for an unknown name, so this string has to match the engine's letter for
    // letter.
    Ogre::Light* counter = scene->getLight("ConterLight");
    EXPECT_TRUE(counter->getDerivedDirection().positionEquals(
        Ogre::Vector3(-0.5f, 0.5f, 0.5f).normalisedCopy(), 1e-4f));
    EXPECT_EQ(counter->getSpecularColour(), Ogre::ColourValue(0, 0, 0));
}

TEST(OgreEngineMaterialsTest, ColourMaterialsFollowNameColourAndTransparency)
{
    EngineWithView view;
    OgreEngine* engine = view.engine();
    ASSERT_NE(engine, nullptr);
    const Ogre::ColourValue red(1, 0, 0, 1);

    // The pointer is kept because the checks below compare identity: whether a later request
    // answers with this same record or with a new one.
    EngineMaterial* oak = engine->getColourMaterial("Oak", EngineMaterialKind::Default, red, 0.0);
    ASSERT_NE(oak, nullptr);
    Ogre::Technique* opaque = ogreMaterial("Oak")->getTechnique(0);
    // One pass: the vertex colours stand in for ambient and diffuse, a last unit multiplies by the colour.
    ASSERT_EQ(opaque->getNumPasses(), 1u);
    Ogre::Pass* lit = opaque->getPass(0);
    // The pass stores the colour, but vertex colour tracking takes its place in the lighting, so
    // the red on screen comes from the texture unit checked below.
    EXPECT_EQ(lit->getDiffuse(), red);
    EXPECT_FLOAT_EQ(lit->getShininess(), 100.0f);
    EXPECT_EQ(lit->getVertexColourTracking(), Ogre::TVC_AMBIENT | Ogre::TVC_DIFFUSE);
    ASSERT_EQ(lit->getNumTextureUnitStates(), 1u);
    const Ogre::LayerBlendModeEx& tint = lit->getTextureUnitState(0)->getColourBlendMode();
    EXPECT_EQ(tint.operation, Ogre::LBX_MODULATE);
    EXPECT_EQ(tint.source1, Ogre::LBS_MANUAL);
    EXPECT_EQ(tint.colourArg1, red);

    // Same name and colour, transparency 0: the record as it was.
    EXPECT_EQ(engine->getColourMaterial("Oak", EngineMaterialKind::Default, red, 0.0), oak);
    EXPECT_FLOAT_EQ(oak->transparency, 0.0f);
    // Same with 0.5: stored and rebuilt blended with alpha 0.5.
    EXPECT_EQ(engine->getColourMaterial("Oak", EngineMaterialKind::Default, red, 0.5), oak);
    // Read through the pointer taken earlier: a new transparency changes the record in place,
    // while a new colour further down makes another record.
    EXPECT_FLOAT_EQ(oak->transparency, 0.5f);
    // The blended pass and one tint pass: a highlight colour multiplies the image once.
    ASSERT_EQ(ogreMaterial("Oak")->getTechnique(0)->getNumPasses(), 2u);
    // This source factor multiplies what the tint pass draws by what the frame already holds, so
    // it has to come after the blended pass.
    EXPECT_EQ(ogreMaterial("Oak")->getTechnique(0)->getPass(1)->getSourceBlendFactor(), Ogre::SBF_DEST_COLOUR);
    Ogre::Pass* blended = ogreMaterial("Oak")->getTechnique(0)->getPass(0);
    // Alpha is one minus the transparency; 0.5 gives 0.5 here, and the glass below with 0.7 gives
    // 0.3.
    EXPECT_FLOAT_EQ(blended->getDiffuse().a, 0.5f);
    EXPECT_EQ(blended->getSourceBlendFactor(), Ogre::SBF_SOURCE_ALPHA);
    EXPECT_FALSE(blended->getDepthWriteEnabled());

    // Another colour replaces the record; the earlier one stays valid and unchanged.
    EngineMaterial* blue =
        engine->getColourMaterial("Oak", EngineMaterialKind::Default, Ogre::ColourValue(0, 0, 1, 1), 0.0);
    EXPECT_NE(blue, oak);
    // The name now leads to the new record, while code still holding the old pointer goes on
    // reading the old colour.
    EXPECT_EQ(engine->findMaterial("Oak"), blue);
    EXPECT_EQ(oak->colour, red);

    EngineMaterial* glass = engine->getColourMaterial("Pane", EngineMaterialKind::Glass,
                                                      Ogre::ColourValue(0.2f, 0.4f, 0.6f, 1), 0.0);
    EXPECT_FLOAT_EQ(glass->ior, 1.52f);
    // The request passed 0.0, yet the glass record holds 0.7: for this kind a transparency of zero
    // does not mean opaque.
    EXPECT_FLOAT_EQ(glass->transparency, 0.7f);
    EXPECT_NEAR(ogreMaterial("Pane")->getTechnique(0)->getPass(0)->getDiffuse().a, 0.3f, 1e-6);

    // getMaterial answers an existing record whatever kind is asked.
    EXPECT_EQ(engine->getMaterial("Pane", EngineMaterialKind::Default), glass);
}

TEST(OgreEngineMaterialsTest, ClearMaterialsLeavesTheFourBuiltInRecords)
{
    EngineWithView view;
    OgreEngine* engine = view.engine();
    ASSERT_NE(engine, nullptr);
    // Fills the engine by several routes, with a colour, a kind alone, a texture and a material
    // using that texture, so that clearing is tried on each of them.
    engine->getColourMaterial("Oak", EngineMaterialKind::Default, Ogre::ColourValue(1, 0, 0, 1), 0.0);
    engine->getMaterial("Brass", EngineMaterialKind::Metal);
    ASSERT_TRUE(engine->loadTexture("Grain", pixmap(16, 16)));
    engine->getTextureMaterial("Veneer", EngineMaterialKind::Default, "Grain", 0.0);
    // Shows that the material was there before, without which its absence after clearing would
    // prove nothing.
    ASSERT_TRUE(ogreMaterial("Oak"));

    engine->clearMaterials();
    EXPECT_EQ(recordNames(engine), (QSet<QString>{"Default", "Glass", "Mirror", "Plastic"}));
    EXPECT_FALSE(ogreMaterial("Oak"));
    EXPECT_FALSE(ogreMaterial("Veneer"));
    // Clearing spares the built-in materials in Ogre as well as their records.
    EXPECT_TRUE(ogreMaterial("Glass"));
    // A texture is known in three places, the engine's list, Ogre's manager and the name look-up,
    // and has to vanish from them together; a name that cannot be resolved answers with an empty
    // string.
    EXPECT_TRUE(engine->getTextures().empty());
    EXPECT_FALSE(Ogre::TextureManager::getSingleton().getByName("Grain"));
    EXPECT_EQ(engine->resolveTextureName("Grain"), "");
}

TEST(OgreEngineMaterialsTest, TexturesFromImagesAreLimitedTo2048)
{
    EngineWithView view;
    OgreEngine* engine = view.engine();
    ASSERT_NE(engine, nullptr);
    struct Case
    {
        int width, height, expectedWidth, expectedHeight;
    };
    // The longer side is brought down to 2048 and the other follows by the same factor, cut to a
    // whole number: 1000 x 2048 / 3000 = 682.67 becomes 682. A side of exactly 2048 is left alone,
    // and small images are not enlarged.
    const Case cases[] = {
        {4096, 1024, 2048, 512}, {1000, 3000, 682, 2048}, {2048, 300, 2048, 300}, {64, 32, 64, 32}};
    int n = 0;
    for (const Case& c : cases)
    {
        // The names run from Image0 to Image3; the last one is used again after the loop.
        const std::string name = "Image" + std::to_string(n++);
        auto image = pixmap(c.width, c.height);
        ASSERT_TRUE(engine->loadTexture(name, image));
        Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().getByName(name);
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->getWidth(), Ogre::uint32(c.expectedWidth)) << c.width << "x" << c.height;
        EXPECT_EQ(texture->getHeight(), Ogre::uint32(c.expectedHeight)) << c.width << "x" << c.height;
        EXPECT_EQ(engine->resolveTextureName(name), name);
        // The engine hands back the very pixmap it was given, at full size, even where the texture
        // made from it was scaled down.
        EXPECT_EQ(engine->getTexturePixmap(name), image);
        EXPECT_FALSE(engine->loadTexture(name, image)) << "the same image twice";
    }
    // Neither scaling down nor loading the same image twice counts as a problem worth a message.
    EXPECT_TRUE(view.messages().empty());

    // A texture material gets a texture unit for a registered texture, none for an unknown one.
    engine->getTextureMaterial("Veneer", EngineMaterialKind::Default, "Image3", 0.0);
    EXPECT_EQ(ogreMaterial("Veneer")->getTechnique(0)->getPass(0)->getTextureUnitState(0)->getTextureName(),
              "Image3");
    engine->getTextureMaterial("Bare", EngineMaterialKind::Default, "NoSuchTexture", 0.0);
    EXPECT_EQ(ogreMaterial("Bare")->getTechnique(0)->getPass(0)->getNumTextureUnitStates(), 0u);

    // On a running engine the file is read at once, so the failure shows in the result; before
    // start-up the same kind of call is queued and answers true.
    EXPECT_FALSE(engine->loadTextureFile("Missing", "no-such-file.png"));
    // A single entry also shows that the unknown texture name given to "Bare" was passed over
    // without a message.
    ASSERT_EQ(view.messages().size(), 1u);
    EXPECT_EQ(view.messages()[0].title, "Error loading");
    EXPECT_EQ(view.messages()[0].text, "Unable to load texture: Missing");
    EXPECT_EQ(engine->resolveTextureName("Missing"), "");
}

// The material library read again hands the engine new pixmaps for registered names: the same picture
// keeps its texture, another picture replaces the texture's image in place, and neither warns.
TEST(OgreEngineMaterialsTest, ATextureNameRegisteredAgainKeepsOrReplacesItsImageWithoutAWarning)
{
    EngineWithView view;
    OgreEngine* engine = view.engine();
    ASSERT_NE(engine, nullptr);
    ASSERT_TRUE(engine->loadTexture("8", pixmap(64, 32)));
    engine->getTextureMaterial("Oak", EngineMaterialKind::Default, "8", 0.0);
    // Held so that later checks can tell whether the engine kept this texture object or made
    // another under the same name.
    Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().getByName("8");
    ASSERT_TRUE(texture);

    auto samePicture = pixmap(64, 32);
    EXPECT_FALSE(engine->loadTexture("8", samePicture)) << "nothing new to load";
    // False above means that no texture was rebuilt, but the record has still moved on to the new
    // pixmap object.
    EXPECT_EQ(engine->getTexturePixmap("8"), samePicture);
    EXPECT_FALSE(engine->loadTexture("8", nullptr)) << "a record without a picture leaves the texture";
    EXPECT_EQ(Ogre::TextureManager::getSingleton().getByName("8"), texture);

    // Differs from the first picture in both size and colour, so it cannot pass for the same one.
    QImage red(128, 64, QImage::Format_RGB32);
    red.fill(Qt::red);
    auto otherPicture = std::make_shared<QPixmap>(QPixmap::fromImage(red));
    EXPECT_TRUE(engine->loadTexture("8", otherPicture));
    EXPECT_EQ(Ogre::TextureManager::getSingleton().getByName("8"), texture) << "the materials keep their texture";
    // Read through the pointer taken before the change, so the new width proves that the existing
    // texture received the new image.
    EXPECT_EQ(texture->getWidth(), 128u);
    EXPECT_EQ(engine->getTexturePixmap("8"), otherPicture);
    EXPECT_EQ(ogreMaterial("Oak")->getTechnique(0)->getPass(0)->getTextureUnitState(0)->getTextureName(), "8");
    EXPECT_TRUE(view.messages().empty());

    // A picture that cannot be made into a texture warns once, not at every rebuild that asks again.
    auto broken = std::make_shared<QPixmap>();
    EXPECT_FALSE(engine->loadTexture("Broken", broken));
    EXPECT_FALSE(engine->loadTexture("Broken", broken));
    // The count covers the whole test: one message for two failed attempts, and none from the
    // steps before.
    EXPECT_EQ(view.messages().size(), 1u);
}

TEST(OgreEngineMaterialsTest, RequestsBeforeTheFirstViewAreQueuedThenBuilt)
{
    // False stops the view after its render window, so what follows goes into the engine's queues
    // until completeStartup().
    EngineWithView view(false);
    OgreEngine* engine = view.engine();
    ASSERT_NE(engine, nullptr);
    EXPECT_FALSE(engine->isMaterialsReady());

    auto first = pixmap(8, 8);
    EXPECT_TRUE(engine->loadTexture("Grain", first));
    // Before start-up the first picture wins, unlike on a running engine, where another picture
    // under the same name replaces the image.
    EXPECT_FALSE(engine->loadTexture("Grain", pixmap(4, 4))) << "the first entry of a name is kept";
    // True says the request was queued, not that the file can be read; the failure comes out as a
    // message once start-up is completed.
    EXPECT_TRUE(engine->loadTextureFile("Other", "no-such-file.png"));
    // The record exists as soon as it is asked for, although Ogre gets its material later, so
    // callers can hold the pointer already.
    EngineMaterial* veneer = engine->getTextureMaterial("Veneer", EngineMaterialKind::Default, "Grain", 0.0);
    EngineMaterial* dropped =
        engine->getColourMaterial("Dropped", EngineMaterialKind::Default, Ogre::ColourValue(1, 0, 0, 1), 0.0);
    EXPECT_EQ(engine->findMaterial("Veneer"), veneer) << "look-ups answer from the records already";
    EXPECT_FALSE(ogreMaterial("Veneer"));
    EXPECT_EQ(engine->getPendingMaterials().size(), 2u);

    // A record cleared while queued is not applied later.
    engine->clearMaterials();
    // The material queue is emptied but the queued textures stay: "Grain" is not loaded again
    // below and is still found after start-up.
    EXPECT_EQ(engine->getPendingMaterials().size(), 0u);
    (void)dropped;
    // Asked for again because clearing dropped the first record; the pointer from before is
    // overwritten and not used any more.
    veneer = engine->getTextureMaterial("Veneer", EngineMaterialKind::Default, "Grain", 0.0);

    view.completeStartup();
    EXPECT_TRUE(engine->getPendingMaterials().empty());
    EXPECT_TRUE(engine->getPendingTextures().empty());
    // The 8 x 8 picture queued first came through both the second request for its name and the
    // clearing.
    EXPECT_EQ(engine->getTexturePixmap("Grain"), first);
    ASSERT_TRUE(ogreMaterial("Veneer"));
    EXPECT_EQ(ogreMaterial("Veneer")->getTechnique(0)->getPass(0)->getTextureUnitState(0)->getTextureName(),
              "Grain");
    // "Dropped" was not requested again after the clearing, so start-up had nothing left to build
    // for it.
    EXPECT_FALSE(ogreMaterial("Dropped"));
    // The file texture could not be read when it was registered at last.
    ASSERT_EQ(view.messages().size(), 1u);
    EXPECT_EQ(view.messages()[0].text, "Unable to load texture: Other");
}

namespace
{
// A square facing the camera in the material, its vertices in colour; the frame's centre pixel.
QColor drawSquare(EngineWithView& view, const std::string& material, const Ogre::ColourValue& colour)
{
    Ogre::SceneManager* scene = view.engine()->getSceneManager();
    Ogre::ManualObject* square = scene->createManualObject();
    square->begin(material, Ogre::RenderOperation::OT_TRIANGLE_LIST);
    // The camera stands on the Z axis at 50, so a 40 x 40 square around the origin is sure to
    // cover the centre pixel. The corners run anticlockwise as the camera sees them, which makes
    // this the front face that default culling keeps.
    for (const auto& corner : {Ogre::Vector2(-20, -20), Ogre::Vector2(20, -20), Ogre::Vector2(20, 20),
                               Ogre::Vector2(-20, 20)})
    {
        square->position(corner.x, corner.y, 0.0f);
        square->normal(Ogre::Vector3::UNIT_Z);
        // Materials that track vertex colours take this one into their lighting, which is how a
        // test applies a selection tint; white leaves the material's own colour as it is.
        square->colour(colour);
    }
    square->quad(0, 1, 2, 3);
    square->end();
    Ogre::SceneNode* node = scene->getRootSceneNode()->createChildSceneNode();
    node->attachObject(square);
    view.window()->update();
    unsigned char pixel[4];
    // This format puts the bytes in memory in the order red, green, blue, alpha, so pixel[0] is
    // red on any platform.
    Ogre::PixelBox box(1, 1, 1, Ogre::PF_BYTE_RGBA, pixel);
    const Ogre::uint32 x = view.window()->getWidth() / 2, y = view.window()->getHeight() / 2;
    // Right and bottom of the box are exclusive, so adding one selects a single pixel; at 320 x
    // 240 that is (160, 120).
    view.window()->copyContentsToMemory(Ogre::Box(x, y, x + 1, y + 1), box);
    // A test draws several squares in one scene at the same place, so this one has to go before
    // the next is drawn.
    scene->destroySceneNode(node);
    scene->destroyManualObject(square);
    return QColor(pixel[0], pixel[1], pixel[2]);
}
} // namespace

TEST(OgreEngineMaterialsTest, OnePassMaterialsAreLitAndMultipliedByTheVertexColours)
{
    EngineWithView view;
    OgreEngine* engine = view.engine();
    ASSERT_NE(engine, nullptr);
    engine->getColourMaterial("Ochre", EngineMaterialKind::Default, Ogre::ColourValue(0.8f, 0.6f, 0.4f, 1),
                              0.0);

    // Ambient 0.3 and the main light at 0.5 / |(0.65, -0.75, -0.5)| on a face towards +Z, by 0.8.
    const float light = 0.3f + 0.8f * 0.5f / Ogre::Vector3(0.65f, -0.75f, -0.5f).length();
    const QColor plain = drawSquare(view, "Ochre", Ogre::ColourValue::White);
    // For red that is 255 x 0.8 x 0.66, about 135; the margin of 2 steps out of 255 allows for
    // rounding.
    EXPECT_NEAR(plain.red(), 255 * 0.8f * light, 2.0);
    EXPECT_NEAR(plain.green(), 255 * 0.6f * light, 2.0);
    EXPECT_NEAR(plain.blue(), 255 * 0.4f * light, 2.0);

    // A selection colour multiplies the lit picture channel by channel.
    const QColor tinted = drawSquare(view, "Ochre", Ogre::ColourValue(0.41f, 0.55f, 0.97f, 1));
    // Compared with the measured plain colour and not the calculated one, so this checks the tint
    // apart from the lighting: about 135 x 0.41 = 55.
    EXPECT_NEAR(tinted.red(), plain.red() * 0.41, 2.0);
    EXPECT_NEAR(tinted.green(), plain.green() * 0.55, 2.0);
    EXPECT_NEAR(tinted.blue(), plain.blue() * 0.97, 2.0);

    // The project's material: white, lit, and tinted the same way.
    const QColor wall = drawSquare(view, "SystemProjectMaterial", Ogre::ColourValue(0.5f, 1, 1, 1));
    // White has no colour factor of its own, leaving light and tint: about 84 for the halved red
    // and 168 for green.
    EXPECT_NEAR(wall.red(), 255 * light * 0.5f, 2.0);
    EXPECT_NEAR(wall.green(), 255 * light, 2.0);
}
