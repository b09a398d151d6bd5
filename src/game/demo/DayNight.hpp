#pragma once

#include "engine/anim/Animator.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/ui/Controls.hpp"

#include <memory>

namespace game::demo {

// The demo's day and night, from its on-screen controls every physics step: the day switch picks
// the sky, the sun light and the day flag the houses' tint follows; the sun toggle and the
// intensity slider can be used by day only.
class Interaction : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> daySky;
    std::shared_ptr<engine::Material> nightSky;
    engine::Ref<engine::ui::Toggle> dayNightSwitch;
    engine::Ref<engine::ui::Toggle> dayNight;
    engine::Ref<engine::ui::Slider> dirIntensity;

    static void reflect(engine::TypeBuilder<Interaction>& t);

protected:
    void start() override;
    void fixedUpdate() override;

private:
    void Debugger();
    void Initialize();
    void DayTimeNightTimeCheck();
    void RotateSun();
    void SetIntensity();
    void SwitchToDay(bool day, const std::shared_ptr<engine::Material>& sky);

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Light> dirLight;
};

// The demo's view: the main camera looks at "Anchor", which glides while the pointer rests in a
// band along a screen edge, and the mouse wheel lowers the camera toward height 2 or raises it
// toward 30.
class SideScroller : public engine::Behaviour {
public:
    int boundary = 20;
    float scrollSpeed = 2;
    float xMin = -40;
    float xMax = 40;
    // Bounds of the anchor's z, the ground's depth.
    float yMin = -40;
    float yMax = 40;

    static constexpr float lowest = 2;
    static constexpr float highest = 30;
    static constexpr float glide = 10;

    static void reflect(engine::TypeBuilder<SideScroller>& t);

protected:
    void start() override;
    void update() override;

private:
    void AnchorMovement();
    void Zoom();
    // 1: wheel forward, 2: backward, 3: still.
    engine::Vec3 target(int wheel) const;

    int width = 0;
    int height = 0;
    float sensitivity = 20;
    engine::Ref<engine::Transform> anchor;
    engine::Ref<engine::Camera> cam;
};

} // namespace game::demo
