/*
 * Checks the two levels of material on a MeshRenderer, the shared one that many renderers point to
 * and the own copy that material() makes on first use, and then how material files are read. Most
 * comparisons are between pointers, because the question is which object is drawn and not just how
 * it looks. Scene and file tests use the fixtures folder, and names must be registered before a
 * scene or file that refers to them is loaded.
 */
#include "RenderFixture.hpp"
#include "engine/scene/Assets.hpp"

#include <gmock/gmock.h>

using engine::Color;
using engine::Material;
using engine::MeshRenderer;
using engine::Texture;
using rendertest::material;
using rendertest::RenderTest;

using namespace rendertest::colors;

class MaterialTest : public RenderTest {};

TEST_F(MaterialTest, OwnMaterialChangesOnlyItsRenderer) {
    auto brick = material("brick", grey);
    MeshRenderer& a = renderer(make("House A"), cube, brick);
    MeshRenderer& b = renderer(make("House B"), cube, brick);
    EXPECT_EQ(a.drawnMaterial(), brick);
    EXPECT_FALSE(a.hasOwnMaterial());

    // The first use copies the shared material: same look, own identity.
    Material& own = a.material();
    // Calling material() is what makes the copy, so hasOwnMaterial() has to be checked before it.
    EXPECT_EQ(own.color, grey);
    EXPECT_EQ(own.name, "brick (Instance)");
    own.color = green;
    own.mainTexture = Texture::solid(1, 1, green);
    // Comparing addresses shows that a second call returns the edited copy instead of a fresh one,
    // so references to it can be kept between calls.
    EXPECT_EQ(&a.material(), &own) << "made once";
    EXPECT_EQ(a.drawnMaterial().get(), &own);

    EXPECT_EQ(brick->color, grey);
    EXPECT_EQ(brick->mainTexture, nullptr);
    EXPECT_EQ(b.drawnMaterial(), brick);
    EXPECT_EQ(b.material().color, grey) << "b's own copy starts from the untouched shared one";

    // A new shared material replaces the own copy too.
    auto straw = material("straw");
    // The own reference must not be used after this, since the renderer has let go of that copy.
    a.setSharedMaterial(straw);
    EXPECT_FALSE(a.hasOwnMaterial());
    EXPECT_EQ(a.drawnMaterial(), straw);

    // A renderer without any material still hands out one of its own.
    MeshRenderer& bare = make("Bare").addComponent<MeshRenderer>();
    EXPECT_EQ(bare.material().color, Color{});
    // Asking for an own material leaves the shared slot empty.
    EXPECT_EQ(bare.sharedMaterial(), nullptr);
}

TEST_F(MaterialTest, CopiesOfAnObjectStartFromTheSharedMaterial) {
    auto brick = material("brick", grey);
    auto& original = make("House");
    // The green goes to the original's own copy, so brick stays grey and is what the new object
    // must draw.
    renderer(original, cube, brick).material().color = green;
    auto& copy = engine.instantiate(original);
    auto* r = copy.getComponent<MeshRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->mesh, cube);
    EXPECT_EQ(r->drawnMaterial(), brick);
}

TEST_F(MaterialTest, SharedMaterialChangesReachEveryRendererAndLaterScenes) {
    auto paint = material("tractorPaint");
    // Added before the scene loads, so that the name in the scene resolves to this very object, as
    // the pointer check below demands.
    engine.assets().add<Material>("tractorPaint", paint);
    engine.assets().add<Material>("daySky", material("daySky"));
    engine.scenes().setBuildList({{"Yard", rendertest::fixtures / "scenes" / "Yard.yaml"},
                                  {"Field", rendertest::fixtures / "scenes" / "Field.yaml"}});
    ASSERT_TRUE(engine.scenes().loadSceneNow("Yard"));

    auto* tractor = engine.find("Tractor")->getComponent<MeshRenderer>();
    auto* shed = engine.find("Shed")->getComponent<MeshRenderer>();
    ASSERT_EQ(tractor->sharedMaterial(), paint);
    EXPECT_EQ(tractor->mesh->name, "cube");
    EXPECT_FALSE(shed->castShadows);

    // Painting the shared material, as the tractor choice does, shows on every user at once.
    auto red = Texture::solid(4, 4, {1, 0, 0, 1});
    // This writes through the shared pointer. The shed shows the texture without being touched
    // because it draws the same Material object.
    tractor->sharedMaterial()->mainTexture = red;
    EXPECT_EQ(shed->drawnMaterial()->mainTexture, red);

    ASSERT_TRUE(engine.scenes().loadSceneNow("Field"));
    // Looked up afresh, because the earlier pointers belong to objects of the Yard scene.
    auto* hired = engine.find("Hired Tractor")->getComponent<MeshRenderer>();
    EXPECT_EQ(hired->drawnMaterial()->mainTexture, red) << "the change outlasts its scene";
}

TEST_F(MaterialTest, MaterialFilesNameTheirTextures) {
    // A store of its own, apart from engine.assets(), so the loaders have to be registered again
    // and names resolve to files in the fixtures folder.
    engine::Assets assets(rendertest::fixtures);
    engine::registerRenderAssets(assets);

    auto paint = assets.get<Material>("tractorPaint");
    ASSERT_NE(paint, nullptr);
    EXPECT_EQ(paint->name, "tractorPaint");
    // Equal pointers mean the material and a direct request share one loaded texture.
    EXPECT_EQ(paint->mainTexture, assets.get<Texture>("grass"));
    EXPECT_EQ(paint->tiling, engine::Vec2(2, 3));
    EXPECT_EQ(paint->shading, engine::Shading::Lit);
    EXPECT_EQ(assets.get<Material>("signBoard")->shading, engine::Shading::Unlit);

    // The capture must exist before the request, or the error would be logged unseen.
    engine::LogCapture log;
    EXPECT_EQ(assets.get<Material>("badTexture"), nullptr);
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Error,
                                      "badTexture.yaml:2: expected an existing asset, not "
                                      "'nowhere'"));

    // Parsing text directly throws, whereas get() above logs the error and returns null. The
    // helper turns the exception into its message.
    auto errorOf = [&](const std::string& text) {
        return rendertest::sceneErrorOf([&] { engine::parseMaterial(text, "m.yaml", assets); });
    };
    // The wrong value stands on the second line of the text, and the message has to name that
    // line.
    EXPECT_THAT(errorOf("color: [1, 0, 0]\nshading: shiny\n"),
                testing::HasSubstr("m.yaml:2: expected one of lit, unlit, transparent"));
    EXPECT_THAT(errorOf("colour: [1, 0, 0]\n"),
                testing::HasSubstr("m.yaml:1: unknown key 'colour'; expected one of color"));
    EXPECT_THAT(errorOf("tiling: 2\n"), testing::HasSubstr("m.yaml:1: expected a list of 2"));
    EXPECT_EQ(engine::parseMaterial("", "m.yaml", assets)->color, Color{}) << "all defaults";
}
