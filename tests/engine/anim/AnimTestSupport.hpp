/*
 * Shared ground for the animation tests: a component that can be animated and counts its writes,
 * the type registration, and a fixture that builds clips, controllers and animated objects from
 * YAML text. Clips are stored in the engine's assets under their name, so a controller parsed
 * afterwards can refer to them without any file.
 */
#pragma once

#include "engine/anim/AnimTypes.hpp"
#include "engine/anim/Animation.hpp"
#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/scene/Assets.hpp"
#include "support/EngineFixture.hpp"

#include <memory>
#include <string>
#include <utility>

namespace animtest {

// A component with one animatable float, counting the writes it gets.
class Gauge : public engine::Component {
public:
    float level = 0;
    int writes = 0;

    float getLevel() const { return level; }
    // Counts a write even if the value stays the same, so tests can tell an idle animation from
    // one that repeats a value. Assigning level directly isn't counted.
    void setLevel(float value) {
        level = value;
        ++writes;
    }

    static void reflect(engine::TypeBuilder<Gauge>& t) {
        t.property("level", &Gauge::getLevel, &Gauge::setLevel);
    }
};

inline void registerTypes() {
    engine::registerEngineTypes();
    engine::registerAnimTypes();
    engine::registerType<Gauge, engine::Component>("AnimTestGauge");
}

// Frames of 1/64 s, so that times and fade weights add up exactly.
constexpr float frame = 1.0f / 64.0f;

class AnimTest : public testsupport::EngineTest {
protected:
    AnimTest() {
        registerTypes();
        engine::registerAnimAssets(engine.assets());
    }

    void frames(int count) { step(count, frame); }

    // Must run before controller() for any clip the controller names, because the states' clips
    // are fetched from the assets during parsing.
    std::shared_ptr<engine::AnimationClip> clip(const std::string& name, const std::string& yaml) {
        auto c = engine::parseClip(yaml, name + ".yaml", name);
        engine.assets().add<engine::AnimationClip>(name, c);
        return c;
    }
    std::shared_ptr<engine::AnimatorController> controller(const std::string& name,
                                                           const std::string& yaml) {
        auto c = engine::parseController(yaml, name + ".yaml", name, engine.assets());
        engine.assets().add<engine::AnimatorController>(name, c);
        return c;
    }

    // A live object with a gauge.
    std::pair<engine::GameObject*, Gauge*> gauged(const std::string& name) {
        engine::GameObject& o = make(name);
        return {&o, &o.addComponent<Gauge>()};
    }

    // Attaches an animator already set up, as a scene file would have it.
    engine::Animator& animate(engine::GameObject& o,
                              std::shared_ptr<engine::AnimatorController> with) {
        auto animator = std::make_unique<engine::Animator>();
        animator->controller = std::move(with);
        // Taken before the move: the object stays where it is when ownership passes on, while the
        // unique_ptr is empty afterwards.
        engine::Animator& a = *animator;
        o.addComponent(std::move(animator));
        return a;
    }
};

} // namespace animtest
