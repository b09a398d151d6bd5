/*
 * Turns scene and prefab YAML into objects in two stages. First the text is checked against the
 * registered classes and becomes a SceneDocument, without making any object; then FileBuild makes
 * the objects, sets their fields and records references between them, which are looked up once the
 * whole file is built. Builder can spread a scene over several buildNext calls before finish,
 * while parsePrefab runs both stages in one go. Instances are cloned from prefabs fetched through
 * Assets, which can lead back into parsePrefab, so the names being read are kept in one shared
 * list.
 */
#include "engine/scene/SceneFile.hpp"

#include "engine/core/Lifecycle.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Tags.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/scene/Assets.hpp"
#include "engine/scene/CookedValues.hpp"
#include "engine/scene/YamlValues.hpp"
#include "engine/storage/DiskCache.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <set>

namespace engine {

// The checked contents of a scene or prefab file.
struct SceneDocument {
    // The value stays as it was written and is converted only when FileBuild::apply assigns it, so
    // a value of the wrong kind shows up while building, not while parsing.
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
        // Undoes the counting with x fastest. With counts 4, 3 and 2, copy 17 is cell (1, 1, 1):
        // 17 % 4 = 1, 17 / 4 % 3 = 4 % 3 = 1 and 17 / 12 = 1.
        std::array<std::size_t, 3> cell(std::size_t copy) const {
            return {copy % count[0], copy / count[0] % count[1], copy / (count[0] * count[1])};
        }
    };

    // An empty optional means the file did not write the value, so an instance keeps what its
    // prefab set and a plain object keeps what it was created with.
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

        // An entry without a repeat counts as one copy, so loops over the copies need no special
        // case for it.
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

// A mistyped repeat count could ask for millions of objects.
constexpr std::size_t maxObjects = 100000;

using yaml::plain;
using yaml::required;
using yaml::text;

const yaml::Keys sceneKeys = {"objects"};
const yaml::Keys prefabKeys = {"root"};
// A plain object takes 'components' where an instance takes 'overrides'; readObject picks the set
// by whether 'prefab' is present.
const yaml::Keys objectKeys = {"name",  "tag",        "active",   "position", "rotation",
                               "scale", "components", "children", "repeat"};
const yaml::Keys instanceKeys = {"prefab",   "name",  "tag",       "active",   "position",
                                 "rotation", "scale", "overrides", "children", "repeat"};
const yaml::Keys componentKeys = {"type", "enabled", "fields"};
const yaml::Keys overrideKeys = {"path", "type", "enabled", "active", "fields"};
const yaml::Keys repeatKeys = {"count", "step"};

// '/' separates the names in an object path, so a name holding one could not be reached by a
// reference or an override.
std::string objectName(const FieldValue& v) {
    const std::string& name = text(v, "an object name");
    if (name.find('/') != std::string::npos) {
        throw SceneError(v.where, "an object name cannot contain '/': '" + name + "'");
    }
    return name;
}

// Keeps "not written" apart from "written with the default value": an absent key gives nullopt,
// and building then leaves that property alone.
template <class T>
std::optional<T> optionalPlain(const FieldValue& map, std::string_view key) {
    const FieldValue* v = map.find(key);
    return v ? std::optional<T>(plain<T>(*v)) : std::nullopt;
}

// The document keeps the address of the class returned here, so a class must be registered before
// a file naming it is parsed, and stay registered while the document is in use.
const TypeInfo& componentClass(const FieldValue& v) {
    const std::string& name = text(v, "a component class name");
    const TypeInfo* type = TypeRegistry::global().find(name);
    if (!type) {
        throw SceneError(v.where, "no component class named '" + name + "'");
    }
    return *type;
}

// entry.type must be set before this call, since the field names are looked up in that class.
void readFields(const FieldValue& map, ComponentSpec& entry) {
    for (const auto& [name, value] :
         yaml::entries(map.find("fields"), "a map of field names to values")) {
        const FieldInfo* field = entry.type->findField(name);
        if (!field) {
            throw SceneError(value.where,
                             "class " + entry.type->name + " has no field '" + name + "'");
        }
        entry.fields.push_back({field, value});
    }
}

ComponentSpec readComponent(const FieldValue& v) {
    yaml::checkMap(v, "a component (a map with 'type')", componentKeys);
    ComponentSpec entry;
    entry.where = v.where;
    const FieldValue& type = required(v, "type");
    entry.type = &componentClass(type);
    // Building calls create, so a class without it is refused here, at the line of its 'type'. An
    // override may still name such a class, because it only matches a component that already
    // exists.
    if (!entry.type->create) {
        throw SceneError(type.where, "the class " + entry.type->name + " is abstract");
    }
    if (entry.type->type == typeid(Transform)) {
        throw SceneError(type.where, "every object has its Transform; write position, rotation "
                                     "and scale on the object");
    }
    entry.enabled = optionalPlain<bool>(v, "enabled");
    readFields(v, entry);
    return entry;
}

// Checks the class and its field names now. Whether the prefab has the path and the component is
// found out only in applyOverride, when the instance has been made.
OverrideSpec readOverride(const FieldValue& v) {
    yaml::checkMap(v, "an override (a map with 'path')", overrideKeys);
    OverrideSpec entry;
    entry.where = v.where;
    entry.path = text(required(v, "path"), "a path within the prefab ('.' for its root)");
    entry.active = optionalPlain<bool>(v, "active");
    entry.component.where = v.where;
    if (const FieldValue* type = v.find("type")) {
        entry.component.type = &componentClass(*type);
        entry.component.enabled = optionalPlain<bool>(v, "enabled");
        readFields(v, entry.component);
    } else if (v.find("fields") || v.find("enabled")) {
        throw SceneError(v.where, "'fields' and 'enabled' need the component's 'type'");
    }
    return entry;
}

RepeatSpec readRepeat(const FieldValue& v) {
    yaml::checkMap(v, "a repeat (a map with 'count' and 'step')", repeatKeys);
    RepeatSpec entry;
    const FieldValue& count = required(v, "count");
    if (!count.isList() || count.items.size() != 3) {
        throw SceneError(count.where, "expected a list of 3 counts (x, y, z)");
    }
    for (std::size_t axis = 0; axis < 3; ++axis) {
        int n = plain<int>(count.items[axis]);
        // The test for less than 1 comes first, because a negative int would turn into a huge
        // number in the cast.
        if (n < 1 || static_cast<std::size_t>(n) > maxObjects) {
            throw SceneError(count.items[axis].where,
                             "expected a count from 1 to " + std::to_string(maxObjects));
        }
        entry.count[axis] = static_cast<std::size_t>(n);
    }
    // Each factor is already at most 100000, so the product is at most 10^15 and fits a 64-bit
    // size_t.
    if (entry.count[0] * entry.count[1] * entry.count[2] > maxObjects) {
        throw SceneError(count.where,
                         "a repeat makes at most " + std::to_string(maxObjects) + " copies");
    }
    entry.step = plain<Vec3>(required(v, "step"));
    return entry;
}

ObjectSpec readObject(const FieldValue& v) {
    // Looked up before the map is checked, because its presence decides which keys are allowed.
    const FieldValue* prefab = v.find("prefab");
    yaml::checkMap(v, "an object (a map with 'name' or 'prefab')",
                   prefab ? instanceKeys : objectKeys);
    ObjectSpec entry;
    entry.where = v.where;
    if (prefab) {
        entry.prefab = text(*prefab, "a prefab name");
        if (const FieldValue* name = v.find("name")) {
            entry.name = objectName(*name);
        }
    } else {
        // build() uses a plain object's name without testing for it, so it has to be present here.
        // An instance may go without one.
        entry.name = objectName(required(v, "name"));
    }
    if (const FieldValue* tag = v.find("tag")) {
        entry.tag = text(*tag, "a tag");
        if (!tags::isKnown(*entry.tag)) {
            throw SceneError(tag->where, "unknown tag '" + *entry.tag + "'");
        }
    }
    entry.active = optionalPlain<bool>(v, "active");
    entry.position = optionalPlain<Vec3>(v, "position");
    entry.rotation = optionalPlain<Vec3>(v, "rotation");
    entry.scale = optionalPlain<Vec3>(v, "scale");
    for (const FieldValue& c : yaml::items(v.find("components"), "a list of components")) {
        entry.components.push_back(readComponent(c));
    }
    for (const FieldValue& o : yaml::items(v.find("overrides"), "a list of overrides")) {
        entry.overrides.push_back(readOverride(o));
    }
    for (const FieldValue& child : yaml::items(v.find("children"), "a list of objects")) {
        entry.children.push_back(readObject(child));
    }
    if (const FieldValue* repeat = v.find("repeat")) {
        entry.repeat = readRepeat(*repeat);
    }
    return entry;
}

// Objects an entry makes, `own(entry)` for each copy of the entry itself; stops counting once
// past the bound.
template <class Own>
std::size_t objectCount(const ObjectSpec& entry, const Own& own) {
    std::size_t each = own(entry);
    for (const ObjectSpec& child : entry.children) {
        if (each > maxObjects) {
            break;
        }
        each += objectCount(child, own);
    }
    // Cutting the subtotal to maxObjects + 1 keeps the product small, yet still marks it as over
    // the limit, since there is at least one copy. As an example, an entry with 2 plain children
    // and 10 copies counts (1 + 2) * 10 = 30.
    return std::min(each, maxObjects + 1) * entry.copies();
}

// Used twice on a file: parseDocument counts each instance as one object, so it needs no prefab
// loaded, and FileBuild::count then uses the prefabs' real sizes. The error names the top-level
// entry at which the total went over the limit.
template <class Own>
std::size_t checkSize(const std::vector<ObjectSpec>& objects, const Own& own) {
    std::size_t total = 0;
    for (const ObjectSpec& entry : objects) {
        total += objectCount(entry, own);
        if (total > maxObjects) {
            throw SceneError(entry.where,
                             "the file makes more than " + std::to_string(maxObjects) + " objects");
        }
    }
    return total;
}

std::shared_ptr<SceneDocument> parseDocument(std::string_view text, const std::string& file,
                                             bool prefab, const DiskCache& cooked) {
    FieldValue top = cooked::parse(text, file, cooked);
    yaml::checkMap(top, prefab ? "a map with 'root'" : "a map with 'objects'",
                   prefab ? prefabKeys : sceneKeys);
    auto document = std::make_shared<SceneDocument>();
    // A prefab becomes a document with a single top-level object, so both kinds of file share the
    // later steps.
    if (prefab) {
        const FieldValue& root = required(top, "root");
        document->objects.push_back(readObject(root));
        // parsePrefab builds copy 0 alone and takes it as the root, so further copies would have
        // no place.
        if (document->objects.front().repeat) {
            throw SceneError(root.where, "a prefab's root cannot repeat");
        }
    } else {
        for (const FieldValue& object :
             yaml::items(&required(top, "objects"), "a list of objects")) {
            document->objects.push_back(readObject(object));
        }
    }
    checkSize(document->objects, [](const ObjectSpec&) { return std::size_t{1}; });
    return document;
}

// The names of the prefabs being read, outermost first: one of them inside itself, as an instance
// or as a field's asset, would never end.
std::vector<std::string>& prefabsBeingRead() {
    // One list serves the whole process and has no lock, so prefabs must be read by one thread at
    // a time.
    static std::vector<std::string> names;
    return names;
}

// If a is being read and b inside it names a again, the list is a, b and the second a is refused.
// Without this the two would load each other until the stack ran out.
void refuseRecursion(const std::string& prefab, const std::string& where) {
    const auto& reading = prefabsBeingRead();
    if (std::find(reading.begin(), reading.end(), prefab) != reading.end()) {
        throw SceneError(where, "the prefab '" + prefab + "' contains itself");
    }
}

// Each prefab inside another takes stack while it is read; a chain this long is a mistake.
constexpr std::size_t maxPrefabDepth = 32;

void refuseDeepNesting(const std::string& prefab, const std::string& where) {
    const auto& reading = prefabsBeingRead();
    // The new name is not on the list yet, so 32 prefabs may be open at once and the 33rd is
    // refused, with the whole chain in the message.
    if (reading.size() < maxPrefabDepth) {
        return;
    }
    std::string chain;
    for (const std::string& name : reading) {
        chain += name + " -> ";
    }
    throw SceneError(where, "prefabs nested more than " + std::to_string(maxPrefabDepth) +
                                " deep: " + chain + prefab);
}

// Holds a name on the list for the length of a scope. The destructor takes it off on an exception
// too; otherwise a prefab that failed once would be reported as containing itself on the next try.
// It removes the last name, so guards must end in reverse order, and a copy would remove one name
// too many.
class ReadingPrefab {
public:
    explicit ReadingPrefab(const std::string& name) { prefabsBeingRead().push_back(name); }
    ~ReadingPrefab() { prefabsBeingRead().pop_back(); }
    ReadingPrefab(const ReadingPrefab&) = delete;
    ReadingPrefab& operator=(const ReadingPrefab&) = delete;
};

// Puts the copy's number in place of {i} and its cell in place of {x}, {y} and {z}; other braces
// stay as written. With counts 4, 3 and 2, copy 17 of "Box{x}_{i}" is named "Box1_17".
std::string copyName(const std::string& name, const RepeatSpec& repeat, std::size_t copy) {
    std::array<std::size_t, 3> cell = repeat.cell(copy);
    std::string out;
    for (std::size_t p = 0; p < name.size();) {
        if (name[p] == '{' && p + 2 < name.size() && name[p + 2] == '}') {
            char key = name[p + 1];
            if (key == 'i' || key == 'x' || key == 'y' || key == 'z') {
                // The letters x, y and z follow one another, so key - 'x' is 0, 1 or 2, the axis
                // within the cell.
                out += std::to_string(key == 'i' ? copy : cell[key - 'x']);
                p += 3;
                continue;
            }
        }
        out += name[p++];
    }
    return out;
}

// A lookup put off until the file's objects exist. The place is kept so that a failed lookup can
// name the line that wrote the path.
struct Reference {
    std::string path;
    std::string where;
    std::function<void(GameObject*)> assign;
};

// Makes the objects of one file and keeps its references until every object exists.
class FileBuild final : public FieldContext {
public:
    FileBuild(Scene& scene, Assets& assets) : scene_(scene), assets_(assets) {}

    // Reached from a field's assign through FieldContext. Null needs no lookup and is assigned at
    // once; a path has to wait, as its target may come later in the file.
    void resolveObject(const FieldValue& path, std::function<void(GameObject*)> assign) override {
        if (path.isNull()) {
            assign(nullptr);
            return;
        }
        references_.push_back({text(path, "an object path"), path.where, std::move(assign)});
    }
    std::shared_ptr<void> asset(std::type_index kind, std::string_view name) override {
        return assets_.get(kind, name);
    }

    // Every object the entries make, the contents of their prefabs included: refused past the
    // cap before anything is built.
    std::size_t count(const std::vector<ObjectSpec>& objects) {
        // prefabOf loads a prefab that is not cached yet, so the files of the instances are read
        // during the count and a missing one is reported before this file's objects are made.
        return checkSize(objects, [this](const ObjectSpec& entry) {
            return entry.prefab.empty() ? std::size_t{1} : prefabOf(entry).objects;
        });
    }

    // Makes one copy of an entry with its whole subtree. Copies of the children are looped over
    // here, but copies of the entry itself are the caller's to run through.
    GameObject& build(const ObjectSpec& entry, std::size_t copy, GameObject* parent) {
        std::optional<std::string> name = entry.name;
        if (name && entry.repeat) {
            name = copyName(*name, *entry.repeat, copy);
        }
        GameObject& object =
            entry.prefab.empty() ? scene_.createObject(*name, parent) : instance(entry, parent);
        // An instance keeps the name that cloning gave it unless the entry wrote one.
        if (name && !entry.prefab.empty()) {
            object.setName(*name);
        }
        if (entry.tag) {
            object.setTag(*entry.tag);
        }
        if (entry.active) {
            object.setActive(*entry.active);
        }
        Transform& transform = object.transform();
        if (entry.position) {
            transform.setLocalPosition(*entry.position);
        }
        if (entry.rotation) {
            transform.setLocalEulerAngles(*entry.rotation);
        }
        if (entry.scale) {
            transform.setLocalScale(*entry.scale);
        }
        // Comes after the position is set, because the offset is added to it; an instance without
        // a written position starts from its prefab's. With a step of (2, 0, 3), cell (2, 1, 0)
        // moves the copy by (4, 0, 0) in its parent's space, whatever the copy's own rotation or
        // scale.
        if (entry.repeat) {
            std::array<std::size_t, 3> cell = entry.repeat->cell(copy);
            transform.setLocalPosition(transform.localPosition() +
                                       entry.repeat->step * Vec3(static_cast<float>(cell[0]),
                                                                 static_cast<float>(cell[1]),
                                                                 static_cast<float>(cell[2])));
        }
        for (const ComponentSpec& c : entry.components) {
            // readComponent has refused classes without create, so the function is there to be
            // called.
            apply(object.addComponent(c.type->create()), c);
        }
        // Before the extra children, so that override paths see only the prefab's own parts.
        for (const OverrideSpec& o : entry.overrides) {
            applyOverride(object, entry.prefab, o);
        }
        for (const ObjectSpec& child : entry.children) {
            for (std::size_t i = 0; i < child.copies(); ++i) {
                build(child, i, &object);
            }
        }
        return object;
    }

    // Runs the recorded lookups; `find` gives the object at a path or nullptr.
    template <class Find>
    void resolve(Find&& find) {
        // The list is taken out first, so each reference runs at most once, even if a lookup
        // throws halfway.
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
    const Prefab& prefabOf(const ObjectSpec& entry) {
        // Checked before the load, while the entry's line is at hand. parsePrefab makes the same
        // check but can name only the file, and under the prefab loader its error is logged and
        // comes back here as a missing prefab.
        refuseRecursion(entry.prefab, entry.where);
        std::shared_ptr<Prefab> prefab = assets_.get<Prefab>(entry.prefab);
        if (!prefab || !prefab->root) {
            throw SceneError(entry.where, "no prefab named '" + entry.prefab + "' could be loaded");
        }
        return *prefab; // kept alive by the asset cache
    }

    GameObject& instance(const ObjectSpec& entry, GameObject* parent) {
        // The copy goes into scene_, so names, overrides and children are applied to the clone,
        // and the shared prefab can serve the next instance.
        return Lifecycle::cloneTree(*prefabOf(entry).root, scene_, parent);
    }

    void applyOverride(GameObject& instance, const std::string& prefab, const OverrideSpec& o) {
        // Paths are relative to the instance and leave out its own name, so "Arm/Hand" means the
        // Hand under its child Arm.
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
        // Takes the first component whose class is the named one or derives from it, so of two
        // alike only the first can be overridden. Naming a base class works as well.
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

    void apply(Component& component, const ComponentSpec& entry) {
        if (entry.enabled) {
            component.setEnabled(*entry.enabled);
        }
        for (const FieldSpec& f : entry.fields) {
            // A second write would drop the element a pending reference still points into.
            if (!assigned_.emplace(&component, f.info).second) {
                throw SceneError(f.value.where,
                                 "the field '" + f.info->name + "' is already set by this file");
            }
            try {
                // A SceneError already carries its place and passes unchanged; other exceptions
                // gain the value's line and the field's name.
                f.info->assign(component, f.value, *this);
            } catch (const SceneError&) {
                throw;
            } catch (const std::exception& e) {
                throw SceneError(f.value.where, "field '" + f.info->name + "': " + e.what());
            }
        }
    }

    // Both are borrowed, so the scene and the assets must outlive this build and, for a scene, the
    // Builder holding it.
    Scene& scene_;
    Assets& assets_;
    std::vector<Reference> references_;
    // Covers one file, as each file has its own FileBuild: an override may set a field that the
    // prefab's file has set, but a second override of that field on the same component is refused.
    std::set<std::pair<const Component*, const FieldInfo*>> assigned_;
};

} // namespace

std::shared_ptr<const SceneDocument> parse(std::string_view text, const std::string& file) {
    return parseDocument(text, file, false, DiskCache());
}

std::shared_ptr<const SceneDocument> read(const std::filesystem::path& file,
                                          const DiskCache& cooked) {
    return parseDocument(yaml::readFile(file), file.string(), false, cooked);
}

// Keeps the place between calls of buildNext, along with the FileBuild, whose recorded references
// and set of assigned fields must last from the first object until finish().
struct Builder::Pending {
    Pending(Scene& scene, Assets& assets) : build(scene, assets) {}
    FileBuild build;
    std::size_t object = 0; // the top-level entry being built
    std::size_t copy = 0;   // its next copy
};

Builder::Builder(std::shared_ptr<const SceneDocument> document, Scene& scene, Assets& assets)
    : document_(std::move(document)), scene_(scene), assets_(assets),
      pending_(std::make_unique<Pending>(scene_, assets_)) {
    // Called for its check, not its result: a scene over the limit or with a prefab that cannot be
    // loaded throws here, before the scene has received an object.
    pending_->build.count(document_->objects);
}

Builder::~Builder() = default;

// Counts top-level copies without their children, the unit in which buildNext works: an entry
// repeated 4 times and a plain one give 5.
std::size_t Builder::rootCount() const {
    std::size_t total = 0;
    for (const ObjectSpec& entry : document_->objects) {
        total += entry.copies();
    }
    return total;
}

// Builds up to `count` more top-level copies, each with its subtree, and stops early at the end of
// the document. With entries of 3 and 1 copies, buildNext(2) stops at object 0, copy 2; a second
// buildNext(2) builds that copy and the other entry, ending at object 2, copy 0.
void Builder::buildNext(std::size_t count) {
    Pending& p = *pending_;
    for (; count > 0 && p.object < document_->objects.size(); --count) {
        const ObjectSpec& entry = document_->objects[p.object];
        p.build.build(entry, p.copy, nullptr);
        ++next_;
        if (++p.copy == entry.copies()) {
            ++p.object;
            p.copy = 0;
        }
    }
}

// Scene paths start at a root's name; the first root of that name is taken.
void Builder::finish() {
    // next_ counts the copies already built, so this asks for just the rest, possibly none. The
    // references must come after it, since they may point at any object of the scene.
    buildNext(rootCount() - next_);
    pending_->build.resolve([this](std::string_view path) -> GameObject* {
        // For "A/B/C" the root is sought as "A" and then asked for "B/C". Without a slash, substr
        // takes the whole path as the root's name.
        std::size_t slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        for (GameObject* root : scene_.roots()) {
            // The first living root with the name settles the search: if the rest of the path is
            // not below it, the lookup fails and a later root of the same name is not tried.
            if (root->alive() && root->name() == first) {
                return slash == std::string_view::npos ? root
                                                       : root->findPath(path.substr(slash + 1));
            }
        }
        return nullptr;
    });
}

// Prefab paths are relative to the prefab's root: "." is the root itself.
std::shared_ptr<Prefab> parsePrefab(std::string_view text, const std::string& file,
                                    const std::string& name, Assets& assets) {
    // Reached again through a field that names the prefab being read.
    refuseRecursion(name, file);
    refuseDeepNesting(name, file);
    std::shared_ptr<SceneDocument> document = parseDocument(text, file, true, assets.cache());
    // Parsing the document above loads no prefab, but counting and building from here on can, so
    // the name has to stay on the list until this function ends.
    ReadingPrefab reading(name);
    auto prefab = std::make_shared<Prefab>();
    prefab->name = name;
    // The objects live in this scene, which the Prefab owns, so `root` is valid only as long as
    // the Prefab is.
    prefab->holder = std::make_unique<Scene>(name, -1);
    FileBuild build(*prefab->holder, assets);
    // Besides enforcing the limit, the total is kept so that a file using this prefab can count
    // its contents without walking the tree.
    prefab->objects = build.count(document->objects);
    GameObject& root = build.build(document->objects.front(), 0, nullptr);
    // Done before the prefab is handed out, so clones are made from a tree whose references are
    // already set.
    build.resolve(
        [&root](std::string_view path) { return path == "." ? &root : root.findPath(path); });
    prefab->root = &root;
    return prefab;
}

// Goes around the asset cache: each call builds a new Prefab, and errors reach the caller as
// exceptions instead of being logged.
std::shared_ptr<Prefab> readPrefab(const std::filesystem::path& file, const std::string& name,
                                   Assets& assets) {
    return parsePrefab(yaml::readFile(file), file.string(), name, assets);
}

} // namespace scenefile
} // namespace engine
