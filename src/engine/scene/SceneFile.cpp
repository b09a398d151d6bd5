#include "engine/scene/SceneFile.hpp"

#include "engine/core/Lifecycle.hpp"
#include "engine/core/Tags.hpp"
#include "engine/core/TextFile.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/scene/Assets.hpp"
#include "engine/scene/Scene.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <sstream>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

namespace engine {

// The checked contents of a scene or prefab file.
struct SceneDocument {
    struct Field {
        const FieldInfo* info;
        FieldValue value;
    };

    struct Component {
        const TypeInfo* type = nullptr; // an override without a class only sets its object's flag
        std::optional<bool> enabled;
        std::vector<Field> fields;
        std::string where;
    };

    struct Override {
        std::string path;
        std::optional<bool> active;
        Component component;
        std::string where;
    };

    // A grid of copies, x counting fastest, then y, then z.
    struct Repeat {
        std::array<std::size_t, 3> count{1, 1, 1};
        Vec3 step{0, 0, 0};

        std::size_t copies() const { return count[0] * count[1] * count[2]; }
        std::array<std::size_t, 3> cell(std::size_t copy) const {
            return {copy % count[0], copy / count[0] % count[1], copy / (count[0] * count[1])};
        }
    };

    struct Object {
        std::string where;
        std::string prefab; // empty for a plain object
        std::optional<std::string> name;
        std::optional<std::string> tag;
        std::optional<bool> active;
        std::optional<Vec3> position;
        std::optional<Vec3> rotation;
        std::optional<Vec3> scale;
        std::vector<Component> components;
        std::vector<Override> overrides;
        std::vector<Object> children;
        std::optional<Repeat> repeat;

        std::size_t copies() const { return repeat ? repeat->copies() : 1; }
    };

    std::vector<Object> objects;
};

namespace scenefile {
namespace {

using FieldSpec = SceneDocument::Field;
using ComponentSpec = SceneDocument::Component;
using OverrideSpec = SceneDocument::Override;
using RepeatSpec = SceneDocument::Repeat;
using ObjectSpec = SceneDocument::Object;

// Bounds that keep a damaged or hostile file from exhausting the stack or the memory: aliases can
// make a cycle or multiply a value, and a mistyped repeat count can ask for millions of objects.
constexpr int maxDepth = 200;
constexpr std::size_t maxValues = std::size_t{1} << 20;
constexpr std::size_t maxObjects = 100000;

std::string whereOf(const std::string& file, const YAML::Mark& mark) {
    return file + ":" + std::to_string(std::max(mark.line, 0) + 1);
}

// YAML into FieldValues. A map entry's value is placed at its key's line: an empty value has no
// line of its own, and a block value starts on the line after the key that names it.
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
                v.items.push_back(convert(item, whereOf(file_, item.Mark()), depth + 1));
            }
            break;
        case YAML::NodeType::Map: {
            v.kind = FieldValue::Kind::Map;
            std::set<std::string> seen;
            for (const auto& entry : node) {
                std::string keyWhere = whereOf(file_, entry.first.Mark());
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

// yaml-cpp's LoadAll can loop for ever on a stray token (a lone ','), so a second document is
// looked for with at most two steps of the parser, and the first is loaded on its own.
FieldValue parseYaml(std::string_view text, const std::string& file) {
    try {
        std::string source(text);
        std::istringstream in(source);
        YAML::Parser parser(in);
        DocumentStarts starts;
        if (parser.HandleNextDocument(starts) && parser.HandleNextDocument(starts)) {
            // Stuck on a token it cannot place, the parser starts every document at that token.
            const YAML::Mark& second = starts.marks.back();
            std::size_t at = std::min(static_cast<std::size_t>(second.pos), source.size());
            throw SceneError(whereOf(file, second),
                             second.pos == starts.marks.front().pos
                                 ? "unexpected '" + source.substr(at, 1) + "'"
                                 : "expected a single document");
        }
        YAML::Node document = YAML::Load(source);
        return Converter(file).convert(document, whereOf(file, document.Mark()), 0);
    } catch (const YAML::Exception& e) {
        throw SceneError(whereOf(file, e.mark), e.msg);
    }
}

// The format's own values (flags, vectors, counts) never refer to objects or assets.
class PlainValues final : public FieldContext {
public:
    void resolveObject(const FieldValue& v, std::function<void(GameObject*)>) override {
        throw SceneError(v.where, "expected a value, not an object path");
    }
    Assets& assets() override { throw std::logic_error("plain values use no assets"); }
};

template <class T>
T plain(const FieldValue& v) {
    PlainValues context;
    T out{};
    FieldTraits<T>::read(out, v, context);
    return out;
}

using Keys = std::initializer_list<std::string_view>;

const Keys sceneKeys = {"objects"};
const Keys prefabKeys = {"root"};
const Keys objectKeys = {"name",  "tag",        "active",   "position", "rotation",
                         "scale", "components", "children", "repeat"};
const Keys instanceKeys = {"prefab",   "name",  "tag",       "active",   "position",
                           "rotation", "scale", "overrides", "children", "repeat"};
const Keys componentKeys = {"type", "enabled", "fields"};
const Keys overrideKeys = {"path", "type", "enabled", "active", "fields"};
const Keys repeatKeys = {"count", "step"};

void requireMap(const FieldValue& v, const std::string& what) {
    if (!v.isMap()) {
        throw SceneError(v.where, "expected " + what);
    }
}

void checkKeys(const FieldValue& map, Keys allowed) {
    for (const auto& [key, value] : map.entries) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            std::string list;
            for (std::string_view k : allowed) {
                list += (list.empty() ? "" : ", ") + std::string(k);
            }
            throw SceneError(value.where, "unknown key '" + key + "'; expected one of " + list);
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

// A missing or empty list reads as no items.
const std::vector<FieldValue>& listOf(const FieldValue* v, const std::string& what) {
    static const std::vector<FieldValue> none;
    if (!v || v->isNull()) {
        return none;
    }
    if (!v->isList()) {
        throw SceneError(v->where, "expected a list of " + what);
    }
    return v->items;
}

const std::string& text(const FieldValue& v, const std::string& what) {
    if (!v.isScalar() || v.scalar.empty()) {
        throw SceneError(v.where, "expected " + what);
    }
    return v.scalar;
}

std::string objectName(const FieldValue& v) {
    const std::string& name = text(v, "an object name");
    if (name.find('/') != std::string::npos) {
        throw SceneError(v.where, "an object name cannot contain '/': '" + name + "'");
    }
    return name;
}

template <class T>
std::optional<T> optionalPlain(const FieldValue& map, std::string_view key) {
    const FieldValue* v = map.find(key);
    return v ? std::optional<T>(plain<T>(*v)) : std::nullopt;
}

const TypeInfo& componentClass(const FieldValue& v) {
    const std::string& name = text(v, "a component class name");
    const TypeInfo* type = TypeRegistry::global().find(name);
    if (!type) {
        throw SceneError(v.where, "no component class named '" + name + "'");
    }
    return *type;
}

void readFields(const FieldValue& map, ComponentSpec& spec) {
    const FieldValue* fields = map.find("fields");
    if (!fields || fields->isNull()) {
        return;
    }
    requireMap(*fields, "a map of field names to values");
    for (const auto& [name, value] : fields->entries) {
        const FieldInfo* field = spec.type->findField(name);
        if (!field) {
            throw SceneError(value.where,
                             "class " + spec.type->name + " has no field '" + name + "'");
        }
        spec.fields.push_back({field, value});
    }
}

ComponentSpec readComponent(const FieldValue& v) {
    requireMap(v, "a component (a map with 'type')");
    checkKeys(v, componentKeys);
    ComponentSpec spec;
    spec.where = v.where;
    const FieldValue& type = required(v, "type");
    spec.type = &componentClass(type);
    if (!spec.type->create) {
        throw SceneError(type.where, "the class " + spec.type->name + " is abstract");
    }
    if (spec.type->type == typeid(Transform)) {
        throw SceneError(type.where, "every object has its Transform; write position, rotation "
                                     "and scale on the object");
    }
    spec.enabled = optionalPlain<bool>(v, "enabled");
    readFields(v, spec);
    return spec;
}

OverrideSpec readOverride(const FieldValue& v) {
    requireMap(v, "an override (a map with 'path')");
    checkKeys(v, overrideKeys);
    OverrideSpec spec;
    spec.where = v.where;
    spec.path = text(required(v, "path"), "a path within the prefab ('.' for its root)");
    spec.active = optionalPlain<bool>(v, "active");
    spec.component.where = v.where;
    if (const FieldValue* type = v.find("type")) {
        spec.component.type = &componentClass(*type);
        spec.component.enabled = optionalPlain<bool>(v, "enabled");
        readFields(v, spec.component);
    } else if (v.find("fields") || v.find("enabled")) {
        throw SceneError(v.where, "'fields' and 'enabled' need the component's 'type'");
    }
    return spec;
}

RepeatSpec readRepeat(const FieldValue& v) {
    requireMap(v, "a repeat (a map with 'count' and 'step')");
    checkKeys(v, repeatKeys);
    RepeatSpec spec;
    const FieldValue& count = required(v, "count");
    if (!count.isList() || count.items.size() != 3) {
        throw SceneError(count.where, "expected a list of 3 counts (x, y, z)");
    }
    for (std::size_t axis = 0; axis < 3; ++axis) {
        int n = plain<int>(count.items[axis]);
        if (n < 1 || static_cast<std::size_t>(n) > maxObjects) {
            throw SceneError(count.items[axis].where,
                             "expected a count from 1 to " + std::to_string(maxObjects));
        }
        spec.count[axis] = static_cast<std::size_t>(n);
    }
    if (spec.count[0] * spec.count[1] * spec.count[2] > maxObjects) {
        throw SceneError(count.where,
                         "a repeat makes at most " + std::to_string(maxObjects) + " copies");
    }
    spec.step = plain<Vec3>(required(v, "step"));
    return spec;
}

ObjectSpec readObject(const FieldValue& v) {
    requireMap(v, "an object (a map with 'name' or 'prefab')");
    ObjectSpec spec;
    spec.where = v.where;
    if (const FieldValue* prefab = v.find("prefab")) {
        checkKeys(v, instanceKeys);
        spec.prefab = text(*prefab, "a prefab name");
        if (const FieldValue* name = v.find("name")) {
            spec.name = objectName(*name);
        }
    } else {
        checkKeys(v, objectKeys);
        spec.name = objectName(required(v, "name"));
    }
    if (const FieldValue* tag = v.find("tag")) {
        spec.tag = text(*tag, "a tag");
        if (!tags::isKnown(*spec.tag)) {
            throw SceneError(tag->where, "unknown tag '" + *spec.tag + "'");
        }
    }
    spec.active = optionalPlain<bool>(v, "active");
    spec.position = optionalPlain<Vec3>(v, "position");
    spec.rotation = optionalPlain<Vec3>(v, "rotation");
    spec.scale = optionalPlain<Vec3>(v, "scale");
    for (const FieldValue& c : listOf(v.find("components"), "components")) {
        spec.components.push_back(readComponent(c));
    }
    for (const FieldValue& o : listOf(v.find("overrides"), "overrides")) {
        spec.overrides.push_back(readOverride(o));
    }
    for (const FieldValue& child : listOf(v.find("children"), "objects")) {
        spec.children.push_back(readObject(child));
    }
    if (const FieldValue* repeat = v.find("repeat")) {
        spec.repeat = readRepeat(*repeat);
    }
    return spec;
}

// Objects a spec makes, prefab contents not counted; stops counting once past the bound.
std::size_t objectCount(const ObjectSpec& spec) {
    std::size_t each = 1;
    for (const ObjectSpec& child : spec.children) {
        each += objectCount(child);
        if (each > maxObjects) {
            break;
        }
    }
    return each * spec.copies();
}

void checkSize(const SceneDocument& document) {
    std::size_t total = 0;
    for (const ObjectSpec& spec : document.objects) {
        total += objectCount(spec);
        if (total > maxObjects) {
            throw SceneError(spec.where,
                             "the file makes more than " + std::to_string(maxObjects) + " objects");
        }
    }
}

std::shared_ptr<SceneDocument> parseDocument(std::string_view text, const std::string& file,
                                             bool prefab) {
    FieldValue top = parseYaml(text, file);
    requireMap(top, prefab ? "a map with 'root'" : "a map with 'objects'");
    checkKeys(top, prefab ? prefabKeys : sceneKeys);
    auto document = std::make_shared<SceneDocument>();
    if (prefab) {
        const FieldValue& root = required(top, "root");
        document->objects.push_back(readObject(root));
        if (document->objects.front().repeat) {
            throw SceneError(root.where, "a prefab's root cannot repeat");
        }
    } else {
        for (const FieldValue& object : listOf(&required(top, "objects"), "objects")) {
            document->objects.push_back(readObject(object));
        }
    }
    checkSize(*document);
    return document;
}

std::string readFile(const std::filesystem::path& file) {
    std::optional<std::string> contents = readTextFile(file);
    if (!contents) {
        throw SceneError(file.string(), "cannot read the file");
    }
    return std::move(*contents);
}

// The names of the prefabs being read, outermost first: one of them inside itself, as an instance
// or as a field's asset, would never end.
std::vector<std::string>& prefabsBeingRead() {
    static std::vector<std::string> names;
    return names;
}

void refuseRecursion(const std::string& prefab, const std::string& where) {
    const auto& reading = prefabsBeingRead();
    if (std::find(reading.begin(), reading.end(), prefab) != reading.end()) {
        throw SceneError(where, "the prefab '" + prefab + "' contains itself");
    }
}

class ReadingPrefab {
public:
    explicit ReadingPrefab(const std::string& name) { prefabsBeingRead().push_back(name); }
    ~ReadingPrefab() { prefabsBeingRead().pop_back(); }
    ReadingPrefab(const ReadingPrefab&) = delete;
    ReadingPrefab& operator=(const ReadingPrefab&) = delete;
};

std::string copyName(const std::string& name, const RepeatSpec& repeat, std::size_t copy) {
    std::array<std::size_t, 3> cell = repeat.cell(copy);
    std::string out;
    for (std::size_t p = 0; p < name.size();) {
        if (name[p] == '{' && p + 2 < name.size() && name[p + 2] == '}') {
            char key = name[p + 1];
            if (key == 'i' || key == 'x' || key == 'y' || key == 'z') {
                out += std::to_string(key == 'i' ? copy : cell[key - 'x']);
                p += 3;
                continue;
            }
        }
        out += name[p++];
    }
    return out;
}

struct Reference {
    std::string path;
    std::string where;
    std::function<void(GameObject*)> assign;
};

// Makes the objects of one file and keeps its references until every object exists.
class FileBuild final : public FieldContext {
public:
    FileBuild(Scene& scene, Assets& assets) : scene_(scene), assets_(assets) {}

    void resolveObject(const FieldValue& path, std::function<void(GameObject*)> assign) override {
        if (path.isNull()) {
            assign(nullptr);
            return;
        }
        references_.push_back({text(path, "an object path"), path.where, std::move(assign)});
    }
    Assets& assets() override { return assets_; }

    GameObject& build(const ObjectSpec& spec, std::size_t copy, GameObject* parent) {
        std::optional<std::string> name = spec.name;
        if (name && spec.repeat) {
            name = copyName(*name, *spec.repeat, copy);
        }
        GameObject& object =
            spec.prefab.empty() ? scene_.createObject(*name, parent) : instance(spec, parent);
        if (name && !spec.prefab.empty()) {
            object.setName(*name);
        }
        if (spec.tag) {
            object.setTag(*spec.tag);
        }
        if (spec.active) {
            object.setActive(*spec.active);
        }
        Transform& transform = object.transform();
        if (spec.position) {
            transform.setLocalPosition(*spec.position);
        }
        if (spec.rotation) {
            transform.setLocalEulerAngles(*spec.rotation);
        }
        if (spec.scale) {
            transform.setLocalScale(*spec.scale);
        }
        if (spec.repeat) {
            std::array<std::size_t, 3> cell = spec.repeat->cell(copy);
            transform.setLocalPosition(transform.localPosition() +
                                       spec.repeat->step * Vec3(static_cast<float>(cell[0]),
                                                                static_cast<float>(cell[1]),
                                                                static_cast<float>(cell[2])));
        }
        for (const ComponentSpec& c : spec.components) {
            apply(object.addComponent(c.type->create()), c);
        }
        // Before the extra children, so that override paths see only the prefab's own parts.
        for (const OverrideSpec& o : spec.overrides) {
            applyOverride(object, spec.prefab, o);
        }
        for (const ObjectSpec& child : spec.children) {
            for (std::size_t i = 0; i < child.copies(); ++i) {
                build(child, i, &object);
            }
        }
        return object;
    }

    // Runs the recorded lookups; `find` gives the object at a path or nullptr.
    template <class Find>
    void resolve(Find&& find) {
        std::vector<Reference> references = std::exchange(references_, {});
        for (Reference& r : references) {
            GameObject* target = find(std::string_view(r.path));
            if (!target) {
                throw SceneError(r.where, "no object at the path '" + r.path + "'");
            }
            r.assign(target);
        }
    }

private:
    GameObject& instance(const ObjectSpec& spec, GameObject* parent) {
        refuseRecursion(spec.prefab, spec.where);
        std::shared_ptr<Prefab> prefab = assets_.get<Prefab>(spec.prefab);
        if (!prefab || !prefab->root) {
            throw SceneError(spec.where, "no prefab named '" + spec.prefab + "' could be loaded");
        }
        return Lifecycle::cloneTree(*prefab->root, scene_, parent);
    }

    void applyOverride(GameObject& instance, const std::string& prefab, const OverrideSpec& o) {
        GameObject* target = o.path == "." ? &instance : instance.findPath(o.path);
        if (!target) {
            throw SceneError(o.where,
                             "the prefab '" + prefab + "' has no object at '" + o.path + "'");
        }
        if (o.active) {
            target->setActive(*o.active);
        }
        if (!o.component.type) {
            return;
        }
        for (const auto& c : target->components()) {
            const TypeInfo* type = TypeRegistry::global().typeOf(*c);
            if (type && type->isA(*o.component.type)) {
                apply(*c, o.component);
                return;
            }
        }
        throw SceneError(o.where, "the object '" + o.path + "' of the prefab '" + prefab +
                                      "' has no " + o.component.type->name);
    }

    void apply(Component& component, const ComponentSpec& spec) {
        if (spec.enabled) {
            component.setEnabled(*spec.enabled);
        }
        for (const FieldSpec& f : spec.fields) {
            // A second write would drop the element a pending reference still points into.
            if (!assigned_.emplace(&component, f.info).second) {
                throw SceneError(f.value.where,
                                 "the field '" + f.info->name + "' is already set by this file");
            }
            try {
                f.info->assign(component, f.value, *this);
            } catch (const SceneError&) {
                throw;
            } catch (const std::exception& e) {
                throw SceneError(f.value.where, "field '" + f.info->name + "': " + e.what());
            }
        }
    }

    Scene& scene_;
    Assets& assets_;
    std::vector<Reference> references_;
    std::set<std::pair<const Component*, const FieldInfo*>> assigned_;
};

} // namespace

std::shared_ptr<const SceneDocument> parse(std::string_view text, const std::string& file) {
    return parseDocument(text, file, false);
}

std::shared_ptr<const SceneDocument> read(const std::filesystem::path& file) {
    return parse(readFile(file), file.string());
}

struct Builder::Pending {
    Pending(Scene& scene, Assets& assets) : build(scene, assets) {}
    FileBuild build;
    std::size_t object = 0; // the top-level spec being built
    std::size_t copy = 0;   // its next copy
};

Builder::Builder(std::shared_ptr<const SceneDocument> document, Scene& scene, Assets& assets)
    : document_(std::move(document)), scene_(scene), assets_(assets),
      pending_(std::make_unique<Pending>(scene_, assets_)) {}

Builder::~Builder() = default;

std::size_t Builder::rootCount() const {
    std::size_t total = 0;
    for (const ObjectSpec& spec : document_->objects) {
        total += spec.copies();
    }
    return total;
}

void Builder::buildNext(std::size_t count) {
    Pending& p = *pending_;
    for (; count > 0 && p.object < document_->objects.size(); --count) {
        const ObjectSpec& spec = document_->objects[p.object];
        p.build.build(spec, p.copy, nullptr);
        ++next_;
        if (++p.copy == spec.copies()) {
            ++p.object;
            p.copy = 0;
        }
    }
}

// Scene paths start at a root's name; the first root of that name is taken.
void Builder::finish() {
    buildNext(rootCount() - next_);
    pending_->build.resolve([this](std::string_view path) -> GameObject* {
        std::size_t slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        for (GameObject* root : scene_.roots()) {
            if (root->alive() && root->name() == first) {
                return slash == std::string_view::npos ? root
                                                       : root->findPath(path.substr(slash + 1));
            }
        }
        return nullptr;
    });
}

// Prefab paths are relative to the prefab's root: "." is the root itself.
std::shared_ptr<Prefab> readPrefab(const std::filesystem::path& file, const std::string& name,
                                   Assets& assets) {
    // Reached again through a field that names the prefab being read.
    refuseRecursion(name, file.string());
    std::shared_ptr<SceneDocument> document = parseDocument(readFile(file), file.string(), true);
    ReadingPrefab reading(name);
    auto prefab = std::make_shared<Prefab>();
    prefab->name = name;
    prefab->holder = std::make_unique<Scene>(name, -1);
    FileBuild build(*prefab->holder, assets);
    GameObject& root = build.build(document->objects.front(), 0, nullptr);
    build.resolve(
        [&root](std::string_view path) { return path == "." ? &root : root.findPath(path); });
    prefab->root = &root;
    return prefab;
}

} // namespace scenefile
} // namespace engine
