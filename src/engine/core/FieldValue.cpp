/*
 * Supplies FieldValue's special members and a lookup of map entries by key.
 */
#include "engine/core/FieldValue.hpp"

namespace engine {

FieldValue::FieldValue() = default;
FieldValue::FieldValue(const FieldValue&) = default;
FieldValue::FieldValue(FieldValue&&) noexcept = default;
FieldValue& FieldValue::operator=(const FieldValue&) = default;
FieldValue& FieldValue::operator=(FieldValue&&) noexcept = default;
FieldValue::~FieldValue() = default;

// Of duplicate keys the first one wins; a value without entries gives null. The pointer leads into
// entries, so changing them can leave it dangling.
const FieldValue* FieldValue::find(std::string_view key) const {
    for (const auto& [k, v] : entries) {
        if (k == key) {
            return &v;
        }
    }
    return nullptr;
}

FieldValue FieldValue::ofScalar(std::string text, std::string where) {
    FieldValue v;
    v.kind = Kind::Scalar;
    v.scalar = std::move(text);
    v.where = std::move(where);
    return v;
}

} // namespace engine
