/*
 * Checks blink, which turns a sign through three textures, one every quarter of a second. The
 * fixture registers the textures and a shared material, loadSign() loads the sign beside a crate
 * using that material, and the tests step in frames of 0.05 s and read the name of the texture
 * drawn. They cover the order and timing, the shared material staying as it was, hiding, scaled
 * time and an object without a renderer.
 */
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "game/level/crops/CropTypes.hpp"
#include "support/GameFixture.hpp"

using engine::Texture;

class Blink : public testsupport::GameTest {
protected:
    Blink() {
        game::registerCropTypes();
        // The textures look alike, a single white pixel each; only the name tells them apart, and
        // the checks compare names.
        for (const char* name : {"own", "frameA", "frameB", "frameC"}) {
            auto texture = Texture::solid(1, 1, engine::Color{1, 1, 1, 1});
            texture->name = name;
            engine.assets().add<Texture>(name, texture);
        }
        auto crate = std::make_shared<engine::Material>();
        crate->name = "crate";
        crate->mainTexture = engine.assets().get<Texture>("own");
        engine.assets().add<engine::Material>("crate", crate);
    }

    // A flip-book sign and a plain crate sharing its material; starts run at this step.
    void loadSign() {
        load(R"(
objects:
  - name: Sign
    components:
      - type: MeshRenderer
        fields: { material: crate }
      - type: blink
        fields: { a: frameA, b: frameB, c: frameC }
  - name: Crate
    components:
      - type: MeshRenderer
        fields: { material: crate }
)");
        // This frame only runs the starts, so the tests count their elapsed time from the end of
        // it.
        step(1, frame);
    }

    engine::MeshRenderer& renderer(const char* object) {
        return *engine.find(object)->getComponent<engine::MeshRenderer>();
    }
    // The name of the texture the object draws.
    std::string shownOn(const char* object) {
        // Reads the material actually drawn, which for the sign is the shared one until its first
        // turn and its own after that.
        return renderer(object).drawnMaterial()->mainTexture->name;
    }

    static constexpr float frame = 0.05f;
};

TEST_F(Blink, CyclesAThenBThenCEveryQuarterSecondFromAQuarterSecondOn) {
    loadSign();
    // What the sign shows after each 0.05 s frame, starting 0.05 s after start.
    std::vector<std::string> seen;
    for (int i = 0; i < 30; ++i) {
        step(1, frame);
        seen.push_back(shownOn("Sign"));
    }
    std::vector<std::string> expected;
    for (int i = 1; i <= 30; ++i) {
        // The elapsed time in whole frames: 5 frames make 0.25 s.
        int quarter = i / 5;
        // Frames 1 to 4 give quarter 0 and the sign's own texture. Frame 5 gives quarter 1 and A,
        // frame 15 gives C, and frame 20 gives quarter 4, where (4 - 1) % 3 = 0 starts again at A.
        expected.push_back(quarter == 0 ? "own" : std::string("frame") + "ABC"[(quarter - 1) % 3]);
    }
    EXPECT_EQ(seen, expected);
}

TEST_F(Blink, OnlyTheOwnMaterialChangesSoSharersKeepTheirTexture) {
    loadSign();
    // Four frames are 0.2 s, just short of the first turn. The sign gets a material of its own
    // only with the fifth, when it first changes texture.
    step(4, frame);
    EXPECT_FALSE(renderer("Sign").hasOwnMaterial());
    step(1, frame);
    EXPECT_TRUE(renderer("Sign").hasOwnMaterial());
    EXPECT_EQ(shownOn("Sign"), "frameA");
    step(20, frame);
    EXPECT_EQ(shownOn("Crate"), "own");
    EXPECT_EQ(engine.assets().get<engine::Material>("crate")->mainTexture->name, "own");
    EXPECT_EQ(renderer("Crate").drawnMaterial(), renderer("Sign").sharedMaterial());
}

TEST_F(Blink, AHiddenAndReshownFlipBookStaysOnItsLastFrame) {
    loadSign();
    step(10, frame);
    ASSERT_EQ(shownOn("Sign"), "frameB");
    engine::GameObject& sign = *engine.find("Sign");
    sign.setActive(false);
    step(3, frame);
    sign.setActive(true);
    // Two seconds hold eight turns. A book that had simply run on from B would stand on A by now.
    step(40, frame);
    EXPECT_EQ(shownOn("Sign"), "frameB");
}

TEST_F(Blink, TheFlipBookFollowsScaledTime) {
    loadSign();
    engine.time().setTimeScale(0.000001f);
    // Two seconds of frames, but almost no scaled time, so the first quarter second never passes.
    step(40, frame);
    EXPECT_EQ(shownOn("Sign"), "own");
}

TEST_F(Blink, WithoutARendererItReportsAndStops) {
    engine::LogCapture log;
    load(R"(
objects:
  - name: Bare
    components:
      - type: blink
        fields: { a: frameA, b: frameB, c: frameC }
)");
    step(20, frame);
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Error, "\"Bare\" has no MeshRenderer"));
}
