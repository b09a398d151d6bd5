/*
 * Gives the render model's enums and small value types their form in scene and asset files,
 * through specialisations of EnumNames and FieldTraits. Code that reads such a field must include
 * this header, as RenderAssets.cpp does for shading, stripe direction and texture filter.
 */
#pragma once

#include "engine/core/EnumField.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/YamlValues.hpp"

#include <array>
#include <string_view>
#include <utility>

// How the render model's own value types are written in scene and asset files.
namespace engine {

// Each table pairs a value with its spelling in files. Renaming a string here changes what
// existing files must say, and a new enumerator needs its own pair to have a name.
template <>
struct EnumNames<Shading> {
    static constexpr std::array names{
        std::pair{Shading::Lit, std::string_view("lit")},
        std::pair{Shading::Unlit, std::string_view("unlit")},
        std::pair{Shading::Transparent, std::string_view("transparent")}};
};

template <>
struct EnumNames<LightType> {
    static constexpr std::array names{
        std::pair{LightType::Directional, std::string_view("directional")},
        std::pair{LightType::Point, std::string_view("point")},
        std::pair{LightType::Spot, std::string_view("spot")}};
};

template <>
struct EnumNames<CameraClear> {
    static constexpr std::array names{std::pair{CameraClear::Sky, std::string_view("sky")},
                                      std::pair{CameraClear::Color, std::string_view("color")},
                                      std::pair{CameraClear::Depth, std::string_view("depth")},
                                      std::pair{CameraClear::Nothing, std::string_view("nothing")}};
};

template <>
struct EnumNames<TextureDirection> {
    static constexpr std::array names{
        std::pair{TextureDirection::Horizontal, std::string_view("horizontal")},
        std::pair{TextureDirection::Vertical, std::string_view("vertical")}};
};

// keptTexture accepts only 0 and 1 as stored filter numbers, so a further filter has to raise that
// limit too.
template <>
struct EnumNames<TextureFilter> {
    static constexpr std::array names{
        std::pair{TextureFilter::Linear, std::string_view("linear")},
        std::pair{TextureFilter::Nearest, std::string_view("nearest")}};
};

// A map of `enabled`, `color`, `start` and `end`, each optional.
template <>
struct FieldTraits<Fog> {
    // Reads straight into `out`, so a key left out keeps the value already there: {enabled: true,
    // end: 80} leaves colour and start alone.
    static void read(Fog& out, const FieldValue& v, FieldContext& context) {
        yaml::MapReader map(v, {"enabled", "color", "start", "end"}, context);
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
        // Least and most are both 4, so the four indices below are in range. [0.5, 0, 0.5, 1]
        // starts halfway across and covers half the width at full height.
        auto n = fielddetail::numbers(v, 4, 4, "a rectangle as [x, y, width, height]");
        out = {n[0], n[1], n[2], n[3]};
    }
};

} // namespace engine
