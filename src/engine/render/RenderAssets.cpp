#include "engine/render/RenderAssets.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/TextFile.hpp"
#include "engine/render/RenderFields.hpp"
#include "engine/scene/Assets.hpp"

#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <yaml-cpp/yaml.h>

namespace engine {
namespace {

// Asset files are small; these bounds stop a damaged one (an alias loop, an alias bomb).
constexpr int maxDepth = 16;
constexpr std::size_t maxValues = 10000;

std::string whereOf(const std::string& file, const YAML::Mark& mark) {
    return file + ":" + std::to_string(std::max(mark.line, 0) + 1);
}

// YAML into FieldValues, a map entry's value placed at its key's line.
FieldValue convert(const YAML::Node& node, const std::string& file, std::string where, int depth,
                   std::size_t& count) {
    if (depth > maxDepth || ++count > maxValues) {
        throw SceneError(where, "values nested too deep or too many values");
    }
    FieldValue v;
    v.where = std::move(where);
    if (node.IsScalar()) {
        v.kind = FieldValue::Kind::Scalar;
        v.scalar = node.Scalar();
    } else if (node.IsSequence()) {
        v.kind = FieldValue::Kind::List;
        for (const auto& item : node) {
            v.items.push_back(convert(item, file, whereOf(file, item.Mark()), depth + 1, count));
        }
    } else if (node.IsMap()) {
        v.kind = FieldValue::Kind::Map;
        for (const auto& entry : node) {
            std::string keyWhere = whereOf(file, entry.first.Mark());
            if (!entry.first.IsScalar()) {
                throw SceneError(keyWhere, "expected a name as the key");
            }
            if (v.find(entry.first.Scalar())) {
                throw SceneError(keyWhere, "the key '" + entry.first.Scalar() + "' appears twice");
            }
            v.entries.emplace_back(entry.first.Scalar(),
                                   convert(entry.second, file, keyWhere, depth + 1, count));
        }
    }
    return v;
}

FieldValue parseYaml(std::string_view text, const std::string& file) {
    try {
        YAML::Node root = YAML::Load(std::string(text));
        std::size_t count = 0;
        FieldValue v = convert(root, file, file + ":1", 0, count);
        if (v.isNull()) {
            v.kind = FieldValue::Kind::Map;
        }
        if (!v.isMap()) {
            throw SceneError(file + ":1", "expected a map of settings");
        }
        return v;
    } catch (const YAML::Exception& e) {
        throw SceneError(whereOf(file, e.mark), e.msg);
    }
}

// Asset files name other assets but never scene objects.
class AssetFileContext final : public FieldContext {
public:
    explicit AssetFileContext(Assets* assets) : assets_(assets) {}
    void resolveObject(const FieldValue& v, std::function<void(GameObject*)>) override {
        throw SceneError(v.where, "expected a value, not an object path");
    }
    Assets& assets() override {
        if (!assets_) {
            throw std::logic_error("texture recipes name no other assets");
        }
        return *assets_;
    }

private:
    Assets* assets_;
};

int intInRange(const MapReader& map, std::string_view key, int fallback, int least, int most) {
    int value = fallback;
    if (map.read(key, value) && (value < least || value > most)) {
        throw SceneError(map.find(key)->where,
                         "expected " + std::string(key) + " from " + std::to_string(least) +
                             " to " + std::to_string(most) + ", not " + std::to_string(value));
    }
    return value;
}

struct Size {
    int width, height;
};

Size sizeOf(const MapReader& map) {
    auto size = map.required<std::vector<int>>("size");
    const FieldValue& v = *map.find("size");
    if (size.size() != 2) {
        throw SceneError(v.where, "expected the size as [width, height]");
    }
    for (int side : size) {
        if (side < 1 || side > Texture::maxSize) {
            throw SceneError(v.where, "expected sides from 1 to " +
                                          std::to_string(Texture::maxSize) + ", not " +
                                          std::to_string(side));
        }
    }
    return {size[0], size[1]};
}

struct TwoColors {
    Color first, second;
};

TwoColors colorsOf(const MapReader& map) {
    auto colors = map.required<std::vector<Color>>("colors");
    if (colors.size() != 2) {
        throw SceneError(map.find("colors")->where, "expected two colours, [first, second]");
    }
    return {colors[0], colors[1]};
}

struct Recipe {
    std::string_view name;
    std::vector<std::string_view> keys;
    std::function<std::shared_ptr<Texture>(const MapReader&)> make;
};

const std::vector<Recipe>& recipes() {
    static const std::vector<Recipe> list = {
        {"solid",
         {"recipe", "filter", "size", "color"},
         [](const MapReader& m) {
             Size s = sizeOf(m);
             return Texture::solid(s.width, s.height, m.required<Color>("color"));
         }},
        {"checker",
         {"recipe", "filter", "size", "colors", "cell"},
         [](const MapReader& m) {
             Size s = sizeOf(m);
             TwoColors c = colorsOf(m);
             int cell = intInRange(m, "cell", 8, 1, Texture::maxSize);
             return Texture::checker(s.width, s.height, c.first, c.second, cell);
         }},
        {"stripes",
         {"recipe", "filter", "size", "colors", "stripe", "direction"},
         [](const MapReader& m) {
             Size s = sizeOf(m);
             TwoColors c = colorsOf(m);
             int stripe = intInRange(m, "stripe", 4, 1, Texture::maxSize);
             auto direction = m.required<TextureDirection>("direction");
             return Texture::stripes(s.width, s.height, c.first, c.second, stripe, direction);
         }},
        {"noise",
         {"recipe", "filter", "size", "colors", "cell", "seed"},
         [](const MapReader& m) {
             Size s = sizeOf(m);
             TwoColors c = colorsOf(m);
             int cell = intInRange(m, "cell", 8, 1, Texture::maxSize);
             int seed = intInRange(m, "seed", 0, 0, std::numeric_limits<int>::max());
             return Texture::noise(s.width, s.height, c.first, c.second,
                                   static_cast<std::uint64_t>(seed), cell);
         }},
        {"gradient",
         {"recipe", "filter", "size", "colors", "direction"},
         [](const MapReader& m) {
             Size s = sizeOf(m);
             TwoColors c = colorsOf(m);
             auto direction = m.required<TextureDirection>("direction");
             return Texture::gradient(s.width, s.height, c.first, c.second, direction);
         }},
        {"label",
         {"recipe", "filter", "text", "colors", "scale", "padding"},
         [](const MapReader& m) {
             auto text = m.required<std::string>("text");
             TwoColors c = colorsOf(m);
             int scale = intInRange(m, "scale", 1, 1, 16);
             int padding = intInRange(m, "padding", 1, 0, 64);
             try {
                 return Texture::label(text, c.first, c.second, scale, padding);
             } catch (const std::invalid_argument& e) {
                 throw SceneError(m.find("text")->where, e.what());
             }
         }},
    };
    return list;
}

} // namespace

std::shared_ptr<Texture> parseTextureRecipe(std::string_view text, const std::string& file) {
    FieldValue top = parseYaml(text, file);
    const FieldValue* recipeName = top.find("recipe");
    if (!recipeName) {
        throw SceneError(top.where, "missing key 'recipe'");
    }
    std::string known;
    for (const Recipe& recipe : recipes()) {
        if (recipeName->isScalar() && recipeName->scalar == recipe.name) {
            AssetFileContext context(nullptr);
            MapReader map(top, recipe.keys, context);
            std::shared_ptr<Texture> texture = recipe.make(map);
            map.read("filter", texture->filter);
            return texture;
        }
        known += (known.empty() ? "" : ", ") + std::string(recipe.name);
    }
    throw SceneError(recipeName->where,
                     "unknown recipe" +
                         (recipeName->isScalar() ? " '" + recipeName->scalar + "'" : "") +
                         "; expected one of " + known);
}

std::shared_ptr<Material> parseMaterial(std::string_view text, const std::string& file,
                                        Assets& assets) {
    FieldValue top = parseYaml(text, file);
    AssetFileContext context(&assets);
    MapReader map(top, {"color", "mainTexture", "shading", "tiling", "offset"}, context);
    auto material = std::make_shared<Material>();
    map.read("color", material->color);
    map.read("mainTexture", material->mainTexture);
    map.read("shading", material->shading);
    map.read("tiling", material->tiling);
    map.read("offset", material->offset);
    return material;
}

std::shared_ptr<Mesh> primitiveMesh(std::string_view name) {
    static const std::vector<std::pair<std::string_view, std::function<std::shared_ptr<Mesh>()>>>
        primitives = {
            {"cube", [] { return Mesh::cube(); }},
            {"plane", [] { return Mesh::plane(); }},
            {"quad", [] { return Mesh::quad(); }},
            {"cylinder", [] { return Mesh::cylinder(); }},
            {"sphere", [] { return Mesh::sphere(); }},
            {"capsule", [] { return Mesh::capsule(); }},
            {"cone", [] { return Mesh::cone(); }},
        };
    for (const auto& [primitive, make] : primitives) {
        if (primitive == name) {
            return make();
        }
    }
    return nullptr;
}

namespace {

// Reads assets/<folder>/<name>.yaml; a fault is logged and gives no asset.
template <class A, class Parse>
std::shared_ptr<A> loadFile(Assets& assets, const std::string& folder, const std::string& name,
                            Parse parse) {
    std::filesystem::path path = assets.root() / folder / (name + ".yaml");
    std::optional<std::string> text = readTextFile(path);
    if (!text) {
        return nullptr;
    }
    try {
        std::shared_ptr<A> asset = parse(*text, path.string());
        asset->name = name;
        return asset;
    } catch (const SceneError& e) {
        log::error(e.what());
        return nullptr;
    }
}

} // namespace

void registerRenderAssets(Assets& assets) {
    assets.registerLoader<Mesh>(
        [](Assets&, const std::string& name) { return primitiveMesh(name); });
    assets.registerLoader<Texture>([](Assets& a, const std::string& name) {
        return loadFile<Texture>(a, "textures", name, parseTextureRecipe);
    });
    assets.registerLoader<Material>([](Assets& a, const std::string& name) {
        return loadFile<Material>(a, "materials", name,
                                  [&a](std::string_view text, const std::string& file) {
                                      return parseMaterial(text, file, a);
                                  });
    });
}

} // namespace engine
