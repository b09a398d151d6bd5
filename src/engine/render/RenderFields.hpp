#pragma once

#include "engine/core/TypeBuilder.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/Texture.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// How the render model's own value types are written in scene and asset files.
namespace engine {

// The names an enumeration is written with, in its declaration order.
template <class E>
struct EnumNames;

template <>
struct EnumNames<Shading> {
    static constexpr std::array<std::pair<std::string_view, Shading>, 3> names{
        {{"lit", Shading::Lit}, {"unlit", Shading::Unlit}, {"transparent", Shading::Transparent}}};
};

template <>
struct EnumNames<LightType> {
    static constexpr std::array<std::pair<std::string_view, LightType>, 2> names{
        {{"directional", LightType::Directional}, {"point", LightType::Point}}};
};

template <>
struct EnumNames<CameraClear> {
    static constexpr std::array<std::pair<std::string_view, CameraClear>, 4> names{
        {{"sky", CameraClear::Sky},
         {"color", CameraClear::Color},
         {"depth", CameraClear::Depth},
         {"nothing", CameraClear::Nothing}}};
};

template <>
struct EnumNames<TextureDirection> {
    static constexpr std::array<std::pair<std::string_view, TextureDirection>, 2> names{
        {{"horizontal", TextureDirection::Horizontal}, {"vertical", TextureDirection::Vertical}}};
};

template <>
struct EnumNames<TextureFilter> {
    static constexpr std::array<std::pair<std::string_view, TextureFilter>, 2> names{
        {{"linear", TextureFilter::Linear}, {"nearest", TextureFilter::Nearest}}};
};

template <class E>
concept NamedEnum = requires {
    EnumNames<E>::names;
};

// One of the names, exactly as listed.
template <NamedEnum E>
struct FieldTraits<E> {
    static void read(E& out, const FieldValue& v, FieldContext&) {
        std::string list;
        for (const auto& [name, value] : EnumNames<E>::names) {
            if (v.isScalar() && v.scalar == name) {
                out = value;
                return;
            }
            list += (list.empty() ? "" : ", ") + std::string(name);
        }
        fielddetail::fail(v, "one of " + list + (v.isScalar() ? ", not '" + v.scalar + "'" : ""));
    }
};

// A map of named values, each read as its target's type: unknown keys and missing required ones
// are errors at their lines.
class MapReader {
public:
    MapReader(const FieldValue& map, const std::vector<std::string_view>& keys,
              FieldContext& context)
        : map_(map), context_(context) {
        if (!map.isMap()) {
            fielddetail::fail(map, "a map");
        }
        for (const auto& [key, value] : map.entries) {
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
                std::string list;
                for (std::string_view k : keys) {
                    list += (list.empty() ? "" : ", ") + std::string(k);
                }
                throw SceneError(value.where, "unknown key '" + key + "'; expected one of " + list);
            }
        }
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
        if (!read(key, out)) {
            throw SceneError(map_.where, "missing key '" + std::string(key) + "'");
        }
        return out;
    }

private:
    const FieldValue& map_;
    FieldContext& context_;
};

// A map of `enabled`, `color`, `start` and `end`, each optional.
template <>
struct FieldTraits<Fog> {
    static void read(Fog& out, const FieldValue& v, FieldContext& context) {
        MapReader map(v, {"enabled", "color", "start", "end"}, context);
        map.read("enabled", out.enabled);
        map.read("color", out.color);
        map.read("start", out.start);
        map.read("end", out.end);
    }
};

// [x, y, width, height], fractions of the screen.
template <>
struct FieldTraits<ViewportRect> {
    static void read(ViewportRect& out, const FieldValue& v, FieldContext&) {
        auto n = fielddetail::numbers(v, 4, 4, "a rectangle as [x, y, width, height]");
        out = {n[0], n[1], n[2], n[3]};
    }
};

} // namespace engine
