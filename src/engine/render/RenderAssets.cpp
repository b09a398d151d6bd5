/*
 * Turns asset names and YAML text into meshes, textures and materials, through the loaders that
 * registerRenderAssets hands to Assets. A mesh name picks a builder from a table. A texture file
 * is looked up in the disk cache by the hash of its text and painted from its recipe only when no
 * usable copy is found there. A material file is read field by field over a default Material.
 * Values of the wrong shape or range raise a SceneError that carries the place in the file.
 */
#include "engine/render/RenderAssets.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/RenderFields.hpp"
#include "engine/scene/Assets.hpp"
#include "engine/scene/CookedValues.hpp"
#include "engine/scene/YamlValues.hpp"
#include "engine/storage/DiskCache.hpp"

#include <cstring>
#include <fmt/format.h>
#include <functional>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

using yaml::MapReader;

// An empty file reads as a map without entries (a material of all defaults).
FieldValue settingsOf(std::string_view text, const std::string& file,
                      const DiskCache& cooked = {}) {
    FieldValue top = cooked::parse(text, file, cooked);
    if (top.isNull()) {
        top.kind = FieldValue::Kind::Map;
    }
    if (!top.isMap()) {
        fielddetail::fail(top, "a map of settings");
    }
    return top;
}

// The fallback is returned as given when the key is absent; only a value read from the file is
// tested against the limits, both of which are allowed. So `cell: 0` with limits starting at 1
// throws, while a missing cell gives 8. The lookup inside the throw relies on read having found
// the key.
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

// Requiring the key comes first, because the lookup on the next line is dereferenced without a
// test. Both sides are bounded here, before a recipe allocates any pixels.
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

// The order in the file is kept: the first colour reaches the Texture function as its first colour
// argument, so swapping the two in a file swaps their roles in the picture.
TwoColors colorsOf(const MapReader& map) {
    auto colors = map.required<std::vector<Color>>("colors");
    if (colors.size() != 2) {
        throw SceneError(map.find("colors")->where, "expected two colours, [first, second]");
    }
    return {colors[0], colors[1]};
}

// Each item of a list of number lists has exactly `count` numbers.
std::vector<std::vector<float>> numberLists(const MapReader& map, std::string_view key,
                                            std::size_t count, std::string_view shape) {
    std::vector<std::vector<float>> lists;
    map.read(key, lists);
    // A missing key leaves the list empty and the loop does nothing. Item i of the numbers comes
    // from item i of the field, so the error points at the faulty item and not at the whole list.
    for (std::size_t i = 0; i < lists.size(); ++i) {
        if (lists[i].size() != count) {
            throw SceneError(map.find(key)->items[i].where, "expected " + std::string(shape));
        }
    }
    return lists;
}

IconShapes iconShapesOf(const MapReader& map) {
    IconShapes shapes;
    map.read("polygons", shapes.polygons);
    map.read("discs", shapes.discs);
    // numberLists has already checked the count of each item, so these fixed indices stay in
    // range; a change to the count must be matched in the indices.
    for (const auto& r : numberLists(map, "rings", 4, "a ring as [x, y, radius, width]")) {
        shapes.rings.emplace_back(r[0], r[1], r[2], r[3]);
    }
    for (const auto& l : numberLists(map, "lines", 5, "a line as [x0, y0, x1, y1, width]")) {
        // [0, 0, 10, 5, 2] becomes a line from (0, 0) to (10, 5) with width 2.
        shapes.lines.push_back({{l[0], l[1]}, {l[2], l[3]}, l[4]});
    }
    return shapes;
}

// One kind of texture: the name matched against the file's `recipe`, the keys its MapReader is
// built with, and the function that paints it. A setting that make reads belongs in keys too.
// "recipe" and "filter" stand in each list although no make function reads them, since
// parseTextureRecipe handles both.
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
             // A seed below zero is refused, so the cast to an unsigned 64-bit number further down
             // keeps its value instead of wrapping to a huge one.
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
        {"icon",
         {"recipe", "filter", "size", "color", "polygons", "discs", "rings", "lines"},
         [](const MapReader& m) {
             Size s = sizeOf(m);
             return Texture::icon(s.width, s.height, m.required<Color>("color"), iconShapesOf(m));
         }},
        {"label",
         {"recipe", "filter", "text", "colors", "scale", "padding"},
         [](const MapReader& m) {
             auto text = m.required<std::string>("text");
             TwoColors c = colorsOf(m);
             int scale = intInRange(m, "scale", 1, 1, 16);
             int padding = intInRange(m, "padding", 1, 0, 64);
             // Texture::label reports a bad argument without knowing about files, so its message
             // is thrown again as a SceneError at the place of `text`.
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

// Walks the recipe table until a name matches, paints, then sets the filter on the finished
// texture. The filter has to come last because the texture exists only once make has returned;
// without the key, the texture keeps the filter it was made with.
std::shared_ptr<Texture> parseTextureRecipe(std::string_view text, const std::string& file) {
    FieldValue top = settingsOf(text, file);
    const FieldValue& recipeName = yaml::required(top, "recipe");
    // Names passed over so far; when the loop ends without a match it holds the whole table, for
    // the error message.
    std::vector<std::string_view> known;
    for (const Recipe& recipe : recipes()) {
        if (recipeName.isScalar() && recipeName.scalar == recipe.name) {
            yaml::PlainValues context;
            MapReader map(top, recipe.keys, context);
            std::shared_ptr<Texture> texture = recipe.make(map);
            map.read("filter", texture->filter);
            return texture;
        }
        known.push_back(recipe.name);
    }
    // `recipe: dots` gives "unknown recipe 'dots'; expected one of solid, checker, ..."; a list or
    // map in its place is reported without a name.
    throw SceneError(recipeName.where,
                     fmt::format("unknown recipe{}; expected one of {}",
                                 recipeName.isScalar() ? " '" + recipeName.scalar + "'" : "",
                                 fmt::join(known, ", ")));
}

std::shared_ptr<Material> parseMaterial(std::string_view text, const std::string& file,
                                        Assets& assets) {
    FieldValue top = settingsOf(text, file, assets.cache());
    // The context carries the assets so that `mainTexture`, written as a name, can be turned into
    // a texture while it is read.
    yaml::PlainValues context(&assets);
    MapReader map(top, {"color", "mainTexture", "shading", "tiling", "offset"}, context);
    auto material = std::make_shared<Material>();
    map.read("color", material->color);
    map.read("mainTexture", material->mainTexture);
    map.read("shading", material->shading);
    map.read("tiling", material->tiling);
    map.read("offset", material->offset);
    return material;
}

// Names are compared exactly, so "Cube" finds nothing. The table is built once, but the builder
// runs on each successful call, and no mesh is kept here.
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
            {"tyre", [] { return Mesh::tyre(); }},
            {"tube", [] { return Mesh::tube(); }},
        };
    for (const auto& [primitive, make] : primitives) {
        if (primitive == name) {
            return make();
        }
    }
    return nullptr;
}

namespace {

// A texture as kept on disk: its width, height and filter (4 bytes each), then its pixels.
struct KeptTexture {
    // Written and read back as raw memory, 12 bytes in the machine's own byte order. A change to
    // these fields needs a new Texture::recipeVersion, so that entries in the old layout are not
    // read as the new one.
    std::uint32_t width, height, filter;
};

// A null result means "paint it": either nothing is kept under this key, or what is kept is too
// short or contradicts its own header. The last case also logs a warning.
std::shared_ptr<Texture> keptTexture(const DiskCache& kept, std::uint64_t key) {
    std::optional<std::string> bytes = kept.read("texture", Texture::recipeVersion, key);
    KeptTexture head{};
    if (!bytes || bytes->size() < sizeof head) {
        return nullptr;
    }
    // Copied out rather than cast in place, as the string's bytes need not be aligned for the
    // struct.
    std::memcpy(&head, bytes->data(), sizeof head);
    // The header is checked before its numbers are used. A 16 by 8 texture must be followed by
    // exactly 16 * 8 * 4 = 512 bytes, 524 in all. The subtraction cannot wrap, since shorter data
    // has already returned, and the product is taken in size_t.
    if (head.width < 1 || head.height < 1 || head.width > Texture::maxSize ||
        head.height > Texture::maxSize || head.filter > 1 ||
        bytes->size() - sizeof head != std::size_t{head.width} * head.height * 4) {
        log::warning(
            fmt::format("A texture kept in '{}' does not fit its own size; it is painted again.",
                        kept.folder().string()));
        return nullptr;
    }
    auto texture = std::make_shared<Texture>();
    texture->width = static_cast<int>(head.width);
    texture->height = static_cast<int>(head.height);
    texture->filter = static_cast<TextureFilter>(head.filter);
    texture->pixels.assign(bytes->begin() + sizeof head, bytes->end());
    return texture;
}

// A recipe is painted once and kept under its text's hash for the runs after.
std::shared_ptr<Texture> paintedOnce(std::string_view text, const std::string& file,
                                     const DiskCache& kept) {
    // Only the text is hashed, not the file name, so two files with equal text share one entry and
    // an edited recipe gets a new one. If a painter's output changes while the text does not,
    // Texture::recipeVersion must change as well, or the old picture is still found.
    std::uint64_t key = contentHash(text);
    if (std::shared_ptr<Texture> texture = keptTexture(kept, key)) {
        return texture;
    }
    // A faulty recipe throws here, before anything is written, so no entry is left behind for it.
    std::shared_ptr<Texture> texture = parseTextureRecipe(text, file);
    if (kept.keeps()) {
        KeptTexture head{static_cast<std::uint32_t>(texture->width),
                         static_cast<std::uint32_t>(texture->height),
                         static_cast<std::uint32_t>(texture->filter)};
        // Header first, then the pixels with nothing between: the layout that keptTexture expects.
        std::string bytes(reinterpret_cast<const char*>(&head), sizeof head);
        bytes.append(texture->pixels.begin(), texture->pixels.end());
        kept.write("texture", Texture::recipeVersion, key, bytes);
    }
    return texture;
}

// The asset named as its file.
template <class A>
std::shared_ptr<A> named(std::shared_ptr<A> asset, const std::string& name) {
    // Set after loading because the name is in neither the recipe nor the kept bytes; textures
    // from a shared cache entry still get their own names.
    asset->name = name;
    return asset;
}

} // namespace

// The loaders capture nothing and work with the Assets passed to them at load time. An unknown
// mesh name comes back as nullptr, whereas a faulty texture or material file throws out of its
// loader.
void registerRenderAssets(Assets& assets) {
    assets.registerLoader<Mesh>(
        [](Assets&, const std::string& name) { return primitiveMesh(name); });
    assets.registerFileLoader<Texture>(
        "textures",
        [](std::string_view text, const std::string& file, const std::string& name,
           Assets& assets) { return named(paintedOnce(text, file, assets.cache()), name); });
    assets.registerFileLoader<Material>(
        "materials", [](std::string_view text, const std::string& file, const std::string& name,
                        Assets& assets) { return named(parseMaterial(text, file, assets), name); });
}

} // namespace engine
