#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A value as a scene or prefab file writes it, independent of the file format: a scalar, a list
// or a map, with where it was written ("file:line") for error messages.
struct FieldValue {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    std::string scalar;
    std::vector<FieldValue> items;
    std::vector<std::pair<std::string, FieldValue>> entries;
    std::string where;

    // Defined out of line, where FieldValue is complete: with clang and libstdc++ the implicit
    // ones would build the entries' destructor here, while their pair is still incomplete.
    FieldValue();
    FieldValue(const FieldValue&);
    FieldValue(FieldValue&&) noexcept;
    FieldValue& operator=(const FieldValue&);
    FieldValue& operator=(FieldValue&&) noexcept;
    ~FieldValue();

    bool isNull() const { return kind == Kind::Null; }
    bool isScalar() const { return kind == Kind::Scalar; }
    bool isList() const { return kind == Kind::List; }
    bool isMap() const { return kind == Kind::Map; }
    const FieldValue* find(std::string_view key) const;

    static FieldValue ofScalar(std::string text, std::string where = {});
};

// A scene-data fault: says where and what was expected.
class SceneError : public std::runtime_error {
public:
    SceneError(const std::string& where, const std::string& what)
        : std::runtime_error(where.empty() ? what : where + ": " + what) {}
};

} // namespace engine
