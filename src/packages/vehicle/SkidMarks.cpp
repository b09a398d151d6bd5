#include "packages/vehicle/SkidMarks.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/Assets.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace packages::vehicle {

using engine::Vec3;

namespace {

// A track broken by more than this (a jump, a vehicle moved by code) starts afresh.
constexpr float longestStrip = 3;

} // namespace

SkidMarks::SkidMarks(Settings settings, std::size_t wheels)
    : settings_(std::move(settings)), trackEnds_(wheels) {
    quad_ = engine::Engine::current().assets().get<engine::Mesh>("quad");
    for (int s = 0; s < shades; ++s) {
        auto shade = std::make_shared<engine::Material>(settings_.material ? *settings_.material
                                                                           : engine::Material{});
        shade->name += fmt::format("Shade{}", s);
        shade->shading = s == 0 ? engine::Shading::Lit : engine::Shading::Transparent;
        shade->color.a = 1 - static_cast<float>(s) / shades;
        shades_.push_back(std::move(shade));
    }
}

SkidMarks::~SkidMarks() = default;

void SkidMarks::slide(std::size_t wheel, Vec3 point, double now) {
    if (wheel >= trackEnds_.size()) {
        return;
    }
    std::optional<Vec3>& end = trackEnds_[wheel];
    if (!end) {
        end = point;
        return;
    }
    float along = glm::distance(*end, point);
    if (along > longestStrip) {
        end = point;
    } else if (along >= settings_.step) {
        lay(*end, point, now);
        end = point;
    }
}

void SkidMarks::lift(std::size_t wheel) {
    if (wheel < trackEnds_.size()) {
        trackEnds_[wheel].reset();
    }
}

// A unit quad stands in the xy plane facing -z: turned a quarter about x it lies flat facing
// up, its width along x and its length along z; then it is turned about y along the strip.
void SkidMarks::lay(Vec3 from, Vec3 to, double now) {
    Vec3 along = to - from;
    Mark& mark = nextMark();
    mark.laidAt = now;
    mark.shade = 0;
    mark.lookAt = nextLook(mark);
    engine::GameObject& o = *mark.object;
    engine::Transform& t = o.transform();
    engine::Quat flat = glm::angleAxis(glm::half_pi<float>(), Vec3(1, 0, 0));
    engine::Quat heading = glm::angleAxis(std::atan2(along.x, along.z), Vec3(0, 1, 0));
    t.setPosition((from + to) * 0.5f);
    t.setRotation(heading * flat);
    // A little longer than the way between its ends, so a curving track shows no gaps.
    t.setLocalScale({settings_.width, glm::length(along) + settings_.width / 10, 1});
    o.getComponent<engine::MeshRenderer>()->setSharedMaterial(shades_[0]);
    o.setActive(true);
}

SkidMarks::Mark& SkidMarks::nextMark() {
    engine::Engine& e = engine::Engine::current();
    if (!root_) {
        root_ = &e.createObject("SkidMarks");
    }
    std::size_t slot = next_;
    if (marks_.size() < std::max<std::size_t>(settings_.capacity, 1)) {
        slot = marks_.size();
        marks_.emplace_back();
    } else {
        next_ = (next_ + 1) % marks_.size();
    }
    Mark& mark = marks_[slot];
    if (!mark.object) {
        engine::GameObject& o = e.createObject("SkidMark");
        o.setParent(root_.get(), false);
        auto& renderer = o.addComponent<engine::MeshRenderer>();
        renderer.mesh = quad_;
        renderer.castShadows = false;
        mark.object = &o;
    }
    return mark;
}

void SkidMarks::fade(double now) {
    for (Mark& mark : marks_) {
        if (now < mark.lookAt) {
            continue;
        }
        engine::GameObject* o = mark.object.get();
        if (!o || !o->activeSelf()) {
            continue;
        }
        double age = (now - mark.laidAt) / std::max(settings_.lifetime, 0.001f);
        if (age >= 1) {
            o->setActive(false);
            mark.lookAt = std::numeric_limits<double>::infinity();
            continue;
        }
        int shade = std::clamp(static_cast<int>(age * shades), 0, shades - 1);
        if (shade != mark.shade) {
            mark.shade = shade;
            mark.lookAt = nextLook(mark);
            o->getComponent<engine::MeshRenderer>()->setSharedMaterial(shades_[shade]);
        }
    }
}

// A mark's shade changes at each quarter of its lifetime: it is looked at again from a little
// before the next, so rounding never lets one pass unseen.
double SkidMarks::nextLook(const Mark& mark) const {
    double lifetime = std::max(settings_.lifetime, 0.001f);
    return mark.laidAt + lifetime * (mark.shade + 1) / shades - lifetime * 1e-6;
}

std::size_t SkidMarks::count() const {
    return static_cast<std::size_t>(std::count_if(marks_.begin(), marks_.end(), [](const Mark& m) {
        return m.object && m.object->activeSelf();
    }));
}

} // namespace packages::vehicle
