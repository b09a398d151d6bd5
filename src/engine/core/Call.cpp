/*
 * Turns the written form of a call into a checked Call, and later runs it. Reading splits the
 * text, looks up the class and method in the TypeRegistry, converts the argument to the kind the
 * method takes, and leaves object paths to the FieldContext, whose callbacks fill in the
 * references. A Call keeps names and references rather than a component pointer, so invoke looks
 * everything up again each time.
 */
#include "engine/core/Call.hpp"

#include "engine/core/Lifecycle.hpp"
#include "engine/core/Log.hpp"

namespace engine {
namespace {

// Gives the first live component whose registered type is `type` or derives from it, or null.
// Components that are no longer alive or have no registered type are passed over.
Component* componentOfClass(GameObject& object, const TypeInfo& type) {
    for (const auto& c : object.components()) {
        const TypeInfo* t = TypeRegistry::global().typeOf(*c);
        if (c->alive() && t && t->isA(type)) {
            return c.get();
        }
    }
    return nullptr;
}

bool isNumber(const std::string& s) {
    if (s.empty()) {
        return false;
    }
    char* end = nullptr;
    std::strtod(s.c_str(), &end);
    // What strtod leaves unread may be nothing or a single f, so "1.5" and "1.5f" pass but "1.5x"
    // does not.
    return *end == '\0' || (*end == 'f' && end[1] == '\0');
}

} // namespace

bool parseCallText(std::string_view text, CallText& out) {
    std::size_t dot = text.find('.');
    std::size_t open = text.find('(');
    // The first dot and the first parenthesis decide, so an argument may hold both, as in
    // "A.b(1.5)". Empty text fails at the first test, before back() is reached. The last two tests
    // refuse an empty class or method name.
    if (dot == std::string_view::npos || open == std::string_view::npos || open < dot ||
        text.back() != ')' || dot == 0 || open == dot + 1) {
        return false;
    }
    out.component = std::string(text.substr(0, dot));
    out.method = std::string(text.substr(dot + 1, open - dot - 1));
    // For "A.b( 5 )" the size is 8 and open is 3, so three characters from index 4 are taken and
    // trimmed to "5".
    out.argText = format::trimBlanks(text.substr(open + 1, text.size() - open - 2));
    return true;
}

void FieldTraits<Call>::read(Call& out, const FieldValue& v, FieldContext& ctx) {
    const FieldValue* target = v.find("target");
    const FieldValue* call = v.find("call");
    // Exactly two entries: an extra key beside target and call is an error, not ignored.
    if (!v.isMap() || !target || !call || !call->isScalar() || v.entries.size() != 2) {
        fielddetail::fail(v, "a call as {target: <object path>, call: \"Class.method(arg)\"}");
    }
    CallText text;
    if (!parseCallText(call->scalar, text)) {
        fielddetail::fail(*call, "a call as \"Class.method(arg)\", not '" + call->scalar + "'");
    }
    const TypeInfo* type = TypeRegistry::global().find(text.component);
    if (!type) {
        fielddetail::fail(*call, "a component class, not '" + text.component + "'");
    }
    const MethodInfo* method = type->findMethod(text.method);
    if (!method) {
        fielddetail::fail(*call, "a method of " + text.component + ", not '" + text.method + "'");
    }
    out.component = text.component;
    out.method = text.method;

    // The argument must be of the kind the method takes.
    const std::string& a = text.argText;
    std::string where = call->where;
    std::string signature =
        text.component + "." + text.method + " takes " + argKindName(method->arg);
    switch (method->arg) {
    case ArgKind::None:
        if (!a.empty()) {
            throw SceneError(where, signature + ", not '" + a + "'");
        }
        out.arg = std::monostate{};
        break;
    case ArgKind::Int: {
        auto n = format::parseInt32(a);
        if (!n) {
            throw SceneError(where, signature + ", not '" + a + "'");
        }
        out.arg = *n;
        break;
    }
    case ArgKind::Float:
        if (!isNumber(a)) {
            throw SceneError(where, signature + ", not '" + a + "'");
        }
        // strtof stops before a trailing f, so "1.5f" gives 1.5.
        out.arg = std::strtof(a.c_str(), nullptr);
        break;
    case ArgKind::String:
        // The size test keeps a lone quote from counting as both the opening and the closing one.
        if (a.size() < 2 || a.front() != '"' || a.back() != '"') {
            throw SceneError(where, signature + " in double quotes, not '" + a + "'");
        }
        out.arg = a.substr(1, a.size() - 2);
        break;
    case ArgKind::Object: {
        if (a.empty() || isNumber(a) || a.front() == '"') {
            throw SceneError(where, signature + " path, not '" + a + "'");
        }
        // An empty reference marks the argument as an object until the callback fills it in. The
        // callback writes through `out`, so the Call must stay where it is until then.
        out.arg = Ref<GameObject>();
        ctx.resolveObject(FieldValue::ofScalar(a, where),
                          [&out](GameObject* o) { out.arg = Ref<GameObject>(o); });
        break;
    }
    }

    std::string className = text.component;
    std::string targetWhere = target->where;
    std::string targetPath = target->isScalar() ? target->scalar : std::string();
    // Everything but `out` is captured by value, so the callback needs none of this function's
    // locals. Unlike an object argument, a target that resolves to null is an error here.
    ctx.resolveObject(*target, [&out, type, targetWhere, targetPath, className](GameObject* o) {
        if (!o) {
            throw SceneError(targetWhere, "a target object for the call");
        }
        if (!componentOfClass(*o, *type)) {
            throw SceneError(targetWhere, "the object '" + targetPath + "' has no " + className);
        }
        out.target = o;
    });
}

void FieldTraits<Call>::remap(Call& call, const RefRemap& map) {
    FieldTraits<Ref<GameObject>>::remap(call.target, map);
    // Only an object argument holds a reference; other kinds need no remapping.
    if (auto* arg = std::get_if<Ref<GameObject>>(&call.arg)) {
        FieldTraits<Ref<GameObject>>::remap(*arg, map);
    }
}

std::string Call::describe() const {
    return component + "." + method;
}

bool Call::invoke() const {
    GameObject* object = target.get();
    const TypeInfo* type = TypeRegistry::global().find(component);
    // The component is searched for on each call, since it may have gone since the scene was read.
    Component* c = object && type ? componentOfClass(*object, *type) : nullptr;
    const MethodInfo* m = type ? type->findMethod(method) : nullptr;
    if (!c || !m) {
        log::error("The call " + describe() + " has no live target.");
        return false;
    }
    Lifecycle::guarded(*c, m->name.c_str(), [&] { m->invoke(*c, arg); });
    // True says that the call was made, not how the method fared.
    return true;
}

} // namespace engine
