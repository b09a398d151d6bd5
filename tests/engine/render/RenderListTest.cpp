/*
 * Builds small scenes through the fixture and checks what engine::buildRenderList() makes of them:
 * batches of world matrices, camera views, lights, sky and shadows. A test makes objects, gives
 * them renderers, cameras or lights, and reads the returned list. That list does not follow later
 * changes, so the tests build it again after they alter the scene. Expected values come from the
 * engine's own transforms, from arithmetic on the poses or, in the last test, from a second list
 * made by walking the scene. Many checks go by index, so the order in which a test creates its
 * objects matters.
 */
#include "engine/render/RenderList.hpp"

#include "RenderFixture.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/scene/Assets.hpp"
#include "engine/scene/SceneFile.hpp"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

using engine::Camera;
using engine::Light;
using engine::Material;
using engine::RenderList;
using engine::RenderSettings;
using engine::Vec3;
using rendertest::material;
using rendertest::RenderTest;

// The engine, make(), renderer(), cube and step() come from the base fixture. This class adds a
// lookup by mesh and material, for tests in which the position of a batch is not the point.
class RenderListTest : public RenderTest {
protected:
    // The batch drawing that mesh with that material, or nullptr.
    static const engine::RenderBatch* batchOf(const RenderList& list, const engine::Mesh* mesh,
                                              const Material* m) {
        // Mesh and material are compared by address, so two materials with equal contents count as
        // different ones. The result points into the list's own vector and is void once that list
        // is assigned again.
        for (const auto& b : list.batches) {
            if (b.mesh.get() == mesh && b.material.get() == m) {
                return &b;
            }
        }
        return nullptr;
    }
};

TEST_F(RenderListTest, RenderersSharingMeshAndMaterialAreOneBatch) {
    auto soil = material("soil");
    auto crop = material("crop");
    auto& field = make("Field");
    // Even numbers take soil and odd ones crop, 25 of each. The local x equals the number, so that
    // a single patch can be picked out by its position later.
    for (int i = 0; i < 50; ++i) {
        auto& patch = make("Patch " + std::to_string(i), &field);
        patch.transform().setLocalPosition({float(i), 0, 0});
        renderer(patch, cube, i % 2 == 0 ? soil : crop);
    }
    auto plane = engine::Mesh::plane();
    // The material is shared with the patches but the mesh is not, so this needs a batch of its
    // own.
    renderer(make("Ground"), plane, soil);
    auto& tinted = make("Tinted");
    // Asking for material() gives this renderer its own copy, so the green tint does not reach the
    // soil that the patches share.
    renderer(tinted, cube, soil).material().color = {0, 1, 0, 1};

    RenderList list = engine::buildRenderList();
    // Four pairs: cube with soil, cube with crop, plane with soil, and cube with the tinted copy.
    ASSERT_EQ(list.batches.size(), 4u);
    const auto* soilCubes = batchOf(list, cube.get(), soil.get());
    ASSERT_NE(soilCubes, nullptr);
    EXPECT_EQ(soilCubes->worlds.size(), 25u);
    EXPECT_EQ(batchOf(list, cube.get(), crop.get())->worlds.size(), 25u);
    EXPECT_EQ(batchOf(list, plane.get(), soil.get())->worlds.size(), 1u);
    // The tinted renderer draws its own copy, alone.
    auto* own = tinted.getComponent<engine::MeshRenderer>()->drawnMaterial().get();
    EXPECT_EQ(batchOf(list, cube.get(), own)->worlds.size(), 1u);

    // World matrices carry the whole pose, parents included.
    field.transform().setPosition({0, 0, 10});
    field.transform().setLocalScale({2, 2, 2});
    // Assigning the new list discards the batches that soilCubes points into, so the batch is
    // looked up again below.
    list = engine::buildRenderList();
    // The soil batch holds patches 0, 2, 4 and so on in scene order, which puts Patch 2 at index
    // 1.
    glm::mat4 third = batchOf(list, cube.get(), soil.get())->worlds[1]; // Patch 2
    Vec3 corner = Vec3(third * glm::vec4(0.5f, 0.5f, 0.5f, 1));
    Vec3 expected = field.findChild("Patch 2")->transform().transformPoint({0.5f, 0.5f, 0.5f});
    EXPECT_NEAR(corner.x, expected.x, 1e-4);
    EXPECT_NEAR(corner.y, expected.y, 1e-4);
    EXPECT_NEAR(corner.z, expected.z, 1e-4);
    // A check that does not lean on transformPoint(): local x 2 plus half a cube, doubled by the
    // field's scale, gives 5.
    EXPECT_NEAR(corner.x, 2 * (2 + 0.5f), 1e-4);
}

// There is one object for each reason to be left out. They use the same cube and soil where they
// have a mesh and a material, so a wrong inclusion shows as a longer batch or an extra one.
TEST_F(RenderListTest, HiddenObjectsAndDisabledRenderersAreLeftOut) {
    auto soil = material("soil");
    auto& shown = make("Shown");
    renderer(shown, cube, soil);
    // The child is active itself; what hides it is the parent, made inactive by the last argument.
    auto& hiddenParent = make("Hidden", nullptr, false);
    renderer(make("Child", &hiddenParent), cube, soil);
    renderer(make("Disabled"), cube, soil).setEnabled(false);
    renderer(make("No Mesh"), nullptr, soil);
    renderer(make("No Material"), cube, nullptr);
    auto& doomed = make("Doomed");
    renderer(doomed, cube, soil);
    engine.destroy(doomed);
    // destroy() takes effect when a frame runs, so a step has to pass before the list is read.
    step();

    RenderList list = engine::buildRenderList();
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_EQ(list.batches[0].worlds.size(), 1u);

    hiddenParent.setActive(true);
    // The child turns up without being touched itself, in the same batch as Shown, since both draw
    // the cube with soil.
    EXPECT_EQ(engine::buildRenderList().batches[0].worlds.size(), 2u);
}

// Glass is created first and must still come last, while paint and sign keep their creation order:
// Unlit sorts with the opaque materials.
TEST_F(RenderListTest, TransparentBatchesComeLast) {
    auto glass = material("glass");
    glass->shading = engine::Shading::Transparent;
    auto paint = material("paint");
    auto sign = material("sign");
    sign->shading = engine::Shading::Unlit;
    renderer(make("Window"), cube, glass);
    renderer(make("Body"), cube, paint);
    renderer(make("Sign"), cube, sign);
    RenderList list = engine::buildRenderList();
    ASSERT_EQ(list.batches.size(), 3u);
    EXPECT_EQ(list.batches[0].material, paint);
    EXPECT_EQ(list.batches[1].material, sign);
    EXPECT_EQ(list.batches[2].material, glass);
}

TEST_F(RenderListTest, ViewsByDepthWithLightsAndSky) {
    engine.input().setScreenSize(640, 480);
    // Created first but given the greater depth, so it must come second: views are sorted by depth
    // and not by creation.
    auto& overlay = make("Overlay").addComponent<Camera>();
    overlay.depth = 5;
    overlay.clear = engine::CameraClear::Depth;
    auto& world = make("World").addComponent<Camera>();
    world.transform().setPosition({0, 10, -20});
    // A disabled camera gets no view, which is why two are expected below and not three.
    make("Off").addComponent<Camera>().setEnabled(false);

    auto& sun = make("Directional Light").addComponent<Light>();
    sun.transform().setEulerAngles({90, 0, 0});
    auto& lamp = make("Lamp").addComponent<Light>();
    lamp.type = engine::LightType::Point;
    lamp.transform().setPosition({1, 2, 3});

    RenderList list = engine::buildRenderList();
    ASSERT_EQ(list.views.size(), 2u);
    EXPECT_EQ(list.views[0].camera, &world);
    EXPECT_EQ(list.views[1].camera, &overlay);
    EXPECT_EQ(list.views[0].position, Vec3(0, 10, -20));
    EXPECT_EQ(list.views[0].projection, world.projectionMatrix());
    EXPECT_EQ(list.views[1].clear, engine::CameraClear::Depth);

    // Lights are read in the order of their creation here, the sun at index 0 and the lamp at
    // index 1.
    ASSERT_EQ(list.lights.size(), 2u);
    EXPECT_NEAR(list.lights[0].direction.y, -1, 1e-5) << "pitched 90 degrees: straight down";
    EXPECT_EQ(list.lights[1].type, engine::LightType::Point);
    EXPECT_EQ(list.lights[1].position, Vec3(1, 2, 3));

    // The day and night switch: sky, light off, intensity still writable while off.
    auto night = material("nightSky");
    RenderSettings::current().setSkybox(night);
    sun.setEnabled(false);
    sun.intensity = 0.25f;
    list = engine::buildRenderList();
    EXPECT_EQ(list.skybox, night);
    // With the sun off the lamp moves up to index 0.
    ASSERT_EQ(list.lights.size(), 1u);
    EXPECT_EQ(list.lights[0].type, engine::LightType::Point);
    sun.setEnabled(true);
    // Once enabled, the sun takes index 0 again, ahead of the lamp, and shows the intensity
    // written while it was off.
    EXPECT_FLOAT_EQ(engine::buildRenderList().lights[0].intensity, 0.25f);
}

TEST_F(RenderListTest, ASpotLightShinesAlongItsForwardInsideItsCone) {
    auto& lamp = make("Headlight").addComponent<Light>();
    lamp.type = engine::LightType::Spot;
    lamp.spotAngle = 50;
    lamp.range = 25;
    lamp.transform().setPosition({0, 1, 2});
    // Forward is +z at rest, so a pitch of 10 degrees gives about (0, -0.17, 0.98), which is why
    // the bound on z below can be as tight as 0.9.
    lamp.transform().setEulerAngles({10, 0, 0}); // dipped a little
    RenderList list = engine::buildRenderList();
    ASSERT_EQ(list.lights.size(), 1u);
    const engine::LightView& view = list.lights[0];
    EXPECT_EQ(view.type, engine::LightType::Spot);
    EXPECT_EQ(view.position, Vec3(0, 1, 2));
    EXPECT_LT(view.direction.y, 0) << "towards the ground";
    EXPECT_GT(view.direction.z, 0.9f) << "and ahead";
    EXPECT_FLOAT_EQ(view.spotAngle, 50);
    EXPECT_FLOAT_EQ(view.range, 25);
}

TEST_F(RenderListTest, EachSceneBringsItsOwnSkyAndLightsFromItsFile) {
    auto day = material("daySky");
    // Materials are added by name before the scene loads, so that a name in the scene file can
    // resolve to this very object; the skybox is compared by address below.
    engine.assets().add<Material>("daySky", day);
    engine.assets().add<Material>("tractorPaint", material("tractorPaint"));
    engine.scenes().setBuildList({{"Yard", rendertest::fixtures / "scenes" / "Yard.yaml"},
                                  {"Field", rendertest::fixtures / "scenes" / "Field.yaml"}});
    ASSERT_TRUE(engine.scenes().loadSceneNow("Yard"));

    RenderSettings& settings = RenderSettings::current();
    EXPECT_EQ(settings.skybox(), day);
    EXPECT_EQ(settings.ambientColor, (engine::Color{0.2f, 0.2f, 0.3f, 1}));
    EXPECT_TRUE(settings.fog.enabled);
    EXPECT_FLOAT_EQ(settings.fog.end, 80);
    EXPECT_FALSE(engine::buildRenderList().shadows) << "the yard's sun casts none";

    Camera* main = Camera::main();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->gameObject().name(), "Main Camera");
    EXPECT_FLOAT_EQ(main->fieldOfView, 50);
    EXPECT_EQ(main->clear, engine::CameraClear::Color);
    auto* sun = engine.find("Sun")->getComponent<Light>();
    EXPECT_FLOAT_EQ(sun->intensity, 0.8f);
    // 0xf4 is 244, so green is about 0.957: an 8-bit channel scaled to the range 0 to 1.
    EXPECT_FLOAT_EQ(sun->color.g, 0xf4 / 255.0f);

    // A sky switched at night lasts until the scene ends; the next scene starts afresh.
    settings.setSkybox(material("nightSky"));
    ASSERT_TRUE(engine.scenes().loadSceneNow("Field"));
    // Read through current() again, since the settings reference was taken while Yard was the
    // loaded scene.
    EXPECT_EQ(RenderSettings::current().skybox(), nullptr);
    EXPECT_FALSE(RenderSettings::current().fog.enabled);
    EXPECT_TRUE(engine::buildRenderList().shadows);
    // Yard's main camera went with its scene and must not be handed out any more.
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderListTest, SceneFieldsAreCheckedByName) {
    // The property is found by name and written through the component, so a caller can change a
    // light's intensity without knowing the class.
    const engine::TypeInfo* light = engine::TypeRegistry::global().find("Light");
    ASSERT_NE(light, nullptr);
    const engine::FloatProperty* intensity = light->findProperty("intensity");
    ASSERT_NE(intensity, nullptr) << "animation clips drive it";
    auto& sun = make("Sun").addComponent<Light>();
    intensity->set(sun, 0.4f);
    EXPECT_FLOAT_EQ(sun.intensity, 0.4f);

    // Puts the given fields into a scene text with one object and returns the error from building
    // it, or "no error". The fields land on the fifth line, after objects, name, components and
    // type, which is where s.yaml:5 comes from.
    auto errorOf = [&](const std::string& fields) {
        return rendertest::sceneErrorOf([&] {
            auto doc = engine::scenefile::parse("objects:\n  - name: L\n    components:\n"
                                                "      - type: Light\n        fields: " +
                                                    fields + "\n",
                                                "s.yaml");
            engine::Scene scene("s", 0);
            engine::scenefile::Builder builder(doc, scene, engine.assets());
            builder.finish();
        });
    };
    EXPECT_THAT(
        errorOf("{ type: torch }"),
        testing::HasSubstr("s.yaml:5: expected one of directional, point, spot, not 'torch'"));
    EXPECT_EQ(errorOf("{ type: spot, spotAngle: 40 }"), "no error");
    EXPECT_EQ(errorOf("{ type: point, range: 4 }"), "no error");
}

// The list is kept up as renderers come and go rather than walked from the scene each frame; after
// every kind of change it must still be what a walk of the scene gives: batches in the order their
// first renderer is met (persistent objects first, parents before children), opaque before
// transparent, and each batch's renderers in that same order.
TEST_F(RenderListTest, TheListStaysInTheOrderOfAWalkOfTheScene) {
    auto soil = material("soil");
    auto crop = material("crop");
    auto glass = material("glass");
    glass->shading = engine::Shading::Transparent;
    auto plane = engine::Mesh::plane();
    int placed = 0;
    // The running number gives each dressed object a local x of its own, by which misplaced
    // renderers show up, and makes every third one a plane so that meshes and materials mix.
    auto dress = [&](engine::GameObject& o, std::shared_ptr<Material> m) {
        o.transform().setLocalPosition({static_cast<float>(++placed), 0, 0});
        renderer(o, placed % 3 == 0 ? plane : cube, std::move(m));
    };
    // Builds the expected list the slow way and compares it with the engine's. A failing ASSERT
    // leaves just this lambda, so the test goes on to its next change.
    auto expectWalkOrder = [&](const char* after) {
        SCOPED_TRACE(after);
        RenderList walked;
        for (engine::MeshRenderer* r : engine.findObjectsOfType<engine::MeshRenderer>()) {
            auto it = std::find_if(walked.batches.begin(), walked.batches.end(), [&](auto& b) {
                return b.mesh == r->mesh && b.material == r->drawnMaterial();
            });
            if (it == walked.batches.end()) {
                // A pair not met before opens a batch at the end, which gives the first-met order.
                // The true merely fills its field; the comparison below does not read it.
                walked.batches.push_back({r->mesh, r->drawnMaterial(), true, {}});
                // push_back may move the vector's storage, so the iterator is taken afresh.
                it = walked.batches.end() - 1;
            }
            // A translation is enough, as the comparison reads the position column alone.
            it->worlds.push_back(glm::translate(glm::mat4(1), r->transform().position()));
        }
        // The partition must be stable, or the first-met order within the opaque and the
        // transparent group would be lost.
        std::stable_partition(walked.batches.begin(), walked.batches.end(), [](auto& b) {
            return b.material->shading != engine::Shading::Transparent;
        });
        RenderList list = engine::buildRenderList();
        ASSERT_EQ(list.batches.size(), walked.batches.size());
        for (std::size_t i = 0; i < list.batches.size(); ++i) {
            const auto& got = list.batches[i];
            const auto& want = walked.batches[i];
            EXPECT_EQ(got.mesh, want.mesh);
            EXPECT_EQ(got.material, want.material);
            ASSERT_EQ(got.worlds.size(), want.worlds.size()) << "batch " << i;
            for (std::size_t k = 0; k < got.worlds.size(); ++k) {
                EXPECT_NEAR(glm::distance(Vec3(got.worlds[k][3]), Vec3(want.worlds[k][3])), 0,
                            1e-4f)
                    << "batch " << i << ", renderer " << k;
            }
        }
    };

    auto& field = make("Field");
    std::vector<engine::GameObject*> patches;
    // Crop goes on even patches, soil on odd ones, and planes on 2, 5, 8 and 11. The batches are
    // therefore first met as crop cubes, soil cubes, crop planes, soil planes.
    for (int i = 0; i < 12; ++i) {
        patches.push_back(&make("Patch", &field));
        dress(*patches.back(), i % 2 ? soil : crop);
    }
    auto& tractor = make("Tractor");
    dress(tractor, crop);
    for (int i = 0; i < 3; ++i) {
        dress(make("Part", &tractor), i == 1 ? glass : soil);
    }
    expectWalkOrder("the first build");

    for (int i = 0; i < 4; ++i) {
        dress(make("Laid"), soil);
    }
    expectWalkOrder("patches laid at the end of the scene");

    // Patch 3 comes second among the soil cubes, after patch 1 and before 7 and 9. Switched on
    // again below, it must return to that place and not to the end of its batch.
    patches[3]->getComponent<engine::MeshRenderer>()->setEnabled(false);
    tractor.setActive(false);
    expectWalkOrder("a renderer disabled and an object hidden");
    tractor.setActive(true);
    patches[3]->getComponent<engine::MeshRenderer>()->setEnabled(true);
    expectWalkOrder("both back");

    // Patch 5 was the first soil plane. Under the tractor it is met after patch 11, although it
    // stayed enabled throughout.
    patches[5]->setParent(&tractor);
    tractor.findChild("Part")->setParent(nullptr);
    expectWalkOrder("moved to other parents while shown");

    // Late is number 21, a plane, met after the patches but before the tractor. Number 22 is the
    // first cube in glass and opens a new transparent batch.
    dress(make("Late", &field), crop);
    dress(make("Laid"), glass);
    expectWalkOrder("a child added in the middle, then one at the end");

    engine.dontDestroyOnLoad(field);
    expectWalkOrder("a root made persistent");

    // Patch 0 was the first crop cube. Without it patches 1, 2 and 4 decide the order, so the
    // batches begin with soil cubes, crop planes, crop cubes: losing one renderer reorders whole
    // batches.
    engine.destroyImmediate(*patches[0]);
    engine.destroy(*patches[7]);
    step();
    auto& copy = engine.instantiate(tractor);
    copy.transform().setLocalPosition({0, 5, 0});
    // The tractor now draws a material of its own and has to leave the crop cubes for a new batch.
    tractor.getComponent<engine::MeshRenderer>()->material().color = {0, 0, 1, 1};
    expectWalkOrder("renderers destroyed, a prefab placed, a material of its own");
}
