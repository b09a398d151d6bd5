// The CPU cost of one drawn frame of a level-sized scene as players see it, with the sun's
// shadows (a depth pass of every caster) and the level's effects: the render list, the
// interface's draw list and the renderer's GL submission. It needs a display for its GL context:
// run it as
//   xvfb-run -a build/bench/plowday_bench --benchmark_filter=Render
// The time is measured around the submission only; the wait for the GPU and the buffer swap come
// after the clock stops. Under Xvfb the GPU is llvmpipe, which shades vertices and bins triangles
// on the submitting thread; GALLIUM_NOOP=1 keeps the same GL calls and Mesa's own checks but
// runs no drawing at all, which leaves the CPU cost a real GPU would see.
#include "app/Renderer.hpp"
#include "app/Window.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleEmitter.hpp"
#include "engine/render/RenderList.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using engine::Vec2;
using engine::Vec3;

std::shared_ptr<engine::Material> material(engine::Color color,
                                           std::shared_ptr<engine::Texture> texture = nullptr) {
    auto m = std::make_shared<engine::Material>();
    m->color = color;
    m->mainTexture = std::move(texture);
    return m;
}

engine::GameObject& renderer(engine::Engine& engine, const std::string& name, Vec3 position,
                             Vec3 scale, const std::shared_ptr<engine::Mesh>& mesh,
                             const std::shared_ptr<engine::Material>& look,
                             engine::GameObject* parent = nullptr) {
    auto& o = engine.createObject(name);
    if (parent) {
        o.setParent(parent, false);
    }
    o.transform().setLocalPosition(position);
    o.transform().setLocalScale(scale);
    auto& r = o.addComponent<engine::MeshRenderer>();
    r.mesh = mesh;
    r.setSharedMaterial(look);
    return o;
}

engine::GameObject& element(engine::Engine& engine, engine::GameObject& parent,
                            const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
    auto& o = engine.createObject(name);
    o.setParent(&parent, false);
    auto& rect = o.addComponent<engine::ui::RectTransform>();
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
    rect.sizeDelta = size;
    rect.setAnchoredPosition(position);
    return o;
}

// A tractor of 20 parts raising dust from its two rear wheels and spraying soil from its
// implement (about 300 live particles once running), 200 trees and 100 rocks around the field,
// worked-ground patches (3000 by default) and a driving HUD of 30 controls.
void buildLevel(engine::Engine& engine, int patches = 3000) {
    auto cube = engine::Mesh::cube();
    auto cylinder = engine::Mesh::cylinder();
    auto sphere = engine::Mesh::sphere();
    auto patch = engine::Mesh::plane(1, 1, 1);
    auto soil =
        engine::Texture::noise(64, 64, {0.45f, 0.32f, 0.2f, 1}, {0.35f, 0.25f, 0.15f, 1}, 7, 8);
    auto grass =
        engine::Texture::noise(128, 128, {0.3f, 0.5f, 0.2f, 1}, {0.25f, 0.42f, 0.15f, 1}, 3, 16);

    auto& camera = engine.createObject("Main Camera");
    camera.transform().setLocalPosition({0, 6, -12});
    camera.transform().setLocalRotation(engine::math::fromEuler({20, 0, 0}));
    camera.addComponent<engine::Camera>().isMain = true;
    auto& sun = engine.createObject("Sun");
    sun.transform().setLocalRotation(engine::math::fromEuler({50, -30, 0}));
    sun.addComponent<engine::Light>();

    renderer(engine, "Ground", {0, 0, 0}, {30, 1, 30}, engine::Mesh::plane(),
             material({1, 1, 1, 1}, grass));
    auto& tractor = engine.createObject("Tractor");
    auto red = material({0.8f, 0.1f, 0.1f, 1});
    auto black = material({0.1f, 0.1f, 0.1f, 1});
    auto glass = material({0.6f, 0.8f, 0.9f, 0.5f});
    glass->shading = engine::Shading::Transparent;
    for (int i = 0; i < 20; ++i) {
        bool wheel = i < 4;
        renderer(engine, "Part" + std::to_string(i),
                 {static_cast<float>(i % 4) - 1.5f, 0.5f + static_cast<float>(i / 4) * 0.3f, 0},
                 wheel ? Vec3(0.8f, 0.3f, 0.8f) : Vec3(0.5f, 0.3f, 0.5f), wheel ? cylinder : cube,
                 wheel ? black : (i == 19 ? glass : red), &tractor);
    }
    for (int i = 0; i < 3; ++i) {
        auto& effect = engine.createObject("Effect" + std::to_string(i));
        effect.setParent(&tractor, false);
        effect.transform().setLocalPosition({static_cast<float>(i) - 1, 0.1f, -1.5f});
        auto& emitter = effect.addComponent<engine::ParticleEmitter>();
        emitter.rate = 100;
        emitter.lifetime = 1;
        emitter.startSpeed = 1.5f;
        emitter.spread = 60;
        emitter.startSize = 0.3f;
        emitter.endSize = 1.2f;
        emitter.startColor = {0.75f, 0.65f, 0.5f, 0.6f};
        emitter.endColor = {0.75f, 0.65f, 0.5f, 0};
        emitter.gravity = {0, -1, 0};
        emitter.seed = i + 1;
    }
    auto bark = material({0.4f, 0.25f, 0.1f, 1});
    auto leaves = material({0.2f, 0.55f, 0.2f, 1});
    auto stone = material({0.5f, 0.5f, 0.5f, 1});
    for (int i = 0; i < 200; ++i) {
        float x = static_cast<float>(i % 40) * 3 - 60;
        float z = i < 100 ? 70 : -70;
        auto& tree =
            renderer(engine, "Trunk" + std::to_string(i), {x, 1, z}, {1, 1, 1}, cylinder, bark);
        renderer(engine, "Crown", {0, 2, 0}, {3, 3, 3}, sphere, leaves, &tree);
    }
    for (int i = 0; i < 100; ++i) {
        renderer(engine, "Rock" + std::to_string(i),
                 {static_cast<float>(i) - 50, 0.2f, static_cast<float>(i % 7) * 5 + 40},
                 {0.6f, 0.4f, 0.6f}, cube, stone);
    }
    auto worked = material({1, 1, 1, 1}, soil);
    for (int i = 0; i < patches; ++i) {
        renderer(engine, "Patch" + std::to_string(i),
                 {static_cast<float>(i % 60) - 30, 0.01f, static_cast<float>(i / 60) - 10},
                 {1, 1, 1}, patch, worked);
    }

    auto& canvas = engine.createObject("Canvas");
    canvas.addComponent<engine::ui::Canvas>();
    const char* labels[] = {"Start", "Stop",   "Gear",   "Horn", "Camera",
                            "Pause", "Attach", "Detach", "Lift", "Lower"};
    for (int i = 0; i < 10; ++i) {
        auto& button = element(engine, canvas, "Button", {0, 0},
                               {70 + static_cast<float>(i) * 115, 60}, {105, 60});
        button.addComponent<engine::ui::Image>().color = {0.1f, 0.1f, 0.1f, 0.7f};
        auto& label = element(engine, button, "Text", {0.5f, 0.5f}, {0, 0}, {100, 50});
        auto& text = label.addComponent<engine::ui::Text>();
        text.text = labels[i];
        text.fontSize = 20;
        text.alignment = engine::ui::TextAnchor::MiddleCenter;
    }
    for (int i = 0; i < 5; ++i) {
        auto& gauge = element(engine, canvas, "Gauge", {1, 1},
                              {-80 - static_cast<float>(i) * 130, -80}, {110, 110});
        auto& image = gauge.addComponent<engine::ui::Image>();
        image.type = engine::ui::ImageType::Filled;
        image.setFillAmount(0.2f * static_cast<float>(i + 1));
        image.color = {0.9f, 0.6f, 0.1f, 1};
    }
    const char* readouts[] = {"2:45", "Coins 5000", "42 km/h", "Fuel 75%", "Level 3"};
    for (int i = 0; i < 5; ++i) {
        auto& readout = element(engine, canvas, "Readout", {0, 1},
                                {140, -40 - static_cast<float>(i) * 50}, {260, 44});
        auto& text = readout.addComponent<engine::ui::Text>();
        text.text = readouts[i];
        text.fontSize = 30;
    }
}

// The engine's part of a drawn frame with many patches laid, without a window: the render list
// and the interface's draw list, while the tractor drives on. The goal is 2 ms at 20,000.
void BM_RenderListPatches(benchmark::State& state) {
    engine::log::setStderrEnabled(false);
    engine::Engine engine;
    engine.input().setScreenSize(1280, 720);
    buildLevel(engine, static_cast<int>(state.range(0)));
    engine.frame(1.0f / 60);
    engine::Transform& tractor = engine.find("Tractor")->transform();
    std::size_t drawn = 0;
    for (auto _ : state) {
        tractor.translate({0, 0, 0.1f});
        engine::RenderList list = engine::buildRenderList();
        std::vector<engine::ui::DrawItem> ui = engine::ui::drawList();
        drawn = list.batches.size() + ui.size();
        benchmark::DoNotOptimize(drawn);
    }
    state.counters["per_patch_us"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * 1e-6 * static_cast<double>(state.range(0)),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RenderListPatches)->Arg(4000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_RenderLevelFrame(benchmark::State& state) {
    engine::log::setStderrEnabled(false);
    std::unique_ptr<app::Window> window;
    std::unique_ptr<app::Renderer> renderer;
    try {
        window = std::make_unique<app::Window>(app::WindowOptions{"bench", 1280, 720, false, true});
        renderer = std::make_unique<app::Renderer>();
    } catch (const std::exception& e) {
        state.SkipWithError((std::string("needs a display (xvfb-run): ") + e.what()).c_str());
        return;
    }
    engine::Engine engine;
    engine.input().setScreenSize(1280, 720);
    buildLevel(engine);
    engine::RenderSettings::current().shadows = true;
    // Two seconds, so the effects run at their full count.
    for (int i = 0; i < 120; ++i) {
        engine.frame(1.0f / 60);
    }
    // The first frame uploads the meshes, textures and glyphs.
    renderer->render(engine::buildRenderList(), engine::ui::drawList(), 1280, 720);
    glFinish();

    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count();
    };
    std::size_t batches = 0;
    std::size_t items = 0;
    std::size_t particles = 0;
    double listMs = 0;
    double uiMs = 0;
    double glMs = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        engine::RenderList list = engine::buildRenderList();
        auto listed = Clock::now();
        std::vector<engine::ui::DrawItem> ui = engine::ui::drawList();
        auto drawn = Clock::now();
        renderer->render(list, ui, 1280, 720);
        auto stop = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
        listMs += ms(listed - start);
        uiMs += ms(drawn - listed);
        glMs += ms(stop - drawn);
        batches = list.batches.size();
        particles = 0;
        for (const engine::ParticleBatch& batch : list.particles) {
            particles += batch.instances.size();
        }
        items = ui.size();
        glFinish();
        window->swap();
    }
    // Where the time goes: the engine's render list and draw list, and the renderer itself.
    state.counters["list_ms"] = benchmark::Counter(listMs, benchmark::Counter::kAvgIterations);
    state.counters["drawlist_ms"] = benchmark::Counter(uiMs, benchmark::Counter::kAvgIterations);
    state.counters["renderer_ms"] = benchmark::Counter(glMs, benchmark::Counter::kAvgIterations);
    state.counters["batches"] = static_cast<double>(batches);
    state.counters["ui_items"] = static_cast<double>(items);
    state.counters["particles"] = static_cast<double>(particles);
    state.counters["shadows"] = engine::RenderSettings::current().shadows ? 1 : 0;
}
BENCHMARK(BM_RenderLevelFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
