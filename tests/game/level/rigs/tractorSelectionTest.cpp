/*
 * Checks how the stored "tractor" setting becomes a paint texture and a model. Loading a scene
 * with a tractorSelection reads the setting, changes the texture of the shared material and sets
 * the static witchCar; a Vehicle that starts later shows the model that index stands for. The
 * fixture registers the material and textures as assets, and the tests tell textures apart by
 * pointer. Material, setting and index outlast a scene load, so the table test sets them anew for
 * each case.
 */
#include "game/level/rigs/tractorSelection.hpp"

#include "RigFixture.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/SceneManager.hpp"
#include "packages/vehicle/Vehicle.hpp"

#include <memory>
#include <string>

using engine::Material;
using engine::Texture;
using game::tractorSelection;

namespace {

// The tractor material and its textures as shared assets; the material starts with its own
// factory paint.
class TractorSelectionTest : public rigtest::RigTest {
protected:
    TractorSelectionTest() {
        paint->mainTexture = factory;
        // Registered under these names because the scene data refers to assets by name.
        engine.assets().add<Material>("tractorPaint", paint);
        engine.assets().add<Texture>("redtractor", red);
        engine.assets().add<Texture>("greentractor", green);
        // The first scene makes the choice; the second has a tractor but leaves the index as it
        // is.
        engine.scenes().setBuildList({{"5Level1", rigtest::sceneDir / "Paint.yaml"},
                                      {"6Level2", rigtest::sceneDir / "Rig.yaml"}});
    }

    // The model a freshly shown tractor of the plain level shows.
    std::string modelShown() {
        EXPECT_TRUE(engine.scenes().loadSceneNow("6Level2"));
        object("Tractor").setActive(true);
        step();
        // Names of all visible models are joined, so two at once give for example "greenblue" and
        // none gives an empty string; neither matches a case.
        std::string shownModels;
        for (const char* model : {"green", "blue", "open"}) {
            if (object(std::string("Tractor/") + model).activeSelf()) {
                shownModels += model;
            }
        }
        return shownModels;
    }

    std::shared_ptr<Material> paint = std::make_shared<Material>();
    std::shared_ptr<Texture> factory = Texture::solid(1, 1, {1, 1, 1, 1});
    std::shared_ptr<Texture> red = Texture::solid(1, 1, {1, 0, 0, 1});
    std::shared_ptr<Texture> green = Texture::solid(1, 1, {0, 1, 0, 1});
};

} // namespace

TEST_F(TractorSelectionTest, TheStoredTractorPaintsTheSharedMaterialAndPicksTheModel) {
    struct Case {
        const char* stored;
        int witchCarBefore;
        const char* texture; // "red", "green" or "factory" (unchanged)
        int witchCar;
        const char* model;
    };
    // Index 1 shows green, 2 blue and 3 open, and 0 shows green too. "orange" uses the red texture
    // and "blue" the green one. Stored text must match exactly: "Blue", " red", "purple" and an
    // empty string leave texture and index as they were.
    for (Case c : {Case{"red", 0, "red", 1, "green"}, Case{"green", 2, "green", 1, "green"},
                   Case{"orange", 0, "red", 3, "open"}, Case{"blue", 0, "green", 2, "blue"},
                   Case{"", 0, "factory", 0, "green"}, Case{"", 3, "factory", 3, "open"},
                   Case{"Blue", 2, "factory", 2, "blue"}, Case{"purple", 1, "factory", 1, "green"},
                   Case{" red", 3, "factory", 3, "open"}}) {
        paint->mainTexture = factory;
        // Where a choice is made, the starting index differs from the expected one, so a case
        // cannot pass on a leftover value.
        tractorSelection::witchCar = c.witchCarBefore;
        engine.settings().setString("tractor", c.stored);

        ASSERT_TRUE(engine.scenes().loadSceneNow("5Level1"));
        const auto& expected = std::string(c.texture) == "red"     ? red
                               : std::string(c.texture) == "green" ? green
                                                                   : factory;
        EXPECT_EQ(paint->mainTexture, expected) << c.stored;
        EXPECT_EQ(tractorSelection::witchCar.get(), c.witchCar) << c.stored;
        // The level without a tractor choice still sees the value after its load.
        EXPECT_EQ(modelShown(), c.model) << c.stored;
        EXPECT_EQ(tractorSelection::witchCar.get(), c.witchCar) << c.stored;
        EXPECT_EQ(paint->mainTexture, expected) << c.stored;
    }
}

TEST_F(TractorSelectionTest,
       EveryRendererSharingTheMaterialChangesAndTheChoiceIsMadeBeforeVehiclesStart) {
    engine.settings().setString("tractor", "orange");
    // Selection is listed after the tractor, so the open model shows that the choice was made
    // before the vehicle started in spite of that order.
    load(R"(
objects:
  - name: Body
    components: [{type: MeshRenderer, fields: {mesh: cube, material: tractorPaint}}]
  - name: Hood
    components: [{type: MeshRenderer, fields: {mesh: cube, material: tractorPaint}}]
  - name: Tractor
    components:
      - {type: Rigidbody, fields: {useGravity: false}}
      - {type: BoxCollider}
      - {type: Vehicle, fields: {greenCar: Tractor/green, blueCar: Tractor/blue, openCar: Tractor/open}}
    children: [{name: green}, {name: blue}, {name: open}]
  - name: Selection
    components:
      - type: tractorSelection
        fields: { tractorMaterial: tractorPaint, redtractor: redtractor, greentractor: greentractor }
)");
    step();
    for (const char* part : {"Body", "Hood"}) {
        EXPECT_EQ(object(part).getComponent<engine::MeshRenderer>()->drawnMaterial()->mainTexture,
                  red)
            << part;
    }
    EXPECT_TRUE(object("Tractor/open").activeSelf());
    EXPECT_FALSE(object("Tractor/green").activeSelf());
}

TEST_F(TractorSelectionTest, AMissingTextureIsLoggedAndTheModelIndexIsStillSet) {
    // "blue" paints with the green texture, which the object below leaves empty.
    engine.settings().setString("tractor", "blue");
    engine::LogCapture log;
    load(R"(
objects:
  - name: Selection
    components:
      - type: tractorSelection
        fields: { tractorMaterial: tractorPaint, redtractor: redtractor }
)");
    // No step follows the load, so the error and the index must come from loading itself.
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Error, "green texture"));
    EXPECT_EQ(paint->mainTexture, factory);
    EXPECT_EQ(tractorSelection::witchCar.get(), 2);
}
