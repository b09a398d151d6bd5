#pragma once

#include "engine/core/Ref.hpp"
#include "engine/core/Statics.hpp"

#include <string_view>

namespace engine {
class GameObject;
} // namespace engine

// How level code meets a scene fault: an unset field or a missing partner is logged with the
// owner's class and the field or partner it lacks, and only the step that needed it is skipped.
namespace game {

inline constexpr std::string_view itIsLeftOut = "it is left out";
inline constexpr std::string_view stepIsLeftOut = "that step is left out";

// Logs "<owner>: <field> names no object; <consequence>."
void reportUnset(std::string_view owner, std::string_view field,
                 std::string_view consequence = itIsLeftOut);

// Logs "<owner>: no <what>; <consequence>."
void reportMissing(std::string_view owner, std::string_view what,
                   std::string_view consequence = stepIsLeftOut);

// Shows or hides the object a field of the owner names; an unset field is reported.
void setShown(const engine::Ref<engine::GameObject>& object, std::string_view owner,
              std::string_view field, bool shown, std::string_view consequence = itIsLeftOut);

// The scene's singleton the owner needs, or null with it reported missing.
template <class T>
T* partner(const engine::StaticRef<T>& instance, std::string_view owner, std::string_view what,
           std::string_view consequence = stepIsLeftOut) {
    T* found = instance.get();
    if (!found) {
        reportMissing(owner, what, consequence);
    }
    return found;
}

// Runs one step of the scene's singleton, or reports it missing.
template <class T>
void callPartner(const engine::StaticRef<T>& instance, void (T::*step)(), std::string_view owner,
                 std::string_view what, std::string_view consequence = stepIsLeftOut) {
    if (T* found = partner(instance, owner, what, consequence)) {
        (found->*step)();
    }
}

} // namespace game
