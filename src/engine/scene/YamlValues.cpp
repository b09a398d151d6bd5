#include "engine/scene/YamlValues.hpp"

#include "engine/core/TextFile.hpp"
#include "engine/scene/Assets.hpp"

#include <algorithm>
#include <fmt/format.h>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <yaml-cpp/depthguard.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

namespace engine::yaml {
namespace {

// A node without a mark of its own (yaml-cpp gives line -1) takes the place of what holds it.
std::string whereOf(const std::string& file, const YAML::Mark& mark, const std::string& outer) {
    return mark.line < 0 ? outer : file + ":" + std::to_string(mark.line + 1);
}

class Converter {
public:
    explicit Converter(const std::string& file) : file_(file) {}

    FieldValue convert(const YAML::Node& node, std::string where, int depth) {
        if (depth > maxDepth) {
            throw SceneError(where, "values nested more than " + std::to_string(maxDepth) +
                                        " levels deep");
        }
        if (++count_ > maxValues) {
            throw SceneError(where, "more than " + std::to_string(maxValues) + " values");
        }
        FieldValue v;
        v.where = std::move(where);
        switch (node.Type()) {
        case YAML::NodeType::Scalar:
            v.kind = FieldValue::Kind::Scalar;
            v.scalar = node.Scalar();
            break;
        case YAML::NodeType::Sequence:
            v.kind = FieldValue::Kind::List;
            for (const auto& item : node) {
                v.items.push_back(convert(item, whereOf(file_, item.Mark(), v.where), depth + 1));
            }
            break;
        case YAML::NodeType::Map: {
            v.kind = FieldValue::Kind::Map;
            std::set<std::string> seen;
            for (const auto& entry : node) {
                std::string keyWhere = whereOf(file_, entry.first.Mark(), v.where);
                if (!entry.first.IsScalar()) {
                    throw SceneError(keyWhere, "expected a name as the key");
                }
                const std::string& key = entry.first.Scalar();
                if (!seen.insert(key).second) {
                    throw SceneError(keyWhere, "the key '" + key + "' appears twice");
                }
                v.entries.emplace_back(key, convert(entry.second, keyWhere, depth + 1));
            }
            break;
        }
        case YAML::NodeType::Null:
        case YAML::NodeType::Undefined:
            break;
        }
        return v;
    }

private:
    const std::string& file_;
    std::size_t count_ = 0;
};

// Notes where each document starts; nothing else is needed from the events.
class DocumentStarts final : public YAML::EventHandler {
public:
    void OnDocumentStart(const YAML::Mark& mark) override { marks.push_back(mark); }
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark&, YAML::anchor_t) override {}
    void OnAlias(const YAML::Mark&, YAML::anchor_t) override {}
    void OnScalar(const YAML::Mark&, const std::string&, YAML::anchor_t,
                  const std::string&) override {}
    void OnSequenceStart(const YAML::Mark&, const std::string&, YAML::anchor_t,
                         YAML::EmitterStyle::value) override {}
    void OnSequenceEnd() override {}
    void OnMapStart(const YAML::Mark&, const std::string&, YAML::anchor_t,
                    YAML::EmitterStyle::value) override {}
    void OnMapEnd() override {}

    std::vector<YAML::Mark> marks;
};

} // namespace

std::string readFile(const std::filesystem::path& file) {
    std::string whyNot;
    std::optional<std::string> contents = readTextFile(file, &whyNot);
    if (!contents) {
        throw SceneError(file.string(), "cannot read the file (" + whyNot + ")");
    }
    return std::move(*contents);
}

// yaml-cpp's LoadAll can loop for ever on a stray token (a lone ','), so a second document is
// looked for with at most two steps of the parser, and the first is loaded on its own.
FieldValue parse(std::string_view text, const std::string& file) {
    const std::string top = file + ":1";
    try {
        std::string source(text);
        std::istringstream in(source);
        YAML::Parser parser(in);
        DocumentStarts starts;
        if (parser.HandleNextDocument(starts) && parser.HandleNextDocument(starts)) {
            // Stuck on a token it cannot place, the parser starts every document at that token.
            const YAML::Mark& second = starts.marks.back();
            std::size_t at = std::min(static_cast<std::size_t>(second.pos), source.size());
            throw SceneError(whereOf(file, second, top),
                             second.pos == starts.marks.front().pos
                                 ? "unexpected '" + source.substr(at, 1) + "'"
                                 : "expected a single document");
        }
        YAML::Node document = YAML::Load(source);
        return Converter(file).convert(document, whereOf(file, document.Mark(), top), 0);
    } catch (const YAML::DeepRecursion& e) {
        // yaml-cpp calls this "bad file".
        throw SceneError(whereOf(file, e.mark, top),
                         "values nested more than " + std::to_string(maxDepth) + " levels deep");
    } catch (const YAML::Exception& e) {
        throw SceneError(whereOf(file, e.mark, top), e.msg);
    }
}

void checkMap(const FieldValue& v, std::string_view expected, const Keys& allowed) {
    if (!v.isMap()) {
        fielddetail::fail(v, std::string(expected));
    }
    for (const auto& [key, value] : v.entries) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            throw SceneError(value.where, fmt::format("unknown key '{}'; expected one of {}", key,
                                                      fmt::join(allowed, ", ")));
        }
    }
}

const FieldValue& required(const FieldValue& map, std::string_view key) {
    const FieldValue* v = map.find(key);
    if (!v) {
        throw SceneError(map.where, "missing key '" + std::string(key) + "'");
    }
    return *v;
}

const std::vector<std::pair<std::string, FieldValue>>& entries(const FieldValue* v,
                                                               std::string_view expected) {
    static const std::vector<std::pair<std::string, FieldValue>> none;
    if (!v || v->isNull()) {
        return none;
    }
    if (!v->isMap()) {
        fielddetail::fail(*v, std::string(expected));
    }
    return v->entries;
}

const std::vector<FieldValue>& items(const FieldValue* v, std::string_view expected) {
    static const std::vector<FieldValue> none;
    if (!v || v->isNull()) {
        return none;
    }
    if (!v->isList()) {
        fielddetail::fail(*v, std::string(expected));
    }
    return v->items;
}

const std::string& text(const FieldValue& v, std::string_view expected) {
    if (!v.isScalar() || v.scalar.empty()) {
        fielddetail::fail(v, std::string(expected));
    }
    return v.scalar;
}

float nonNegative(const FieldValue& v) {
    float n = fielddetail::number(v);
    if (n < 0) {
        fielddetail::fail(v, "a number of at least 0, not " + v.scalar);
    }
    return n;
}

void PlainValues::resolveObject(const FieldValue& v, std::function<void(GameObject*)>) {
    throw SceneError(v.where, "expected a value, not an object path");
}

std::shared_ptr<void> PlainValues::asset(std::type_index kind, std::string_view name) {
    if (!assets_) {
        throw std::logic_error("these values name no assets");
    }
    return assets_->get(kind, name);
}

} // namespace engine::yaml
