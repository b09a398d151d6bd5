#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include <yaml-cpp/yaml.h>

// Reading the animation asset files (clips and animator controllers). Every fault is a
// SceneError at "file:line".
namespace engine::animyaml {

// A YAML value and the line it was written on.
struct Value {
    YAML::Node node;
    std::string file;
    int line = 1;

    std::string where() const;
    [[noreturn]] void fail(const std::string& expected) const;
};

// The whole file; one that cannot be read is a SceneError naming it.
std::string readFile(const std::filesystem::path& file);
// The text's document; `file` is the name messages give it.
Value parse(std::string_view text, const std::string& file);

// A map whose keys are checked against those it may have, each written at most once. An empty
// value takes its key's line.
class Map {
public:
    Map(const Value& value, std::initializer_list<std::string_view> keys, const char* what);
    // A map with any keys, each written once.
    Map(const Value& value, const char* what);

    const Value* find(std::string_view key) const;
    const Value& required(std::string_view key) const;
    const std::vector<std::pair<std::string, Value>>& entries() const { return entries_; }
    const Value& self() const { return self_; }

private:
    Value self_;
    std::vector<std::pair<std::string, Value>> entries_;
};

// The entries of a map with any keys; no value or an empty one has none.
std::vector<std::pair<std::string, Value>> entries(const Value* value, const char* what);
// A list's items; an empty value is an empty list.
std::vector<Value> items(const Value& value, const char* what);
// A scalar that is not empty.
std::string text(const Value& value, const char* what);
// A finite number.
float number(const Value& value);
// A number that is not negative.
float nonNegative(const Value& value);
bool flag(const Value& value);

} // namespace engine::animyaml
