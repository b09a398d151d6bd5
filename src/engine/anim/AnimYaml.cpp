/*
 * Turns YAML text into Values, nodes paired with their file and line, so that a fault can be
 * reported where it was written. parse() makes the top Value and child() derives the ones below
 * it. Map checks its keys while it is built, and the free functions check a Value's shape before
 * converting it. Faults leave as SceneError, thrown through Value::fail() or directly.
 */
#include "engine/anim/AnimYaml.hpp"

#include "engine/core/FieldValue.hpp"
#include "engine/core/TextFile.hpp"
#include "engine/core/TypeBuilder.hpp"

#include <algorithm>
#include <optional>

namespace engine::animyaml {
namespace {

Value child(const YAML::Node& node, const Value& parent) {
    int line = node.Mark().line;
    return {node, parent.file, line >= 0 ? line + 1 : parent.line};
}

std::string keyList(std::initializer_list<std::string_view> keys) {
    std::string list;
    for (std::string_view k : keys) {
        list += (list.empty() ? "" : ", ") + std::string(k);
    }
    return list;
}

} // namespace

std::string Value::where() const {
    return file + ":" + std::to_string(line);
}

void Value::fail(const std::string& expected) const {
    throw SceneError(where(), "expected " + expected);
}

std::string readFile(const std::filesystem::path& file) {
    std::optional<std::string> text = readTextFile(file);
    if (!text) {
        throw SceneError(file.string(), "cannot read the file");
    }
    return std::move(*text);
}

Value parse(std::string_view text, const std::string& file) {
    Value top{YAML::Node(), file, 1};
    try {
        return child(YAML::Load(std::string(text)), top);
    } catch (const YAML::Exception& e) {
        throw SceneError(file + ":" + std::to_string(std::max(e.mark.line, 0) + 1), e.msg);
    }
}

Map::Map(const Value& value, std::initializer_list<std::string_view> keys, const char* what)
    : Map(value, what) {
    // The delegated constructor has already filled entries_, so a repeated key is reported before
    // an unknown one.
    for (const auto& [key, v] : entries_) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            throw SceneError(v.where(),
                             "unknown key '" + key + "'; expected one of " + keyList(keys));
        }
    }
}

Map::Map(const Value& value, const char* what) : self_(value) {
    if (!value.node.IsMap()) {
        value.fail(what);
    }
    for (const auto& entry : value.node) {
        Value key = child(entry.first, value);
        if (!entry.first.IsScalar()) {
            key.fail("a name as the key");
        }
        const std::string& name = entry.first.Scalar();
        if (find(name)) {
            throw SceneError(key.where(), "the key '" + name + "' appears twice");
        }
        // The key is passed as the parent, not the map, which gives an empty value its key's line.
        entries_.emplace_back(name, child(entry.second, key));
    }
}

const Value* Map::find(std::string_view key) const {
    for (const auto& [k, v] : entries_) {
        if (k == key) {
            return &v;
        }
    }
    return nullptr;
}

const Value& Map::required(std::string_view key) const {
    const Value* v = find(key);
    if (!v) {
        // An absent key has no line of its own, so the message points at the map.
        throw SceneError(self_.where(), "missing key '" + std::string(key) + "'");
    }
    return *v;
}

std::vector<std::pair<std::string, Value>> entries(const Value* value, const char* what) {
    if (!value || value->node.IsNull()) {
        return {};
    }
    // The entries are copied out, since the temporary Map dies with this statement.
    return Map(*value, what).entries();
}

std::vector<Value> items(const Value& value, const char* what) {
    std::vector<Value> out;
    if (value.node.IsNull()) {
        return out;
    }
    if (!value.node.IsSequence()) {
        value.fail(what);
    }
    for (const auto& item : value.node) {
        out.push_back(child(item, value));
    }
    return out;
}

std::string text(const Value& value, const char* what) {
    // A null node is not a scalar, so a key with nothing after it fails here as well.
    if (!value.node.IsScalar() || value.node.Scalar().empty()) {
        value.fail(what);
    }
    return value.node.Scalar();
}

float number(const Value& value) {
    if (!value.node.IsScalar()) {
        value.fail("a number");
    }
    return fielddetail::number(FieldValue::ofScalar(value.node.Scalar(), value.where()));
}

float nonNegative(const Value& value) {
    float n = number(value);
    if (n < 0) {
        value.fail("a number of at least 0, not " + value.node.Scalar());
    }
    return n;
}

bool flag(const Value& value) {
    // Anything but a scalar becomes the empty string and fails the test below, as do spellings
    // such as "yes" or "True".
    std::string s = value.node.IsScalar() ? value.node.Scalar() : std::string();
    if (s != "true" && s != "false") {
        value.fail("true or false");
    }
    return s == "true";
}

} // namespace engine::animyaml
