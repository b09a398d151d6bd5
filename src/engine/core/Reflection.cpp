/*
 * Finds component classes and their fields, properties and methods at run time. The registry maps
 * a component's runtime class to its TypeInfo, whose lookups then climb the chain of base classes;
 * invokeByName joins the two steps. Each TypeInfo is heap-allocated and owned by types_, so the
 * maps and isA can rely on its address.
 */
#include "engine/core/Reflection.hpp"

#include "engine/core/Component.hpp"

namespace engine {

const char* argKindName(ArgKind kind) {
    switch (kind) {
    case ArgKind::None:
        return "no argument";
    case ArgKind::Int:
        return "an int";
    case ArgKind::Float:
        return "a float";
    case ArgKind::String:
        return "a string";
    case ArgKind::Object:
        return "an object";
    }
    return "?";
}

ArgKind argKindOf(const CallArg& arg) {
    // Relies on ArgKind listing its values in the order of CallArg's alternatives: a float has
    // index 2, and ArgKind::Float is 2.
    return static_cast<ArgKind>(arg.index());
}

const FieldInfo* TypeInfo::findField(std::string_view field) const {
    // The class itself is searched before its bases, so a derived field hides a base field of the
    // same name.
    for (const TypeInfo* t = this; t; t = t->base) {
        for (const auto& f : t->fields) {
            if (f.name == field) {
                return &f;
            }
        }
    }
    return nullptr;
}

const FloatProperty* TypeInfo::findProperty(std::string_view property) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        for (const auto& p : t->properties) {
            if (p.name == property) {
                return &p;
            }
        }
    }
    return nullptr;
}

const MethodInfo* TypeInfo::findMethod(std::string_view method) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        for (const auto& m : t->methods) {
            if (m.name == method) {
                return &m;
            }
        }
    }
    return nullptr;
}

bool TypeInfo::isA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base) {
        if (t == &other) {
            return true;
        }
    }
    return false;
}

TypeRegistry& TypeRegistry::global() {
    static TypeRegistry registry;
    return registry;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::typeOf(const Component& component) const {
    // The match is exact: an unregistered class gives nullptr even when its base is registered.
    return find(std::type_index(typeid(component)));
}

TypeInfo& TypeRegistry::add(std::type_index type, std::string name, const TypeInfo* base,
                            bool& added) {
    // A repeat keeps the first record and ignores the new name and base; added tells the caller
    // which case it was.
    if (auto it = byType_.find(type); it != byType_.end()) {
        added = false;
        return *it->second;
    }
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->type = type;
    info->base = base;
    TypeInfo& ref = *info;
    byName_[ref.name] = &ref;
    byType_.emplace(type, &ref);
    types_.push_back(std::move(info));
    added = true;
    return ref;
}

bool invokeByName(Component& component, std::string_view method) {
    const TypeInfo* type = TypeRegistry::global().typeOf(component);
    const MethodInfo* m = type ? type->findMethod(method) : nullptr;
    // Methods that take an argument are refused like unknown ones, since there is no value to
    // pass.
    if (!m || m->arg != ArgKind::None) {
        return false;
    }
    m->invoke(component, CallArg{});
    return true;
}

} // namespace engine
