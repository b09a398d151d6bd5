/*
 * Checks that scene YAML turned into cooked bytes and back gives the same values as parsing,
 * places included. Some tests call encode and decode directly; the CookedParse fixture goes
 * through engine::cooked::parse with a disk cache in a temporary folder, and inspects or tampers
 * with the cache's entry between reads. Entries are found by a hash of the text, so cookedFile
 * computes the path that parse writes to. expectSame is the comparison shared by the round trips
 * and the cached reads.
 */
#include "engine/scene/CookedValues.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/TextFile.hpp"
#include "engine/scene/YamlValues.hpp"
#include "engine/storage/DiskCache.hpp"
#include "support/TempFolder.hpp"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using engine::FieldValue;

namespace {

// Kinds, texts, places and order, all the way down.
void expectSame(const FieldValue& a, const FieldValue& b, const std::string& at = "top") {
    // The ASSERT lines return from this call alone: a differing kind or size ends the comparison
    // of that branch, while the callers go on with its siblings. Equal sizes must be established
    // before each loop, which indexes b by a's length.
    ASSERT_EQ(a.kind, b.kind) << at;
    EXPECT_EQ(a.where, b.where) << at;
    EXPECT_EQ(a.scalar, b.scalar) << at;
    ASSERT_EQ(a.items.size(), b.items.size()) << at;
    for (std::size_t i = 0; i < a.items.size(); ++i) {
        expectSame(a.items[i], b.items[i], at + "[" + std::to_string(i) + "]");
    }
    ASSERT_EQ(a.entries.size(), b.entries.size()) << at;
    for (std::size_t i = 0; i < a.entries.size(); ++i) {
        EXPECT_EQ(a.entries[i].first, b.entries[i].first) << at;
        expectSame(a.entries[i].second, b.entries[i].second, at + "." + a.entries[i].first);
    }
}

std::string textOf(const fs::path& file) {
    return engine::readTextFile(file).value();
}

// What the scene builder reads from a level's files is the same cooked as parsed: every scene
// of the build list and every prefab they may use.
TEST(CookedValues, EveryGameSceneAndPrefabCooksToTheSameValues) {
    const fs::path assets = PLOWDAY_ASSET_DIR;
    std::vector<fs::path> files;
    FieldValue build = engine::yaml::parse(textOf(assets / "scenes" / "build.yaml"), "build.yaml");
    for (const FieldValue& scene : build.find("scenes")->items) {
        files.push_back(assets / "scenes" / scene.scalar);
    }
    for (const auto& entry : fs::directory_iterator(assets / "prefabs")) {
        files.push_back(entry.path());
    }
    // Guards against passing on an empty or wrongly read asset folder, where the loop below would
    // check little or nothing.
    ASSERT_GT(files.size(), 20u);
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        FieldValue parsed = engine::yaml::parse(textOf(file), file.string());
        // The same name goes into encode and decode, because the places compared by expectSame
        // contain it.
        std::optional<std::string> cooked = engine::cooked::encode(parsed, file.string());
        ASSERT_TRUE(cooked);
        expectSame(engine::cooked::decode(*cooked, file.string()), parsed);
    }
}

class CookedParse : public testing::Test {
protected:
    testsupport::TempFolder folder{"cooked"};
    // Declared after folder because members are initialised in order and this one takes
    // folder.path.
    engine::DiskCache cache{folder.path};
    const std::string text = "objects:\n  - name: Barn\n    position: [1, 2, 3]\n";

    fs::path cookedFile(const std::string& of) const {
        // The source's name is not part of the key, so equal texts under different names share one
        // entry.
        return cache.fileOf("yaml", engine::contentHash(of));
    }
};

TEST_F(CookedParse, ASecondReadComesFromTheCookedFormInItsFile) {
    FieldValue first = engine::cooked::parse(text, "a.yaml", cache);
    ASSERT_TRUE(fs::exists(cookedFile(text)));
    // The cooked form is what is read now: planted values show through.
    FieldValue planted = engine::yaml::parse("planted: true\n", "a.yaml");
    // Overwrites the entry under the hash of text with values that text doesn't contain; had parse
    // gone back to the YAML, Barn would show up instead.
    cache.write("yaml", engine::cooked::formatVersion, engine::contentHash(text),
                *engine::cooked::encode(planted, "a.yaml"));
    // Read as b.yaml although cooked as a.yaml: the places must carry the name given to this call,
    // not the one used when cooking.
    expectSame(engine::cooked::parse(text, "b.yaml", cache),
               engine::yaml::parse("planted: true\n", "b.yaml"));
    expectSame(first, engine::yaml::parse(text, "a.yaml"));
}

TEST_F(CookedParse, AChangedTextHasAnEntryOfItsOwn) {
    engine::cooked::parse(text, "a.yaml", cache);
    std::string changed = text + "  - name: Shed\n";
    expectSame(engine::cooked::parse(changed, "a.yaml", cache),
               engine::yaml::parse(changed, "a.yaml"));
    // The earlier entry stays beside the new one, since each text hashes to its own file.
    EXPECT_TRUE(fs::exists(cookedFile(text)));
    EXPECT_TRUE(fs::exists(cookedFile(changed)));
}

// Whatever is wrong with the cooked form, the YAML is read and cooked again.
TEST_F(CookedParse, DamagedCutShortOrOlderCookedFormsFallBackToTheYamlAndAreWrittenAgain) {
    engine::cooked::parse(text, "a.yaml", cache);
    const std::string whole = testsupport::readBytes(cookedFile(text));
    const std::uint64_t key = engine::contentHash(text);
    struct Case {
        const char* what;
        std::function<void()> spoil;
    };
    for (const Case& c : {
             Case{"a flipped byte",
                  [&] {
                      std::string bytes = whole;
                      // Flips a single bit, so the length stays right and just the content is off.
                      bytes[bytes.size() / 2] ^= 0x40;
                      testsupport::writeBytes(cookedFile(text), bytes);
                  }},
             Case{"cut short",
                  [&] { testsupport::writeBytes(cookedFile(text), whole.substr(0, 40)); }},
             Case{"an older version",
                  [&] {
                      cache.write("yaml", engine::cooked::formatVersion - 1, key, whole.substr(36));
                  }},
             Case{"a sound checksum over values that make no sense",
                  [&] { cache.write("yaml", engine::cooked::formatVersion, key, "\x07junk"); }},
         }) {
        SCOPED_TRACE(c.what);
        c.spoil();
        // A capture per case starts the counts at zero: one spoilt entry costs exactly one warning
        // and no error.
        engine::LogCapture log;
        expectSame(engine::cooked::parse(text, "a.yaml", cache),
                   engine::yaml::parse(text, "a.yaml"));
        EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
        EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
        // Cooking the same text again must give the same bytes, not merely an entry that decodes.
        EXPECT_EQ(testsupport::readBytes(cookedFile(text)), whole) << "written again";
    }
}

// The YAML stays the checker: a faulty text says what it always said, and nothing is cooked.
TEST_F(CookedParse, AFaultInTheYamlIsReportedAsWithoutTheCache) {
    const std::string bad = "objects: [\n";
    std::string direct;
    try {
        engine::yaml::parse(bad, "bad.yaml");
    } catch (const engine::SceneError& e) {
        direct = e.what();
    }
    ASSERT_FALSE(direct.empty());
    // The second round shows that the first failure left nothing behind that would change the
    // outcome.
    for (int time = 0; time < 2; ++time) {
        try {
            engine::cooked::parse(bad, "bad.yaml", cache);
            ADD_FAILURE() << "no error";
        } catch (const engine::SceneError& e) {
            EXPECT_EQ(e.what(), direct);
        }
    }
    EXPECT_FALSE(fs::exists(cookedFile(bad)));
}

TEST(CookedValues, ValuesPlacedOutsideTheirFileAreNotCooked) {
    FieldValue v = FieldValue::ofScalar("x", "other.yaml:3");
    EXPECT_FALSE(engine::cooked::encode(v, "a.yaml"));
    // A place is accepted as the file name, a colon and a plain line number. A 03 kept as a number
    // would come back as 3, so encode gives no result rather than a changed place.
    EXPECT_FALSE(engine::cooked::encode(FieldValue::ofScalar("x", "a.yaml:03"), "a.yaml"));
    EXPECT_FALSE(engine::cooked::encode(FieldValue::ofScalar("x", "a.yaml:"), "a.yaml"));
    EXPECT_TRUE(engine::cooked::encode(FieldValue::ofScalar("x", "a.yaml:3"), "a.yaml"));
}

// Bytes that are no whole cooked form stop with one kind of error, whatever they claim.
TEST(CookedValues, BytesThatAreNoCookedFormAreRefused) {
    std::string good =
        *engine::cooked::encode(engine::yaml::parse("a: [1, {b: c}]\nd: e\n", "a.yaml"), "a.yaml");
    std::string deep;
    // Runs maxDepth + 2 times, which puts the nesting past the limit the YAML parser keeps.
    for (int i = 0; i <= engine::yaml::maxDepth + 1; ++i) {
        deep += std::string("\x02\x01\0\0\0\x01\0\0\0", 9); // a list of one, again and again
    }
    // Lengths are passed explicitly because the literals contain zero bytes, at which a plain C
    // string would end. The literal before abc is split because a, b and c are hex digits and
    // would otherwise be read as part of the \x7f escape. Cutting one byte off and adding one show
    // that the input must be used up exactly.
    for (const std::string& bytes : {
             std::string(),
             good.substr(0, good.size() - 1),
             good + "x",
             std::string("\x09\x01\0\0\0", 5),                 // no such kind
             std::string("\x02\x01\0\0\0\xff\xff\xff\xff", 9), // four billion items
             std::string("\x01\x01\0\0\0\xff\xff\xff\x7f"
                         "abc",
                         12), // a text past the end
             deep,
         }) {
        EXPECT_THROW(engine::cooked::decode(bytes, "a.yaml"), std::runtime_error);
    }
    // The untouched form decodes, so the cut and lengthened copies above are refused for that one
    // byte.
    EXPECT_NO_THROW(engine::cooked::decode(good, "a.yaml"));
}

} // namespace
