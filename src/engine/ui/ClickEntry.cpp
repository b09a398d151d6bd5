/*
 * Runs the entries of a control's lists and reads them from scene data. A value entry is a plain
 * entry with a flag: its read decides whether the handler takes the new value and then hands over
 * to the plain read, and its run either falls back to the plain run or makes the call with the
 * value put in. runAll takes the lists through a guard that logs what an entry throws.
 */
#include "engine/ui/ClickEntry.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"

#include <algorithm>

namespace engine {
namespace ui {

void ClickEntry::run() const {
    if (kind == Kind::Call) {
        call.invoke();
        return;
    }
    GameObject* o = object.get();
    if (!o) {
        log::error(std::string("A control's entry would ") +
                   (kind == Kind::Show ? "show" : "hide") + " an object that no longer exists.");
        return;
    }
    o->setActive(kind == Kind::Show);
}

// Hides ClickEntry::run instead of overriding it, so the static type picks the version: reached as
// a ClickEntry, this entry would run with its placeholder argument.
void ValueEntry::run(float value) const {
    if (!passesValue) {
        ClickEntry::run();
        return;
    }
    Call withValue = call;
    // The type of the stored argument picks the conversion: 2.7 reaches an int handler as 2. The
    // bounds are the outermost floats that surely fit, since 2147483647 would round up to
    // 2147483648 and overflow the cast.
    if (std::holds_alternative<int>(call.arg)) {
        // Beyond the int range only an extreme slider could go; it stops at the range's ends.
        withValue.arg = static_cast<int>(std::clamp(value, -2147483520.0f, 2147483520.0f));
    } else {
        withValue.arg = value;
    }
    withValue.invoke();
}

namespace {

template <class Run>
void guardedRun(Run&& run) {
    try {
        run();
    } catch (...) {
        log::error("A control's entry failed: " + log::caughtMessage());
    }
}

} // namespace

void runAll(std::vector<ClickEntry> entries) {
    for (const ClickEntry& e : entries) {
        guardedRun([&] { e.run(); });
    }
}

void runAll(std::vector<ValueEntry> entries, float value) {
    for (const ValueEntry& e : entries) {
        guardedRun([&] { e.run(value); });
    }
}

} // namespace ui

void FieldTraits<ui::ClickEntry>::read(ui::ClickEntry& out, const FieldValue& v,
                                       FieldContext& ctx) {
    const FieldValue* show = v.find("show");
    const FieldValue* hide = v.find("hide");
    if (v.isMap() && v.entries.size() == 1 && (show || hide)) {
        out.kind = show ? ui::ClickEntry::Kind::Show : ui::ClickEntry::Kind::Hide;
        const FieldValue& path = show ? *show : *hide;
        std::string where = path.where;
        std::string verb = show ? "show" : "hide";
        // The callback owns copies of both strings because path may belong to the local copy made
        // in ValueEntry's read, which is gone when that returns. It writes through out, so the
        // entry must stay at its address until the callback has run.
        ctx.resolveObject(path, [&out, where, verb](GameObject* o) {
            if (!o) {
                throw SceneError(where, "expected an object to " + verb);
            }
            out.object = o;
        });
        return;
    }
    if (!v.isMap() || !v.find("target") || !v.find("call")) {
        fielddetail::fail(v, "an entry as {target: <object path>, call: \"Class.method(arg)\"}, "
                             "{show: <object path>} or {hide: <object path>}");
    }
    out.kind = ui::ClickEntry::Kind::Call;
    FieldTraits<Call>::read(out.call, v, ctx);
}

void FieldTraits<ui::ClickEntry>::remap(ui::ClickEntry& entry, const RefRemap& map) {
    FieldTraits<Call>::remap(entry.call, map);
    FieldTraits<Ref<GameObject>>::remap(entry.object, map);
}

void FieldTraits<ui::ValueEntry>::read(ui::ValueEntry& out, const FieldValue& v,
                                       FieldContext& ctx) {
    // "Class.method()" for a method taking a number is read as taking a placeholder 0, which
    // the new value replaces at each change. Unknown classes and methods are left for the call's
    // own checks to report.
    FieldValue entry = v;
    out.passesValue = false;
    // Edits the copy and leaves v as it was. "Menu.SetLevel()" becomes "Menu.SetLevel(0)" if the
    // method takes a number, while "Menu.SetLevel(3)" has its own argument and keeps passing 3.
    for (auto& [key, value] : entry.entries) {
        CallText text;
        if (key != "call" || !value.isScalar() || !parseCallText(value.scalar, text) ||
            !text.argText.empty()) {
            continue;
        }
        const TypeInfo* type = TypeRegistry::global().find(text.component);
        const MethodInfo* method = type ? type->findMethod(text.method) : nullptr;
        if (method && (method->arg == ArgKind::Int || method->arg == ArgKind::Float)) {
            value.scalar = text.component + "." + text.method + "(0)";
            out.passesValue = true;
        }
    }
    FieldTraits<ui::ClickEntry>::read(out, entry, ctx);
}

void FieldTraits<ui::ValueEntry>::remap(ui::ValueEntry& entry, const RefRemap& map) {
    FieldTraits<ui::ClickEntry>::remap(entry, map);
}

} // namespace engine
