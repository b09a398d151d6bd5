#pragma once

#include "engine/core/Reflection.hpp"
#include "engine/core/TypeBuilder.hpp"

#include <string>

namespace engine {

// A method of a component on a scene object, with its argument, as a control's wiring names it:
// `{target: Canvas/HUD, call: "GamePlayUI.AddCash(1000)"}`. Arguments are written as an int, a
// float, a quoted string or the path of an object; `()` is none. The call reaches its target
// even when the target's object is hidden.
struct Call {
    Ref<GameObject> target;
    std::string component;
    std::string method;
    CallArg arg;

    // False (with an error logged) when the target or its component is gone.
    bool invoke() const;
    std::string describe() const;
};

template <>
struct FieldTraits<Call> {
    static void read(Call& out, const FieldValue& v, FieldContext& ctx);
    static void remap(Call& call, const RefRemap& map);
};

// "Class.method(arg)" split into its parts; false when the text has another shape.
struct CallText {
    std::string component;
    std::string method;
    std::string argText; // between the parentheses, trimmed
};
bool parseCallText(std::string_view text, CallText& out);

} // namespace engine
