/*
 * Matches the horse, its rider and the hoof sound to how the current vehicle moves. Each frame
 * update reads speed, gear and direction, gaitFor reduces them to one gait, and that gait sets the
 * speed limit and, through the looks table, the clip, rider flag, mute and pitch target.
 * smoothSound then eases the audio toward PitchVal, so it must run after applyGait to use this
 * frame's target. With no current vehicle, everything keeps its last state.
 */
#include "game/level/horse/horseAnimations.hpp"

#include "engine/anim/Animation.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/runtime/Engine.hpp"
#include "game/level/shared/SceneObjects.hpp"
#include "packages/vehicle/Vehicle.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace game {

namespace {

using Self = horseAnimations;
using Gait = horseAnimations::Gait;

constexpr std::string_view owner = "horseAnimations";

constexpr float standingBelow = 0.2f;
// The hooves' volume target lies this far below their pitch target.
constexpr float volumeBelowPitch = 0.4f;

// Each riderFlag in looks must also be listed here, or applyGait would neither set nor clear it.
constexpr std::array riderFlags{"idleAnim", "walkAnim", "gallopAnim", "walkBackAnim"};

struct GaitLook {
    Gait gait;
    std::string_view clip;
    std::string_view riderFlag;
    bool muted;
    std::optional<float> pitch; // none: kept
};

// Rows are found by gait, so their order is free. Gait::None has no row, which makes applyGait
// leave everything as it was.
constexpr std::array looks{
    GaitLook{Gait::Standing, "Idle02", "idleAnim", true, std::nullopt},
    GaitLook{Gait::Trot, "Trot", "walkAnim", false, 0.8f},
    GaitLook{Gait::WalkingBack, "WalkBack", "walkBackAnim", false, 0.6f},
    GaitLook{Gait::Gallop, "Gallop", "gallopAnim", false, 1.0f},
};

} // namespace

void horseAnimations::reflect(engine::TypeBuilder<horseAnimations>& t) {
    t.field("horseAnims", &Self::horseAnims)
        .field("riderAnim", &Self::riderAnim)
        .field("audioSource", &Self::audioSource)
        .field("horseCart", &Self::horseCart)
        .method("activeCart", &Self::activeCart)
        .method("DeActiveCart", &Self::DeActiveCart);
}

// The order of the tests matters: a speed under 0.2 is Standing whatever the gear, and direction
// -1 is tested before the gear, so reversing in gear 2 walks back instead of galloping. Gear 1
// with direction 0 at speed 3 matches nothing and gives None.
Gait horseAnimations::gaitFor(float speed, int gear, int direction) {
    if (speed < standingBelow) {
        return Gait::Standing;
    }
    if ((gear == 0 || gear == 1) && direction == 1) {
        return Gait::Trot;
    }
    if (direction == -1) {
        return Gait::WalkingBack;
    }
    if (gear >= 2) {
        return Gait::Gallop;
    }
    return Gait::None;
}

// Reported once here rather than every frame.
void horseAnimations::awake() {
    if (!horseAnims) {
        reportUnset(owner, "horseAnims", "the horse plays no gait");
    }
    if (!riderAnim) {
        reportUnset(owner, "riderAnim", "the rider keeps still");
    }
    if (!audioSource) {
        reportUnset(owner, "audioSource", "the hooves are silent");
    }
}

void horseAnimations::start() {
    instance = this;
}

void horseAnimations::update() {
    packages::vehicle::Vehicle* vehicle = packages::vehicle::current();
    if (!vehicle) {
        return;
    }
    Gait gait = gaitFor(vehicle->speed(), vehicle->gear(), vehicle->direction());
    if (gait == Gait::WalkingBack) {
        // Only lowers the limit, so a smaller one already in force survives; the next standing,
        // trotting or galloping frame puts topSpeed back.
        vehicle->maxSpeed = std::min(vehicle->maxSpeed, backingSpeed);
    } else if (gait != Gait::None) {
        vehicle->maxSpeed = topSpeed;
    }
    applyGait(gait);
    smoothSound(engine::Engine::current().time().deltaTime());
}

void horseAnimations::applyGait(Gait gait) {
    auto look = std::find_if(looks.begin(), looks.end(),
                             [gait](const GaitLook& l) { return l.gait == gait; });
    if (look == looks.end()) {
        return;
    }
    if (horseAnims) {
        horseAnims->crossFade(look->clip, crossFadeSeconds);
    }
    if (riderAnim) {
        for (const char* flag : riderFlags) {
            // One side is a string_view, so this compares text, not pointers. One flag ends up
            // true and the other three false.
            riderAnim->setBool(flag, flag == look->riderFlag);
        }
    }
    if (audioSource) {
        audioSource->mute = look->muted;
    }
    // Standing has no pitch, so the muted sound keeps the last target and the next gait eases on
    // from there.
    if (look->pitch) {
        PitchVal = *look->pitch;
    }
}

void horseAnimations::smoothSound(float dt) {
    if (!audioSource) {
        return;
    }
    // Capped at 1 so that a frame longer than half a second lands on the target instead of
    // overshooting. With dt 0.02 the share is 0.04, and a pitch of 0.6 heading for 1.0 becomes
    // 0.616.
    float t = std::min(2 * dt, 1.0f);
    float pitch = audioSource->pitch();
    audioSource->setPitch(pitch + (PitchVal - pitch) * t);
    float volume = audioSource->volume();
    // The volume follows the same target less 0.4: a gallop heads for 0.6, a trot for 0.4, walking
    // back for 0.2.
    audioSource->setVolume(volume + ((PitchVal - volumeBelowPitch) - volume) * t);
}

// Shows the cart object alone; gait, sound and speed limit do not depend on it.
void horseAnimations::activeCart() {
    setShown(horseCart, owner, "horseCart", true);
}

void horseAnimations::DeActiveCart() {
    setShown(horseCart, owner, "horseCart", false);
}

} // namespace game
