/*
 * Connects C++ component classes to scene data by building a TypeInfo for each. registerType adds
 * the class to the global registry and hands a TypeBuilder to its reflect(), which records fields,
 * methods and properties as type-erased closures taking a Component. A field's closures go through
 * FieldTraits: read() turns a FieldValue into the member, and remap(), where the type has one,
 * redirects references after a copy. Bad data ends in a SceneError carrying the place of the
 * value. References are set through callbacks given to the FieldContext, so a field must keep its
 * address until they have run.
 */
#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Format.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Reflection.hpp"

#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace engine {

// How one C++ field type is read from scene data and re-pointed when a template is copied.
// Specialise it for a new field type; Ref, shared_ptr (assets) and vector come for free.
template <class T, class Enable = void>
struct FieldTraits;

namespace fielddetail {

// Never returns, which callers count on: the int reader dereferences its parse result right after
// the failure branch.
[[noreturn]] inline void fail(const FieldValue& v, const std::string& expected) {
    throw SceneError(v.where, "expected " + expected);
}

// The result refers to text inside v, so it must not be kept longer than v. The expected wording
// is used only when v is not a scalar.
inline const std::string& scalar(const FieldValue& v, const char* expected) {
    if (!v.isScalar()) {
        fail(v, expected);
    }
    return v.scalar;
}

float number(const FieldValue& v);
// Both limits are inclusive. The expected wording covers a value that is no list or has the wrong
// length; a bad element gets the message of number() instead.
std::vector<float> numbers(const FieldValue& v, std::size_t min, std::size_t max,
                           const char* expected);

} // namespace fielddetail

template <>
struct FieldTraits<bool> {
    static void read(bool& out, const FieldValue& v, FieldContext&) {
        const std::string& s = fielddetail::scalar(v, "true or false");
        // Only these two exact spellings pass; "True" and "1" both throw.
        if (s == "true") {
            out = true;
        } else if (s == "false") {
            out = false;
        } else {
            fielddetail::fail(v, "true or false, not '" + s + "'");
        }
    }
};

template <>
struct FieldTraits<int> {
    static void read(int& out, const FieldValue& v, FieldContext&) {
        const std::string& s = fielddetail::scalar(v, "an integer");
        auto parsed = format::parseInt32(s);
        if (!parsed) {
            fielddetail::fail(v, "an integer, not '" + s + "'");
        }
        out = *parsed;
    }
};

template <>
struct FieldTraits<float> {
    static void read(float& out, const FieldValue& v, FieldContext&) {
        out = fielddetail::number(v);
    }
};

template <>
struct FieldTraits<std::string> {
    static void read(std::string& out, const FieldValue& v, FieldContext&) {
        // An explicit null reads as empty text instead of failing.
        out = v.isNull() ? std::string() : fielddetail::scalar(v, "a text");
    }
};

template <>
struct FieldTraits<Vec2> {
    static void read(Vec2& out, const FieldValue& v, FieldContext&) {
        auto n = fielddetail::numbers(v, 2, 2, "a list of 2 numbers");
        out = {n[0], n[1]};
    }
};

template <>
struct FieldTraits<Vec3> {
    static void read(Vec3& out, const FieldValue& v, FieldContext&) {
        auto n = fielddetail::numbers(v, 3, 3, "a list of 3 numbers");
        out = {n[0], n[1], n[2]};
    }
};

// [r, g, b] or [r, g, b, a], or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldTraits<Color> {
    static void read(Color& out, const FieldValue& v, FieldContext&);
};

template <>
struct FieldTraits<Ref<GameObject>> {
    static void read(Ref<GameObject>& out, const FieldValue& v, FieldContext& ctx) {
        // The callback writes straight into the field, so the component has to stay in place until
        // it has run.
        ctx.resolveObject(v, [&out](GameObject* o) { out = o; });
    }
    static void remap(Ref<GameObject>& ref, const RefRemap& map) {
        if (ref) {
            // The cast is unchecked: it relies on the map giving back a GameObject for a
            // GameObject.
            ref = static_cast<GameObject*>(map.map(ref.get()));
        }
    }
};

// A component reference is written as the path of its object; the first component of the
// field's class on that object is taken.
template <class C>
struct FieldTraits<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static void read(Ref<C>& out, const FieldValue& v, FieldContext& ctx) {
        // Place and path are copied into the callback, so its error message does not depend on v
        // still existing when it runs.
        std::string where = v.where;
        std::string path = v.isScalar() ? v.scalar : std::string();
        ctx.resolveObject(v, [&out, where, path](GameObject* o) {
            // No object leaves the reference empty without an error; an object that lacks the
            // component throws.
            if (!o) {
                out = nullptr;
                return;
            }
            C* c = o->getComponent<C>();
            if (!c) {
                throw SceneError(where, "the object '" + path + "' has no component of the " +
                                            "field's class");
            }
            out = c;
        });
    }
    static void remap(Ref<C>& ref, const RefRemap& map) {
        if (ref) {
            // The cast is checked here, so a mapped object that is not a C leaves the reference
            // empty.
            ref = dynamic_cast<C*>(map.map(ref.get()));
        }
    }
};

// Shared assets by name.
template <class A>
struct FieldTraits<std::shared_ptr<A>> {
    static void read(std::shared_ptr<A>& out, const FieldValue& v, FieldContext& ctx) {
        if (v.isNull()) {
            out = nullptr;
            return;
        }
        const std::string& name = fielddetail::scalar(v, "an asset name");
        // The look-up returns an untyped pointer and the cast back is unchecked, so the context
        // must return an asset of exactly the type whose index it was asked for.
        out = std::static_pointer_cast<A>(ctx.asset(std::type_index(typeid(A)), name));
        if (!out) {
            fielddetail::fail(v, "an existing asset, not '" + name + "'");
        }
    }
};

template <class E>
struct FieldTraits<std::vector<E>> {
    static void read(std::vector<E>& out, const FieldValue& v, FieldContext& ctx) {
        if (v.isNull()) {
            out.clear();
            return;
        }
        if (!v.isList()) {
            fielddetail::fail(v, "a list");
        }
        // Sized first: element references are filled in later, in place.
        out.clear();
        out.resize(v.items.size());
        for (std::size_t i = 0; i < v.items.size(); ++i) {
            // std::vector<bool> packs its elements and has no bool& to pass to read(), so the
            // value goes through a local. That works because the bool reader finishes before it
            // returns; a reader that filled its target later would write to a dead local.
            if constexpr (std::is_same_v<E, bool>) {
                bool b = false;
                FieldTraits<bool>::read(b, v.items[i], ctx);
                out[i] = b;
            } else {
                FieldTraits<E>::read(out[i], v.items[i], ctx);
            }
        }
    }
    static void remap(std::vector<E>& list, const RefRemap& map) {
        // remap() is declared for every vector type, so RemappableField holds for vectors of plain
        // values too; for those this body is empty and the call does nothing.
        if constexpr (requires(E & e) { FieldTraits<E>::remap(e, map); }) {
            for (auto& e : list) {
                FieldTraits<E>::remap(e, map);
            }
        }
    }
};

template <class T>
concept RemappableField = requires(T& t, const RefRemap& m) {
    FieldTraits<T>::remap(t, m);
};

// Describes one class: its fields and its methods callable by name. A class lists itself once,
// in a static `reflect(TypeBuilder<Self>&)`, and is registered with `registerType`.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // C may be a base of T, so a class can list a member it inherits. The closures cast the
    // Component to T without a check: they may only be called with a component that is a T.
    // Returning the builder lets calls be chained.
    template <class C, class F>
    requires std::is_base_of_v<C, T> TypeBuilder& field(std::string name, F C::*member) {
        FieldInfo f;
        f.name = std::move(name);
        f.assign = [member](Component& c, const FieldValue& v, FieldContext& ctx) {
            FieldTraits<F>::read(static_cast<T&>(c).*member, v, ctx);
        };
        // References are copied as they stand and still point where the source's did; f.remap
        // redirects them in a separate step.
        f.copy = [member](Component& to, const Component& from) {
            static_cast<T&>(to).*member = static_cast<const T&>(from).*member;
        };
        // For a type without remap() f.remap stays empty, so test it before calling.
        if constexpr (RemappableField<F>) {
            f.remap = [member](Component& c, const RefRemap& map) {
                FieldTraits<F>::remap(static_cast<T&>(c).*member, map);
            };
        }
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // The overload is picked by the method's parameter, and the ArgKind stored beside the closure
    // tells the caller which kind of CallArg to pass; std::get fails on any other. A method that
    // is const, returns a value or takes two arguments matches none of these overloads.
    template <class C>
    requires std::is_base_of_v<C, T> TypeBuilder& method(std::string name, void (C::*fn)()) {
        return add(std::move(name), ArgKind::None,
                   [fn](Component& c, const CallArg&) { (static_cast<T&>(c).*fn)(); });
    }
    template <class C>
    requires std::is_base_of_v<C, T> TypeBuilder& method(std::string name, void (C::*fn)(int)) {
        return add(std::move(name), ArgKind::Int, [fn](Component& c, const CallArg& a) {
            (static_cast<T&>(c).*fn)(std::get<int>(a));
        });
    }
    template <class C>
    requires std::is_base_of_v<C, T> TypeBuilder& method(std::string name, void (C::*fn)(float)) {
        return add(std::move(name), ArgKind::Float, [fn](Component& c, const CallArg& a) {
            (static_cast<T&>(c).*fn)(std::get<float>(a));
        });
    }
    template <class C>
    requires std::is_base_of_v<C, T> TypeBuilder& method(std::string name,
                                                         void (C::*fn)(const std::string&)) {
        return add(std::move(name), ArgKind::String, [fn](Component& c, const CallArg& a) {
            (static_cast<T&>(c).*fn)(std::get<std::string>(a));
        });
    }
    template <class C>
    requires std::is_base_of_v<C, T> TypeBuilder& method(std::string name,
                                                         void (C::*fn)(GameObject*)) {
        // An empty Ref arrives as a null pointer, so methods taking an object must allow for null.
        return add(std::move(name), ArgKind::Object, [fn](Component& c, const CallArg& a) {
            (static_cast<T&>(c).*fn)(std::get<Ref<GameObject>>(a).get());
        });
    }

    // A float property through a getter and a setter (animation curves drive these).
    template <class C>
    requires std::is_base_of_v<C, T> TypeBuilder&
    property(std::string name, float (C::*get)() const, void (C::*set)(float)) {
        info_.properties.push_back(
            {std::move(name),
             [get](const Component& c) { return (static_cast<const T&>(c).*get)(); },
             [set](Component& c, float v) { (static_cast<T&>(c).*set)(v); }});
        return *this;
    }

private:
    TypeBuilder& add(std::string name, ArgKind kind,
                     std::function<void(Component&, const CallArg&)> invoke) {
        info_.methods.push_back({std::move(name), kind, std::move(invoke)});
        return *this;
    }
    TypeInfo& info_;
};

// A class without its own reflect() still sees the one it inherits, but that takes a TypeBuilder
// of the base, which does not convert. The concept is then false, and the base's members are not
// listed again under T.
template <class T>
concept Reflected = requires(TypeBuilder<T>& b) {
    T::reflect(b);
};

// Registers T (once) under its class name, with Base registered before it.
template <class T, class Base = void>
const TypeInfo& registerType(std::string name) {
    const TypeInfo* base = nullptr;
    if constexpr (!std::is_void_v<Base>) {
        static_assert(std::is_base_of_v<Base, T>);
        base = TypeRegistry::global().find(std::type_index(typeid(Base)));
        // The base is looked up on every call, even if T itself is already registered.
        if (!base) {
            throw std::logic_error("register the base class before " + name);
        }
    }
    bool added = false;
    TypeInfo& info = TypeRegistry::global().add(std::type_index(typeid(T)), name, base, added);
    // Filled in only the first time. A repeated call returns the existing entry, so fields and
    // methods are not appended twice.
    if (added) {
        // Abstract classes, and those without a default constructor, are registered with create
        // left unset.
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
            info.create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        }
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            info.frameHooks = frameHooksOf<T>();
        }
        if constexpr (Reflected<T>) {
            TypeBuilder<T> builder(info);
            T::reflect(builder);
        }
    }
    return info;
}

// The engine's own component classes.
void registerEngineTypes();

} // namespace engine
