#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Statics.hpp"
#include "engine/core/TypeBuilder.hpp"

#include <string_view>

namespace engine {
class Animation;
class Animator;
class AudioSource;
class GameObject;
} // namespace engine

namespace game {

// Dresses the ridden horse: every frame the current vehicle's speed, gear and direction pick a
// gait, which cross-fades the horse's clip, sets the rider's flags, caps the vehicle's top speed
// and mutes or unmutes the hooves; then the hooves' pitch and volume glide toward the last moving
// gait's. Without a current vehicle the frame is skipped.
class horseAnimations : public engine::Behaviour {
public:
    static inline engine::StaticRef<horseAnimations> instance;

    enum class Gait { Standing, Trot, WalkingBack, Gallop, None };

    // The first row that holds, in this order: standing below 0.2 km/h, trot in gear 0 or 1
    // forwards, walking back in reverse (any gear), gallop from gear 2, else none.
    static Gait gaitFor(float speed, int gear, int direction);

    static constexpr float crossFadeSeconds = 0.2f;
    static constexpr float topSpeed = 30;
    static constexpr float backingSpeed = 8;

    engine::Ref<engine::Animation> horseAnims;
    engine::Ref<engine::Animator> riderAnim;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::GameObject> horseCart;

    // The pitch the hooves glide toward; the volume's target lies 0.4 below it.
    float pitchVal() const { return PitchVal; }

    static void reflect(engine::TypeBuilder<horseAnimations>& t);

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void applyGait(Gait gait);
    void smoothSound(float dt);
    void activeCart();
    void DeActiveCart();

    float PitchVal = 0;
};

} // namespace game
