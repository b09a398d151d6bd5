#pragma once

#include "engine/core/FieldValue.hpp"
#include "engine/core/Reflection.hpp"
#include "engine/core/TypeBuilder.hpp"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Assets;
}

// YAML files (scenes, prefabs, asset recipes) read into FieldValue trees, and the checks their
// readers share. Every fault is a SceneError at "file:line" saying what was expected.
namespace engine::yaml {

// Bounds that keep a damaged or hostile file from exhausting the stack or the memory: aliases can
// make a cycle or multiply a value.
constexpr int maxDepth = 200;
constexpr std::size_t maxValues = std::size_t{1} << 20;

// The whole file; one that cannot be read is a SceneError naming it.
std::string readFile(const std::filesystem::path& file);

// The text's single document; `file` is the name messages give it. Every value knows its line; a
// map entry's value is placed at its key's line (an empty value has no line of its own, and a
// block value starts on the line after the key that names it). An empty text is a null value.
FieldValue parse(std::string_view text, const std::string& file);

using Keys = std::vector<std::string_view>;

// A map whose keys are all among `allowed`; anything else is "expected <expected>".
void checkMap(const FieldValue& v, std::string_view expected, const Keys& allowed);
const FieldValue& required(const FieldValue& map, std::string_view key);
// A map with any keys or a list; no value or an empty one has no entries or items.
const std::vector<std::pair<std::string, FieldValue>>& entries(const FieldValue* v,
                                                               std::string_view expected);
const std::vector<FieldValue>& items(const FieldValue* v, std::string_view expected);
// A scalar that is not empty.
const std::string& text(const FieldValue& v, std::string_view expected);
// A finite number that is not negative.
float nonNegative(const FieldValue& v);

// Values in files that may name other assets but never scene objects.
class PlainValues final : public FieldContext {
public:
    // Without assets, naming one is a logic error: the caller's format has no asset fields.
    explicit PlainValues(Assets* assets = nullptr) : assets_(assets) {}
    void resolveObject(const FieldValue& v, std::function<void(GameObject*)>) override;
    std::shared_ptr<void> asset(std::type_index kind, std::string_view name) override;

private:
    Assets* assets_;
};

// A value read as its field type would be (flags, numbers, vectors, colours).
template <class T>
T plain(const FieldValue& v) {
    PlainValues context;
    T out{};
    FieldTraits<T>::read(out, v, context);
    return out;
}

// A map of named values, each read as its target's type: unknown keys and missing required ones
// are errors at their lines.
class MapReader {
public:
    MapReader(const FieldValue& map, const Keys& keys, FieldContext& context)
        : map_(map), context_(context) {
        checkMap(map, "a map", keys);
    }

    const FieldValue* find(std::string_view key) const { return map_.find(key); }

    // Leaves `out` as it is when the key is absent; true when it was read.
    template <class T>
    bool read(std::string_view key, T& out) const {
        const FieldValue* v = map_.find(key);
        if (!v) {
            return false;
        }
        FieldTraits<T>::read(out, *v, context_);
        return true;
    }

    template <class T>
    T required(std::string_view key) const {
        T out{};
        FieldTraits<T>::read(out, yaml::required(map_, key), context_);
        return out;
    }

private:
    const FieldValue& map_;
    FieldContext& context_;
};

} // namespace engine::yaml
