#pragma once

#include "engine/core/FieldValue.hpp"
#include "engine/core/Ref.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

class Component;
class GameObject;

// The one argument a method callable by name may take.
enum class ArgKind { None, Int, Float, String, Object };
using CallArg = std::variant<std::monostate, int, float, std::string, Ref<GameObject>>;
const char* argKindName(ArgKind kind);
ArgKind argKindOf(const CallArg& arg);

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const CallArg&)> invoke;
};

// What a field needs from the file it is read from.
class FieldContext {
public:
    virtual ~FieldContext() = default;
    // Looks an object up by its path in the scene or prefab being read. The lookup runs once
    // every object of the file exists; `assign` gets nullptr for a null value.
    virtual void resolveObject(const FieldValue& path, std::function<void(GameObject*)> assign) = 0;
    // A shared asset of that kind and name, or nullptr (logged) when there is none.
    virtual std::shared_ptr<void> asset(std::type_index kind, std::string_view name) = 0;
};

// Re-points references into a copied template at the copy's own parts.
class RefRemap {
public:
    virtual ~RefRemap() = default;
    virtual EngineObject* map(EngineObject* original) const = 0;
};

struct FieldInfo {
    std::string name;
    std::function<void(Component&, const FieldValue&, FieldContext&)> assign;
    std::function<void(Component& to, const Component& from)> copy;
    std::function<void(Component&, const RefRemap&)> remap;
};

// A float a clip can animate (a fill amount, a colour channel, a light's intensity).
struct FloatProperty {
    std::string name;
    std::function<float(const Component&)> get;
    std::function<void(Component&, float)> set;
};

// One behaviour or component class as scene files, delayed calls, wiring and messages see it.
struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Component>()> create; // empty for abstract classes
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<FloatProperty> properties;
    // For behaviours: the frame passes the class takes part in (a FrameHook mask).
    std::uint8_t frameHooks = 0xff;

    const FloatProperty* findProperty(std::string_view property) const;
    const FieldInfo* findField(std::string_view field) const;
    const MethodInfo* findMethod(std::string_view method) const;
    bool isA(const TypeInfo& other) const;
};

class TypeRegistry {
public:
    static TypeRegistry& global();

    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index type) const;
    const TypeInfo* typeOf(const Component& component) const;
    const std::vector<std::unique_ptr<TypeInfo>>& all() const { return types_; }

    // Adds a type once; a second registration of the same class returns the first.
    TypeInfo& add(std::type_index type, std::string name, const TypeInfo* base, bool& added);

private:
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

// Runs a no-argument method of a component by name; false when it has none of that name.
bool invokeByName(Component& component, std::string_view method);

} // namespace engine
