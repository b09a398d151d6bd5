/*
 * Turns scene text into floats, float lists and colours, and registers the engine's base component
 * classes. numbers() passes its elements to number(), so a bad element is reported at its own
 * place in the data, while a list of the wrong length is reported at the list's.
 */
#include "engine/core/TypeBuilder.hpp"

#include "engine/core/Transform.hpp"

#include <cerrno>
#include <cmath>

namespace engine {
namespace fielddetail {

float number(const FieldValue& v) {
    const std::string& s = scalar(v, "a number");
    const char* begin = s.c_str();
    char* end = nullptr;
    // strtof sets errno on a range error but never clears it, so an old ERANGE would reject a good
    // number.
    errno = 0;
    float f = std::strtof(begin, &end);
    // The whole text must be used up: "2.5x" stops at the x, and empty text leaves end at begin.
    if (end == begin || *end != '\0' || errno == ERANGE || !std::isfinite(f)) {
        fail(v, "a number, not '" + s + "'");
    }
    return f;
}

std::vector<float> numbers(const FieldValue& v, std::size_t min, std::size_t max,
                           const char* expected) {
    if (!v.isList() || v.items.size() < min || v.items.size() > max) {
        fail(v, expected);
    }
    std::vector<float> out;
    for (const auto& item : v.items) {
        out.push_back(number(item));
    }
    return out;
}

} // namespace fielddetail

void FieldTraits<Color>::read(Color& out, const FieldValue& v, FieldContext&) {
    if (v.isScalar() && !v.scalar.empty() && v.scalar[0] == '#') {
        const std::string& hex = v.scalar;
        if (hex.size() != 7 && hex.size() != 9) {
            fielddetail::fail(v, "a colour as #rrggbb or #rrggbbaa");
        }
        auto channel = [&](std::size_t at) {
            std::string part = hex.substr(at, 2);
            char* end = nullptr;
            long value = std::strtol(part.c_str(), &end, 16);
            if (*end != '\0') {
                fielddetail::fail(v, "a colour as #rrggbb or #rrggbbaa");
            }
            return static_cast<float>(value) / 255.0f;
        };
        // "#ff8000" gives 255/255 = 1, 128/255 = 0.502 and 0, with alpha 1 because seven
        // characters hold no fourth pair.
        out = {channel(1), channel(3), channel(5), hex.size() == 9 ? channel(7) : 1.0f};
        return;
    }
    auto n = fielddetail::numbers(v, 3, 4, "a colour as [r, g, b] or [r, g, b, a]");
    out = {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f};
}

void registerEngineTypes() {
    // Component goes first, since registerType throws for a base that is not registered yet.
    registerType<Component>("Component");
    registerType<Transform, Component>("Transform");
    registerType<Behaviour, Component>("Behaviour");
}

} // namespace engine
