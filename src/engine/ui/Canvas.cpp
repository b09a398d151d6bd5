/*
 * Works out the one factor that fits a layout drawn for the reference size to the real screen.
 * rootFrame divides the screen size by that factor to get canvas units and puts the factor into
 * the frame's axes, so the two multiply back to the screen.
 */
#include "engine/ui/Canvas.hpp"

#include "engine/core/World.hpp"
#include "engine/ui/EventSystem.hpp"

#include <algorithm>
#include <cmath>

namespace engine::ui {

Vec2 Canvas::screenSize() const {
    const Input& input = World::current().input();
    if (input.screenWidth() <= 0 || input.screenHeight() <= 0) {
        return referenceResolution;
    }
    return {static_cast<float>(input.screenWidth()), static_cast<float>(input.screenHeight())};
}

float Canvas::scaleFactor() const {
    Vec2 screen = screenSize();
    Vec2 reference = referenceResolution;
    // The comparisons are negated so that a NaN size fails them too and gives 1.
    if (!(reference.x > 0 && reference.y > 0 && screen.x > 0 && screen.y > 0) ||
        !std::isfinite(matchWidthOrHeight)) {
        return 1.0f;
    }
    // Averaging logs multiplies the ratios: a 1024x768 screen on 1280x720 has 0.8 and 1.067, which
    // at match 0.5 give sqrt(0.853), about 0.92, while Expand takes 0.8.
    float logWidth = std::log2(screen.x / reference.x);
    float logHeight = std::log2(screen.y / reference.y);
    float factor = screenMatchMode == ScreenMatchMode::Expand
                       ? std::exp2(std::min(logWidth, logHeight))
                       : std::exp2(math::lerpUnclamped(logWidth, logHeight,
                                                       math::clamp01(matchWidthOrHeight)));
    return std::isfinite(factor) && factor > 0 ? factor : 1.0f;
}

UiFrame Canvas::rootFrame() const {
    float scale = scaleFactor();
    UiFrame frame;
    frame.local = {{0, 0}, screenSize() / scale};
    frame.axes = glm::mat2(scale);
    return frame;
}

void Canvas::reflect(TypeBuilder<Canvas>& t) {
    t.field("referenceResolution", &Canvas::referenceResolution)
        .field("screenMatchMode", &Canvas::screenMatchMode)
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .field("sortOrder", &Canvas::sortOrder);
}

Canvas* canvasOf(const GameObject& object) {
    Canvas* found = nullptr;
    // The walk goes on after a hit, so the canvas nearest the root wins.
    for (const GameObject* o = &object; o; o = o->parent()) {
        if (Canvas* c = o->getComponent<Canvas>()) {
            found = c;
        }
    }
    return found;
}

void Canvas::awake() {
    World::current().ensureSystem<EventSystem>().addCanvas(*this);
}

} // namespace engine::ui
