#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

#include <glm/mat4x4.hpp>
#include <vector>

namespace engine {

template <class T>
class Listing;
template <class T>
class TypeBuilder;

// What a camera paints before its objects: the scene's sky (its background colour when the scene
// has none), the background colour, only a fresh depth buffer (to draw over a camera beneath),
// or nothing.
enum class CameraClear { Sky, Color, Depth, Nothing };

// Where on the screen a camera draws, in fractions of the screen from the bottom-left corner.
struct ViewportRect {
    float x = 0;
    float y = 0;
    float width = 1;
    float height = 1;
};

// A perspective view from its object's pose: looking along the object's forward (+z), y up, +x
// to the right on the screen. Screen points are pixels from the bottom-left corner of the
// screen whose size the engine's input holds; a screen or viewport without area counts as one
// pixel square. Out-of-range lens values fall back to the nearest usable ones: a field of view
// of 1 to 179 degrees, a near plane of at least 0.001 and a far plane beyond it.
class Camera : public Component {
public:
    float fieldOfView = 60; // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000;
    // Cameras draw from the lowest depth up, so a higher one draws on top.
    float depth = 0;
    CameraClear clear = CameraClear::Sky;
    Color background{0.19f, 0.30f, 0.47f, 1};
    // The designated main camera (scene field `main`).
    bool isMain = false;
    ViewportRect rect;

    // The view: among the active and enabled cameras flagged main, the one with the highest
    // depth (the first found on a tie, persistent objects first); nullptr when none is.
    static Camera* main();
    // Every active and enabled camera, lowest depth first (ties in scene order).
    static std::vector<Camera*> activeCameras();

    // Width over height of the camera's part of the screen.
    float aspect() const;
    // From the camera's position through the screen point; the screen's centre gives the
    // camera's forward.
    Ray screenPointToRay(Vec2 pixelsFromBottomLeft) const;
    // Pixels from the bottom-left corner in x and y; z is the distance in front of the camera
    // along its forward (negative behind it). A point in the camera's own plane maps to the
    // middle of its viewport.
    Vec3 worldToScreenPoint(const Vec3& world) const;

    // For the window: world to the camera's space (x right, y up, z forward), and that space to
    // clip space as OpenGL takes it (depth -1 at the near plane, 1 at the far one).
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix() const;

    static void reflect(TypeBuilder<Camera>& t);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class Listing<Camera>;
    std::size_t listSlot_ = 0;

    struct Viewport {
        float x, y, width, height;
    };
    struct Lens {
        float fieldOfView, nearClip, farClip;
    };
    Viewport viewport() const;
    Lens lens() const;
};

} // namespace engine
