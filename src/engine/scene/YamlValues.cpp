/*
 * Turns YAML text into a tree of FieldValue nodes, each carrying the file and line that messages
 * name, and offers the checks that readers of those values use. In parse, yaml-cpp's events fill a
 * Tree of indexed nodes, and a Converter then copies that into nested values while enforcing the
 * limits on depth and count, scalar keys and unique keys. Faults in the text, from yaml-cpp or
 * from the checks here, come out as SceneError. The helpers after parse work on finished values
 * and hand back references into them, so the values must outlive what is returned.
 */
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
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

namespace engine::yaml {
namespace {

// A node without a mark of its own (yaml-cpp gives line -1) takes the place of what holds it.
std::string whereOf(const std::string& file, const YAML::Mark& mark, const std::string& outer) {
    return mark.line < 0 ? outer : file + ":" + std::to_string(mark.line + 1);
}

// The document as the parser's events give it, before any check: one node per value, an alias
// naming the node of its anchor (so a cycle stays a cycle, caught by the depth bound). One pass of
// the parser builds it, so the text is read once.
class Tree final : public YAML::EventHandler {
public:
    // Nodes refer to each other by index into nodes_, which stays valid while the vector grows,
    // and lets several parents share one child.
    struct Node {
        FieldValue::Kind kind = FieldValue::Kind::Null;
        int line = -1; // yaml-cpp's, from 0; -1 when it gave none
        std::string scalar;
        // A list's items; a map's keys and values, each key followed by its value.
        std::vector<std::size_t> children;
    };

    const Node& node(std::size_t at) const { return nodes_[at]; }
    // Empty when the parser reported no value at all, as for an empty text.
    std::optional<std::size_t> root() const { return root_; }
    // Where the document started.
    YAML::Mark start;

    void OnDocumentStart(const YAML::Mark& mark) override { start = mark; }
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        close(open(mark, anchor, FieldValue::Kind::Null));
    }
    // Adds no node: the anchored node's index goes into the current collection once more, so an
    // aliased value reports the line of its anchor.
    void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override {
        close(anchors_.at(anchor - 1));
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  const std::string& value) override {
        std::size_t at = open(mark, anchor, FieldValue::Kind::Scalar);
        // The text is kept as it stands, and the tag is ignored; reading it as a number or another
        // type is left to whoever uses the value.
        nodes_[at].scalar = value;
        close(at);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        // The list stays on open_ to collect its items, and joins its own parent only when it
        // ends.
        open_.push_back(open(mark, anchor, FieldValue::Kind::List));
    }
    void OnSequenceEnd() override { closeCollection(); }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open_.push_back(open(mark, anchor, FieldValue::Kind::Map));
    }
    void OnMapEnd() override { closeCollection(); }

private:
    // The parser numbers anchors from 1.
    std::size_t open(const YAML::Mark& mark, YAML::anchor_t anchor, FieldValue::Kind kind) {
        // The anchor is noted as soon as the node opens, before its children arrive, so an alias
        // inside a collection can name that collection.
        nodes_.push_back({.kind = kind, .line = mark.line, .scalar = {}, .children = {}});
        if (anchor != YAML::NullAnchor) {
            // Grows the table and never shrinks it: anchor 3 needs three slots and is kept in slot
            // 2.
            anchors_.resize(std::max<std::size_t>(anchors_.size(), anchor));
            anchors_[anchor - 1] = nodes_.size() - 1;
        }
        return nodes_.size() - 1;
    }
    // Hands a completed node to the innermost open collection, or makes it the root when none is
    // open. For {a: 1, b: 2} the map's children become a, 1, b, 2 in that order.
    void close(std::size_t at) {
        if (open_.empty()) {
            root_ = at;
        } else {
            nodes_[open_.back()].children.push_back(at);
        }
    }
    void closeCollection() {
        std::size_t at = open_.back();
        // The collection must come off the stack before it is closed, or it would be added to its
        // own children.
        open_.pop_back();
        close(at);
    }

    std::vector<Node> nodes_;
    std::vector<std::size_t> anchors_;
    std::vector<std::size_t> open_;
    std::optional<std::size_t> root_;
};

// Copies the shared nodes into a plain tree of values, so an aliased node is copied in full at
// each use. It keeps references to the tree and the file name, which must outlive it.
class Converter {
public:
    Converter(const Tree& tree, const std::string& file) : tree_(tree), file_(file) {}

    FieldValue convert(std::size_t at, std::string where, int depth) {
        // The root has depth 0, so a value at exactly maxDepth still passes. A cycle made by an
        // alias to its own container ends here instead of recursing without end.
        if (depth > maxDepth) {
            throw SceneError(where, "values nested more than " + std::to_string(maxDepth) +
                                        " levels deep");
        }
        // Counts each copy: an anchored list of three scalars is 4 values, and using it twice
        // makes 8. This bounds the growth of short texts whose aliases nest, which the depth limit
        // alone would let through. Map keys are not counted.
        if (++count_ > maxValues) {
            throw SceneError(where, "more than " + std::to_string(maxValues) + " values");
        }
        const Tree::Node& node = tree_.node(at);
        FieldValue v;
        v.where = std::move(where);
        v.kind = node.kind;
        switch (node.kind) {
        case FieldValue::Kind::Scalar:
            v.scalar = node.scalar;
            break;
        case FieldValue::Kind::List:
            v.items.reserve(node.children.size());
            for (std::size_t item : node.children) {
                v.items.push_back(convert(item, whereOf(item, v.where), depth + 1));
            }
            break;
        case FieldValue::Kind::Map: {
            v.entries.reserve(node.children.size() / 2);
            std::set<std::string> seen;
            // Steps over key and value pairs: four children give i = 0 and i = 2.
            for (std::size_t i = 0; i + 1 < node.children.size(); i += 2) {
                const Tree::Node& keyNode = tree_.node(node.children[i]);
                std::string keyWhere = whereOf(node.children[i], v.where);
                if (keyNode.kind != FieldValue::Kind::Scalar) {
                    throw SceneError(keyWhere, "expected a name as the key");
                }
                const std::string& key = keyNode.scalar;
                // Keys are compared by their text alone, so a and "a" count as the same key.
                if (!seen.insert(key).second) {
                    throw SceneError(keyWhere, "the key '" + key + "' appears twice");
                }
                // The value takes the place of its key, not its own line, so a complaint about a
                // field points at the line that names it. List items differ: they keep their own
                // line.
                v.entries.emplace_back(key, convert(node.children[i + 1], keyWhere, depth + 1));
            }
            break;
        }
        case FieldValue::Kind::Null:
            break;
        }
        return v;
    }

    // An empty text is a null value at the top.
    FieldValue document(const std::string& top) {
        if (!tree_.root()) {
            FieldValue none;
            none.where = top;
            return none;
        }
        return convert(*tree_.root(), whereOf(*tree_.root(), top), 0);
    }

private:
    // A node without a line of its own takes the place of what holds it.
    std::string whereOf(std::size_t at, const std::string& outer) const {
        int line = tree_.node(at).line;
        return line < 0 ? outer : file_ + ":" + std::to_string(line + 1);
    }

    const Tree& tree_;
    const std::string& file_;
    // Runs over the whole document and never goes down, unlike the depth, which is passed along
    // each branch.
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

// The error names only the file, since there is no line to point at when nothing could be read.
std::string readFile(const std::filesystem::path& file) {
    std::string whyNot;
    std::optional<std::string> contents = readTextFile(file, &whyNot);
    if (!contents) {
        throw SceneError(file.string(), "cannot read the file (" + whyNot + ")");
    }
    return std::move(*contents);
}

// yaml-cpp's LoadAll can loop for ever on a stray token (a lone ','), so a second document is
// looked for with at most two steps of the parser, the first having built the tree.
FieldValue parse(std::string_view text, const std::string& file) {
    // The place given to anything without a usable mark, including the null value of an empty
    // text.
    const std::string top = file + ":1";
    try {
        std::string source(text);
        std::istringstream in(source);
        YAML::Parser parser(in);
        Tree tree;
        DocumentStarts next;
        // For an empty text the first call returns false, so the second is skipped and the tree
        // stays without a root.
        if (parser.HandleNextDocument(tree) && parser.HandleNextDocument(next)) {
            // Stuck on a token it cannot place, the parser starts every document at that token.
            const YAML::Mark& second = next.marks.back();
            // The position is held to the length of the text, because substr throws beyond it; at
            // the very end the quoted character is simply empty.
            std::size_t at = std::min(static_cast<std::size_t>(second.pos), source.size());
            throw SceneError(whereOf(file, second, top),
                             second.pos == tree.start.pos
                                 ? "unexpected '" + source.substr(at, 1) + "'"
                                 : "expected a single document");
        }
        // The result owns its strings, so it may outlive the tree and the source text, both local
        // to this block.
        return Converter(tree, file).document(top);
    } catch (const YAML::DeepRecursion& e) {
        // yaml-cpp calls this "bad file".
        throw SceneError(whereOf(file, e.mark, top),
                         "values nested more than " + std::to_string(maxDepth) + " levels deep");
    } catch (const YAML::Exception& e) {
        // Uses the bare msg, because what() already has yaml-cpp's own wording of the position in
        // it.
        throw SceneError(whereOf(file, e.mark, top), e.msg);
    }
}

// Rejects keys outside the allowed list but does not demand that any be present; required does
// that.
void checkMap(const FieldValue& v, std::string_view expected, const Keys& allowed) {
    if (!v.isMap()) {
        fielddetail::fail(v, std::string(expected));
    }
    for (const auto& [key, value] : v.entries) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            // A map value carries its key's place, so this names the line of the unknown key.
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
    // Static, so that a reference to an empty list can be returned safely after the call. An
    // absent key (null pointer) and a key with nothing after it both count as no entries.
    static const std::vector<std::pair<std::string, FieldValue>> none;
    if (!v || v->isNull()) {
        return none;
    }
    if (!v->isMap()) {
        fielddetail::fail(*v, std::string(expected));
    }
    return v->entries;
}

// The counterpart of entries for lists: absent or null gives an empty list, and any other kind is
// an error.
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

// An empty scalar is refused like a value of the wrong kind, so callers such as loadBuildList need
// not test for empty names.
const std::string& text(const FieldValue& v, std::string_view expected) {
    if (!v.isScalar() || v.scalar.empty()) {
        fielddetail::fail(v, std::string(expected));
    }
    return v.scalar;
}

float nonNegative(const FieldValue& v) {
    float n = fielddetail::number(v);
    // Zero passes and -0.5 fails, with the message quoting the number as the file wrote it.
    if (n < 0) {
        fielddetail::fail(v, "a number of at least 0, not " + v.scalar);
    }
    return n;
}

// Plain values have no scene in which to look up an object, so the callback is never called.
void PlainValues::resolveObject(const FieldValue& v, std::function<void(GameObject*)>) {
    throw SceneError(v.where, "expected a value, not an object path");
}

std::shared_ptr<void> PlainValues::asset(std::type_index kind, std::string_view name) {
    if (!assets_) {
        // A std::logic_error, not a SceneError: the mistake lies in the code that asked for an
        // asset without supplying Assets, not in a file.
        throw std::logic_error("these values name no assets");
    }
    return assets_->get(kind, name);
}

} // namespace engine::yaml
