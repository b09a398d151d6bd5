/*
 * Parses small YAML texts into trees of FieldValue and checks the position, file name and line,
 * that each node carries in `where`. The accessors in engine::yaml put that position at the front
 * of a SceneError when a node is missing or has the wrong shape, and errorOf turns the throw into
 * a string to compare. The last test sends one set of broken texts through six asset readers,
 * which must all answer with the errors of the shared parser.
 */
#include "engine/scene/YamlValues.hpp"

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/audio/AudioAssets.hpp"
#include "engine/render/RenderAssets.hpp"
#include "engine/scene/Assets.hpp"
#include "engine/scene/SceneFile.hpp"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <utility>

using engine::FieldValue;
using engine::SceneError;
using testing::StartsWith;

namespace {

// A call that returns normally gives "no error", so a missing throw shows up as a mismatch in the
// comparison. Other exception types are not caught here and fail the test.
std::string errorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const SceneError& e) {
        return e.what();
    }
    return "no error";
}

TEST(YamlValues, ValuesKeepTheirLinesAndBlockValuesTheirKeys) {
    FieldValue top = engine::yaml::parse("# a comment\n"
                                         "size: [4,\n"
                                         "       8]\n"
                                         "empty:\n"
                                         "block:\n"
                                         "  inner: 1\n",
                                         "v.yaml");
    EXPECT_EQ(top.where, "v.yaml:2");
    const FieldValue& size = engine::yaml::required(top, "size");
    EXPECT_EQ(size.where, "v.yaml:2");
    EXPECT_EQ(size.items[1].where, "v.yaml:3");
    EXPECT_EQ(top.find("empty")->where, "v.yaml:4");
    EXPECT_TRUE(top.find("empty")->isNull());
    EXPECT_EQ(top.find("block")->where, "v.yaml:5") << "at its key, not on the line after";
    EXPECT_EQ(top.find("block")->find("inner")->where, "v.yaml:6");
    // A key without a value and a key that is not there both read as an empty collection, so
    // optional parts of a file need no check beforehand.
    EXPECT_TRUE(engine::yaml::items(top.find("empty"), "a list").empty());
    EXPECT_TRUE(engine::yaml::entries(top.find("missing"), "a map").empty());

    EXPECT_EQ(errorOf([&] {
                  engine::yaml::checkMap(top, "a map", {"size", "empty"});
              }),
              "v.yaml:5: unknown key 'block'; expected one of size, empty");
    EXPECT_EQ(errorOf([&] { engine::yaml::checkMap(size, "settings", {}); }),
              "v.yaml:2: expected settings");
    // A missing key has no line of its own, so the message takes the line of the map that lacks
    // it.
    EXPECT_EQ(errorOf([&] { engine::yaml::required(top, "colour"); }),
              "v.yaml:2: missing key 'colour'");
    // Unlike the null value above, a value of the wrong kind is an error and does not count as
    // empty.
    EXPECT_EQ(errorOf([&] { engine::yaml::items(&top, "a list of keys"); }),
              "v.yaml:2: expected a list of keys");
}

// An alias is its anchor's value again: in a map at its own key's line, in a list at the anchor's.
TEST(YamlValues, AnAliasRepeatsItsAnchorsValue) {
    FieldValue top = engine::yaml::parse("base: &b\n"
                                         "  size: 2\n"
                                         "copy: *b\n"
                                         "list:\n"
                                         "  - &n 5\n"
                                         "  - *n\n",
                                         "a.yaml");
    const FieldValue& copy = engine::yaml::required(top, "copy");
    EXPECT_EQ(copy.where, "a.yaml:3");
    ASSERT_TRUE(copy.isMap());
    EXPECT_EQ(engine::yaml::required(copy, "size").scalar, "2");
    EXPECT_EQ(engine::yaml::required(copy, "size").where, "a.yaml:2");
    const FieldValue& list = engine::yaml::required(top, "list");
    ASSERT_EQ(list.items.size(), 2u);
    EXPECT_EQ(list.items[1].scalar, "5");
    EXPECT_EQ(list.items[1].where, "a.yaml:5");
    EXPECT_EQ(errorOf([] { engine::yaml::parse("a: 1\nb: &x [1]\na: *x\n", "a.yaml"); }),
              "a.yaml:3: the key 'a' appears twice");
}

// Every reader of a YAML file goes through the same parse: a stray token, a second document or
// an alias cycle is an error at its line in each of them, never a hang or a crash.
TEST(YamlValues, EveryAssetReaderSharesTheGuardsOfTheParse) {
    engine::Assets assets("no-assets");
    // Wrapping the readers in one signature lets every reader meet every text. All get the name
    // "f.yaml", so one expected message fits them all.
    const std::function<void(const std::string&)> readers[] = {
        [](const std::string& text) { engine::parseClipRecipe(text, "f.yaml"); },
        [](const std::string& text) { engine::parseTextureRecipe(text, "f.yaml"); },
        [&](const std::string& text) { engine::parseMaterial(text, "f.yaml", assets); },
        [](const std::string& text) { engine::parseClip(text, "f.yaml", "f"); },
        [&](const std::string& text) { engine::parseController(text, "f.yaml", "f", assets); },
        [&](const std::string& text) {
            engine::scenefile::parsePrefab(text, "f.yaml", "f", assets);
        },
    };
    // A text and the start of its message.
    const std::pair<const char*, const char*> faults[] = {
        {",\n", "f.yaml:1: unexpected ','"},
        {"recipe: click\n---\nrecipe: coin\n", "f.yaml:2: expected a single document"},
        {"recipe: &a [*a]\n", "f.yaml:1: values nested more than 200 levels deep"},
        {"recipe: [1\n", "f.yaml:2: "},
        {"recipe: ", "f.yaml:1: values nested more than 200 levels deep"}, // + 5,000 '['
    };
    for (std::size_t r = 0; r < std::size(readers); ++r) {
        // In the third text the list contains an alias of itself, which would expand without end;
        // the depth limit ends it.
        for (const auto& [text, message] : faults) {
            // Comparing through a string_view compares characters, where two plain literals would
            // compare addresses. Only the last text matches and gets its 5,000 brackets here.
            std::string full = text == std::string_view("recipe: ") ? text + std::string(5000, '[')
                                                                    : std::string(text);
            SCOPED_TRACE("reader " + std::to_string(r) + ": " + full.substr(0, 40));
            // Only the start is compared, so for the unclosed list just the position is held and
            // the wording after it is free.
            EXPECT_THAT(errorOf([&] { readers[r](full); }), StartsWith(message));
        }
    }
}

} // namespace
