/*
 * Checks that looking up an engine system by type, base types included, follows the systems added
 * and removed.
 */
#include "support/EngineFixture.hpp"

using testsupport::EngineTest;

namespace {

class Sound : public engine::EngineSystem {};
class Music : public Sound {};
class Weather : public engine::EngineSystem {};

} // namespace

using WorldSystems = EngineTest;

// Looked-up systems are kept, so each lookup must follow the systems that came and went since.
TEST_F(WorldSystems, ALookupFollowsSystemsAddedAndRemoved) {
    // Looked up before any is added, so that a kept empty answer would show up in the next lookup.
    EXPECT_EQ(engine.system<Sound>(), nullptr);
    Music music;
    engine.addSystem(music);
    EXPECT_EQ(engine.system<Sound>(), &music);
    EXPECT_EQ(engine.system<Music>(), &music);
    EXPECT_EQ(engine.system<Weather>(), nullptr);

    Sound sound;
    engine.addSystem(sound);
    EXPECT_EQ(engine.system<Sound>(), &music) << "the first one added wins";
    engine.removeSystem(music);
    // The lookup falls back to the remaining match once the earlier one is gone.
    EXPECT_EQ(engine.system<Sound>(), &sound);
    EXPECT_EQ(engine.system<Music>(), nullptr);

    Weather weather;
    engine.addSystem(weather);
    EXPECT_EQ(engine.system<Weather>(), &weather);
    // The systems are locals that end before the fixture's engine, so they are taken out first.
    engine.removeSystem(weather);
    engine.removeSystem(sound);
    EXPECT_EQ(engine.system<Weather>(), nullptr);
    EXPECT_EQ(engine.system<Sound>(), nullptr);
}
