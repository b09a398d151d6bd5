/*
 * Drives the demo's day and night and its camera. On every physics step Interaction reads the
 * toggles and the slider and passes their state on to the shared day flag, the skybox, the sun
 * light and its animator. SideScroller works per frame, moving the anchor by the pointer's place
 * on screen and then raising or lowering the camera. Both look up their scene objects in start,
 * and later steps skip whatever was not found.
 */
#include "game/demo/DayNight.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/runtime/Engine.hpp"
#include "game/demo/HouseSelection.hpp"

#include <algorithm>

namespace game::demo {

namespace {

constexpr std::string_view sunName = "Directional Light";
constexpr std::string_view anchorName = "Anchor";
constexpr std::string_view daytimeFlag = "Daytime";
// The zoom covers this many physics steps' share of the way each frame.
constexpr float zoomFactor = 5;

void fault(std::string_view text) {
    engine::log::error(text);
    engine::log::debugBreak();
}

} // namespace

void Interaction::reflect(engine::TypeBuilder<Interaction>& t) {
    t.field("daySky", &Interaction::daySky)
        .field("nightSky", &Interaction::nightSky)
        .field("dayNightSwitch", &Interaction::dayNightSwitch)
        .field("dayNight", &Interaction::dayNight)
        .field("dirIntensity", &Interaction::dirIntensity);
}

void Interaction::start() {
    Debugger();
    Initialize();
}

void Interaction::Debugger() {
    if (engine::GameObject* sun = engine::Engine::current().find(sunName)) {
        dirLight = sun->getComponent<engine::Light>();
    } else {
        fault("Directional Light gameobject not found in scene! Interaction class breaks "
              "execution");
    }
    if (!dayNight) {
        fault("Toggle gameobject (Canvas child) not in scene or deactivated. RequiredComponents "
              "class breaks execution");
    }
    if (!dayNightSwitch) {
        fault("Toggle 1 gameobject (Canvas child) not in scene or deactivated. "
              "RequiredComponents class breaks execution");
    }
}

void Interaction::Initialize() {
    engine::GameObject* sun = engine::Engine::current().find(sunName);
    // Both references are set afresh, to null when there is no sun; the physics steps test them
    // before use.
    dirLight = sun ? sun->getComponent<engine::Light>() : nullptr;
    anim = sun ? sun->getComponent<engine::Animator>() : nullptr;
}

void Interaction::fixedUpdate() {
    // Must come first: RotateSun reads the day flag written here, and would otherwise trail the
    // switch by one step.
    DayTimeNightTimeCheck();
    RotateSun();
    SetIntensity();
}

void Interaction::DayTimeNightTimeCheck() {
    // A missing switch counts as night.
    if (dayNightSwitch && dayNightSwitch->isOn()) {
        SwitchToDay(true, daySky);
    } else {
        SwitchToDay(false, nightSky);
    }
}

void Interaction::RotateSun() {
    bool day = RequiredGameObjects::isDayTime;
    if (dayNight) {
        dayNight->interactable = day;
    }
    if (dirIntensity) {
        dirIntensity->interactable = day;
    }
    if (anim && dayNight) {
        // The toggle's state reaches the animator at night too; only changing it is held back
        // until day.
        anim->setBool(daytimeFlag, dayNight->isOn());
    }
}

void Interaction::SetIntensity() {
    if (dirLight && dirIntensity) {
        dirLight->intensity = dirIntensity->value();
    }
}

void Interaction::SwitchToDay(bool day, const std::shared_ptr<engine::Material>& sky) {
    RequiredGameObjects::isDayTime = day;
    engine::RenderSettings::current().setSkybox(sky);
    if (dirLight) {
        dirLight->setEnabled(day);
    }
}

void SideScroller::reflect(engine::TypeBuilder<SideScroller>& t) {
    t.field("boundary", &SideScroller::boundary)
        .field("scrollSpeed", &SideScroller::scrollSpeed)
        .field("xMin", &SideScroller::xMin)
        .field("xMax", &SideScroller::xMax)
        .field("yMin", &SideScroller::yMin)
        .field("yMax", &SideScroller::yMax);
}

void SideScroller::start() {
    engine::Engine& e = engine::Engine::current();
    engine::GameObject* anchorObject = e.find(anchorName);
    anchor = anchorObject ? &anchorObject->transform() : nullptr;
    cam = engine::Camera::main();
    width = e.input().screenWidth();
    height = e.input().screenHeight();
}

void SideScroller::update() {
    if (!anchor || !cam) {
        return;
    }
    // Runs before the anchor moves, so the camera aims at where the anchor stood when the frame
    // began.
    cam->transform().lookAt(anchor->position());
    AnchorMovement();
    Zoom();
}

void SideScroller::AnchorMovement() {
    engine::Engine& e = engine::Engine::current();
    engine::Vec2 pointer = e.input().mousePosition();
    engine::Vec3 p = anchor->position();
    // A frame of 0.02 s at scrollSpeed 2 gives t = 0.04, which moves the anchor 0.4 of its glide
    // of 10. The cap keeps a long frame from moving it further than one whole glide.
    float t = std::min(e.time().deltaTime() * scrollSpeed, 1.0f);
    auto glideBy = [&](engine::Vec3 step) { anchor->setPosition(p + step * t); };
    // The limit is tested on the position before the move: from 39.9 a step of 0.4 ends at 40.3,
    // and the next frame goes no further.
    if (pointer.x > static_cast<float>(width - boundary) && p.x < xMax) {
        glideBy({glide, 0, 0});
    }
    if (pointer.x < static_cast<float>(boundary) && p.x > xMin) {
        glideBy({-glide, 0, 0});
    }
    // The screen's vertical edges steer z, as the anchor travels over the ground and keeps its
    // height.
    if (pointer.y > static_cast<float>(height - boundary) && p.z < yMax) {
        glideBy({0, 0, glide});
    }
    if (pointer.y < static_cast<float>(boundary) && p.z > yMin) {
        glideBy({0, 0, -glide});
    }
}

void SideScroller::Zoom() {
    float w = engine::Engine::current().input().getAxis("Mouse ScrollWheel") * sensitivity;
    // Only the sign of w counts, so turning the wheel faster does not zoom faster.
    int wheel = w > 0 ? 1 : w < 0 ? 2 : 3;
    engine::Transform& camera = cam->transform();
    float t = std::min(engine::Time::fixedDeltaTime * zoomFactor, 1.0f);
    // Covers a fixed share of the remaining way, so the zoom slows as it nears its end. With t =
    // 0.1 and the wheel forward, a camera at height 30 drops to 27.2, then to 24.68.
    camera.setPosition(camera.position() + (target(wheel) - camera.position()) * t);
}

engine::Vec3 SideScroller::target(int wheel) const {
    engine::Vec3 c = cam->transform().position();
    switch (wheel) {
    case 1:
        return {c.x, lowest, c.z};
    case 2:
        return {c.x, highest, c.z};
    default:
        // The camera's own position as target makes the difference zero, so a still wheel leaves
        // it in place.
        return c;
    }
}

} // namespace game::demo
