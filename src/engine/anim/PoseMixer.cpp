/*
 * Blends the curves of several clips into one value per animated target and writes it to the
 * object tree. The first add of a clip binds it, looking up the objects and components its curves
 * name; each add then puts weighted curve values into targets that clips may share. apply turns
 * those sums into values, writes them and clears them for the next frame. Bindings are kept until
 * reset, so changes to the tree are not noticed before then.
 */
#include "engine/anim/PoseMixer.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Reflection.hpp"
#include "engine/core/Transform.hpp"

namespace engine {
namespace {

// Gives the first living component whose type is `type` or derives from it; components without
// type information are passed over.
Component* componentOf(const GameObject& object, const TypeInfo& type) {
    for (const auto& c : object.components()) {
        const TypeInfo* t = c->alive() ? TypeRegistry::global().typeOf(*c) : nullptr;
        if (t && t->isA(type)) {
            return c.get();
        }
    }
    return nullptr;
}

// An object shown by an "active" curve from half way up.
constexpr float activeThreshold = 0.5f;

// A Transform target's vector: its position, Euler angles or scale.
Vec3 vectorOf(const Transform& t, CurveTarget kind) {
    switch (kind) {
    case CurveTarget::LocalPosition:
        return t.localPosition();
    case CurveTarget::LocalEulerAngles:
        return t.localEulerAngles();
    default:
        return t.localScale();
    }
}

void setVector(Transform& t, CurveTarget kind, const Vec3& v) {
    switch (kind) {
    case CurveTarget::LocalPosition:
        t.setLocalPosition(v);
        break;
    case CurveTarget::LocalEulerAngles:
        t.setLocalEulerAngles(v);
        break;
    default:
        t.setLocalScale(v);
        break;
    }
}

} // namespace

// Checks the reference that read and write go through: an Active target has no component, only its
// object. Both methods dereference it unchecked, so live must be asked first.
bool PoseMixer::Target::live() const {
    return kind == CurveTarget::Active ? static_cast<bool>(object) : static_cast<bool>(component);
}

float PoseMixer::Target::read() const {
    switch (kind) {
    case CurveTarget::Active:
        return object->activeSelf() ? 1.0f : 0.0f;
    case CurveTarget::Property:
        return property->get(*component);
    default:
        // The cast holds because bind stores the object's Transform for the kinds that end up
        // here.
        return vectorOf(static_cast<Transform&>(*component), kind)[axis];
    }
}

void PoseMixer::Target::write(float value) const {
    switch (kind) {
    case CurveTarget::Active:
        object->setActive(value >= activeThreshold);
        break;
    case CurveTarget::Property:
        property->set(*component, value);
        break;
    default: {
        auto& t = static_cast<Transform&>(*component);
        // A curve drives a single axis, so the vector is read, changed in one place and put back.
        // The x and y curves of one position are separate targets, and each keeps what the other
        // wrote.
        Vec3 v = vectorOf(t, kind);
        v[axis] = value;
        setVector(t, kind, v);
        break;
    }
    }
}

void PoseMixer::add(GameObject& root, const std::shared_ptr<const AnimationClip>& clip,
                    float clipTime, float weight) {
    // Returning before bind also means that a clip logs no warnings about missing objects until it
    // first has some weight.
    if (weight <= 0) {
        return;
    }
    for (const auto& [curve, index] : bind(root, clip).curves) {
        Target& target = targets_[index];
        target.sum += curve->evaluate(clipTime) * weight;
        target.weight += weight;
    }
}

void PoseMixer::apply() {
    // A write may show or hide objects and so run their hooks; owners reset a mixer only
    // between frames, so the targets stay put meanwhile.
    for (Target& target : targets_) {
        // Both sums are cleared before the checks below, so a target that is skipped carries
        // nothing over into the next frame.
        float sum = std::exchange(target.sum, 0.0f);
        float weight = std::exchange(target.weight, 0.0f);
        if (weight <= 0 || !target.live()) {
            continue;
        }
        // From weight 1 up this is the plain average: a sum of 6 at weight 2 gives 3. Below 1 the
        // present value fills the gap: a curve value of 8 at weight 0.25 over a present 4 gives 2
        // + 0.75 * 4 = 5.
        float value = weight >= 1 ? sum / weight : sum + (1 - weight) * target.read();
        target.write(value);
    }
}

void PoseMixer::reset() {
    // The two lists must go together, since the bound curves hold indices into targets_.
    targets_.clear();
    clips_.clear();
}

// The returned reference lasts only until another clip is bound or the mixer is reset, as either
// may move or destroy the elements of clips_.
const PoseMixer::BoundClip& PoseMixer::bind(GameObject& root,
                                            const std::shared_ptr<const AnimationClip>& clip) {
    for (const BoundClip& bound : clips_) {
        if (bound.clip == clip) {
            return bound;
        }
    }
    // The entry shares ownership of the clip, which keeps alive the curves that the raw pointers
    // below refer to.
    BoundClip bound{clip, {}};
    for (const AnimationCurve& curve : clip->curves) {
        GameObject* object = curve.path.empty() ? &root : root.findPath(curve.path);
        if (!object) {
            log::warning("The clip '" + clip->name + "' on '" + root.path() + "' has no object '" +
                         curve.path + "'; its curve is left out.");
            // The entry is cached without this curve, so the warning comes once per binding and
            // not each frame, and an object added later is picked up only after a reset.
            continue;
        }
        Target target{curve.target, curve.axis, curve.property, object, nullptr};
        if (curve.target == CurveTarget::Property) {
            target.component = componentOf(*object, *curve.type);
            if (!target.component) {
                log::warning("The clip '" + clip->name + "' on '" + root.path() + "': '" +
                             object->path() + "' has no " + curve.type->name +
                             "; its curve is left out.");
                continue;
            }
        } else if (curve.target != CurveTarget::Active) {
            target.component = &object->transform();
        }
        bound.curves.emplace_back(&curve, slot(std::move(target)));
    }
    clips_.push_back(std::move(bound));
    return clips_.back();
}

// Finds the target for the same value of the same object or adds one. Sharing it is what makes
// clips blend: two clips that both move an object's x add to one sum instead of overwriting each
// other.
std::size_t PoseMixer::slot(Target target) {
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        const Target& t = targets_[i];
        if (t.kind == target.kind && t.axis == target.axis && t.property == target.property &&
            t.object == target.object && t.component == target.component) {
            return i;
        }
    }
    targets_.push_back(std::move(target));
    return targets_.size() - 1;
}

} // namespace engine
