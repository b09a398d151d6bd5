#pragma once

#include "engine/core/Call.hpp"
#include "engine/core/Ref.hpp"

#include <string>
#include <vector>

namespace engine {

class GameObject;

namespace ui {

// One thing a control does when it is used: a handler call (which reaches its target even when
// the target's object is hidden), or showing or hiding an object. Scene files write the three
// kinds as
//   - {target: Canvas/HUD, call: "GamePlayUI.PauseFtn()"}
//   - {show: Canvas/Dialog}
//   - {hide: Canvas/Dialog}
struct ClickEntry {
    enum class Kind { Call, Show, Hide };

    Kind kind = Kind::Call;
    Call call;
    Ref<GameObject> object; // what Show and Hide act on

    void run() const;
};

// An entry of a value-changed list. A handler whose method takes an int or a float, written with
// empty parentheses ("Menu.SetLevel()"), receives the control's new value: a toggle's 1 or 0, a
// slider's value, a dropdown's index (toward zero for an int). Any other entry runs as it does in
// a click list.
struct ValueEntry : ClickEntry {
    bool passesValue = false;

    void run(float value) const;
};

// Runs the entries in order; one that fails is logged and the rest still run. The list is copied
// first, so a handler may change it.
void runAll(std::vector<ClickEntry> entries);
void runAll(std::vector<ValueEntry> entries, float value);

} // namespace ui

template <>
struct FieldTraits<ui::ClickEntry> {
    static void read(ui::ClickEntry& out, const FieldValue& v, FieldContext& ctx);
    static void remap(ui::ClickEntry& entry, const RefRemap& map);
};

template <>
struct FieldTraits<ui::ValueEntry> {
    static void read(ui::ValueEntry& out, const FieldValue& v, FieldContext& ctx);
    static void remap(ui::ValueEntry& entry, const RefRemap& map);
};

} // namespace engine
