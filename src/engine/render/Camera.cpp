/*
 * Turns a camera's fields and Transform into what rendering and picking need: a pixel viewport, a
 * usable lens, matrices and conversions between screen and world. Raw field values pass through
 * viewport() and lens() first, so the projection and the conversions share the same fallbacks.
 * Enabled cameras are listed in the render registry, which main() and activeCameras() search.
 */
#include "engine/render/Camera.hpp"

#include "engine/core/Transform.hpp"
#include "engine/core/World.hpp"
#include "engine/render/RenderFields.hpp"
#include "engine/render/RenderRegistry.hpp"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

void Camera::reflect(TypeBuilder<Camera>& t) {
    t.field("fieldOfView", &Camera::fieldOfView)
        .field("nearClip", &Camera::nearClip)
        .field("farClip", &Camera::farClip)
        .field("depth", &Camera::depth)
        .field("clear", &Camera::clear)
        .field("background", &Camera::background)
        .field("main", &Camera::isMain)
        .field("rect", &Camera::rect);
}

Camera* Camera::main() {
    Camera* best = nullptr;
    for (Camera* c : RenderRegistry::current().cameras.items()) {
        // On equal depth the camera listed first stays; without a match the result is null.
        if (c->isActiveAndEnabled() && c->isMain && (!best || c->depth > best->depth)) {
            best = c;
        }
    }
    return best;
}

std::vector<Camera*> Camera::activeCameras() {
    std::vector<Camera*> cameras;
    for (Camera* c : RenderRegistry::current().cameras.items()) {
        if (c->isActiveAndEnabled()) {
            cameras.push_back(c);
        }
    }
    // Ascending, so the highest depth comes last; the stable sort keeps registry order among
    // equals.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

void Camera::onEnable() {
    RenderRegistry::current().cameras.add(*this);
}

void Camera::onDisable() {
    // The registry is looked up with find(), which may give null, and then there is no list to
    // leave.
    if (RenderRegistry* registry = RenderRegistry::find()) {
        registry->cameras.remove(*this);
    }
}

Camera::Viewport Camera::viewport() const {
    const Input& input = World::current().input();
    auto screenWidth = static_cast<float>(input.screenWidth());
    auto screenHeight = static_cast<float>(input.screenHeight());
    Viewport v{rect.x * screenWidth, rect.y * screenHeight, rect.width * screenWidth,
               rect.height * screenHeight};
    // NaN compares false, so it takes the fallback too.
    if (!(v.width >= 1) || !(v.height >= 1)) {
        // Both sides are replaced even if just one is too small, so an 800 by 0 viewport gets an
        // aspect of 1.
        v.width = 1;
        v.height = 1;
    }
    return v;
}

Camera::Lens Camera::lens() const {
    // The clamp keeps the tangent of the half angle positive and finite.
    Lens l{std::isfinite(fieldOfView) ? std::clamp(fieldOfView, 1.0f, 179.0f) : 60.0f,
           std::max(std::isfinite(nearClip) ? nearClip : 0.3f, 0.001f), farClip};
    if (!(l.farClip > l.nearClip) || !std::isfinite(l.farClip)) {
        // Lies beyond the near plane whatever its distance: a near of 0.3 with a far of 0.1 gives
        // 1000.6.
        l.farClip = l.nearClip * 2 + 1000;
    }
    return l;
}

float Camera::aspect() const {
    Viewport v = viewport();
    return v.width / v.height;
}

Ray Camera::screenPointToRay(Vec2 pixelsFromBottomLeft) const {
    Viewport v = viewport();
    float tanHalf = std::tan(glm::radians(lens().fieldOfView) / 2);
    // In an 800 by 600 viewport at the origin, pixel (800, 300) becomes (1, 0); at 90 degrees the
    // local direction is then (1.33, 0, 1), with +Z forward.
    float ndcX = (pixelsFromBottomLeft.x - v.x) / v.width * 2 - 1;
    float ndcY = (pixelsFromBottomLeft.y - v.y) / v.height * 2 - 1;
    Vec3 local(ndcX * tanHalf * v.width / v.height, ndcY * tanHalf, 1);
    return {transform().position(), glm::normalize(transform().rotation() * local)};
}

Vec3 Camera::worldToScreenPoint(const Vec3& world) const {
    Viewport v = viewport();
    float tanHalf = std::tan(glm::radians(lens().fieldOfView) / 2);
    Vec3 local = glm::inverse(transform().rotation()) * (world - transform().position());
    // A point level with the camera would divide by almost zero, so it gets the viewport's centre.
    // Points behind come out mirrored, and callers can tell them by the negative z.
    if (std::fabs(local.z) < 1e-6f) {
        return {v.x + v.width / 2, v.y + v.height / 2, local.z};
    }
    float ndcX = local.x / (local.z * tanHalf * v.width / v.height);
    float ndcY = local.y / (local.z * tanHalf);
    return {v.x + (ndcX + 1) / 2 * v.width, v.y + (ndcY + 1) / 2 * v.height, local.z};
}

glm::mat4 Camera::viewMatrix() const {
    // Scale is left out, so a scaled parent does not stretch the picture.
    glm::mat4 pose = glm::translate(glm::mat4(1), transform().position()) *
                     glm::mat4_cast(transform().rotation());
    return glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const {
    Lens l = lens();
    // Left-handed to match +Z forward, with depth running from -1 at the near plane to 1 at the
    // far one.
    return glm::perspectiveLH_NO(glm::radians(l.fieldOfView), aspect(), l.nearClip, l.farClip);
}

} // namespace engine
