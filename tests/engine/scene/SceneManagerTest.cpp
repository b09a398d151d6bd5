/*
 * Loads scenes through the engine's SceneManager, at once, at the end of a frame or spread over
 * several, and checks which scene is active and what became of the old objects. The fixture sets a
 * build list whose order gives the scene indices; tests request a load, call step to run frames,
 * and compare the events that take hands over and clears. A load that fails, whatever the cause,
 * must leave the current scene running and an error in the log. Keeper's static reference outlives
 * a single test, so the fixture resets it each time.
 */
#include "support/EngineFixture.hpp"
#include "support/TempFolder.hpp"

#include <filesystem>
#include <fstream>
#include <new>
#include <unistd.h>

using ::testing::ElementsAre;
using testsupport::EngineTest;
using testsupport::events;
using testsupport::Probe;

namespace {

// A persistent singleton: the first one keeps itself across loads, later copies destroy
// themselves while they wake.
class Keeper : public engine::Behaviour {
public:
    // Becomes empty when the object it refers to is destroyed, so a later Keeper can take over
    // then.
    static inline engine::Ref<Keeper> instance;

protected:
    void awake() override {
        if (instance) {
            // Destroys the object that this component belongs to, so the method must return
            // without touching its members again.
            engine::Engine::current().destroyImmediate(gameObject());
            return;
        }
        instance = this;
        engine::Engine::current().dontDestroyOnLoad(gameObject());
    }
};

// Requests a load from inside a frame and keeps working after the request.
class Loader : public engine::Behaviour {
public:
    std::string target;

protected:
    void update() override {
        if (!target.empty()) {
            // The load is only requested here. The setting written next proves that the frame's
            // code runs on, and clearing target keeps the next update from asking again.
            engine::Engine::current().scenes().loadScene(target);
            engine::Engine::current().settings().setString("after", "written");
            target.clear();
        }
    }
};

// Fails to be made, as running out of memory would.
class Greedy : public engine::Behaviour {
public:
    // Throws something other than a SceneError, so a loader that caught just that type would let
    // it through.
    Greedy() { throw std::bad_alloc(); }
};

} // namespace

class SceneLoading : public EngineTest {
protected:
    SceneLoading() {
        engine::registerType<Keeper, engine::Behaviour>("Keeper");
        engine::registerType<Loader, engine::Behaviour>("Loader");
        engine::registerType<Greedy, engine::Behaviour>("Greedy");
        Keeper::instance.reset();
        std::filesystem::path dir = std::filesystem::path(__FILE__).parent_path() / "manager";
        // The position is the index that tests load by: Alpha 0, Beta 1, Broken 2, Many 3.
        engine.scenes().setBuildList({{"Alpha", dir / "Alpha.yaml"},
                                      {"Beta", dir / "Beta.yaml"},
                                      {"Broken", dir / "Broken.yaml"},
                                      {"Many", dir / "Many.yaml"}});
    }
    engine::SceneManager& scenes() { return engine.scenes(); }
};

TEST_F(SceneLoading, ALoadTakesEffectAtTheEndOfTheFrameAndCodeAfterTheRequestRuns) {
    ASSERT_TRUE(scenes().loadSceneNow("Alpha"));
    engine::Ref<engine::GameObject> a(engine.find("A"));
    auto& loader = engine.createObject("loader").addComponent<Loader>();
    // Lets the first frame pass and drops its events, so that the list checked below holds one
    // ordinary frame and the switch.
    step();
    take();
    loader.target = "Beta";
    step();
    EXPECT_EQ(scenes().activeSceneName(), "Beta");
    EXPECT_EQ(engine.settings().getString("after"), "written");
    // The reference notices that its object is gone; a raw pointer here would dangle.
    EXPECT_FALSE(a);
    // The old scene's objects were disabled and destroyed; the new ones woke.
    EXPECT_THAT(take(), ElementsAre("a.fixedUpdate", "a.update", "a.lateUpdate", "a.renderFrame",
                                    "a.onDisable", "a.onDestroy", "b.awake", "b.onEnable"));
    // Waking belongs to the load, but start waits for the new scene's first frame.
    step();
    EXPECT_EQ(take().front(), "b.start");
}

TEST_F(SceneLoading, PersistentObjectsSurviveAndLaterDuplicatesDestroyThemselves) {
    ASSERT_TRUE(scenes().loadSceneNow("Alpha"));
    engine::Ref<Keeper> first = Keeper::instance;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->gameObject().scene(), &scenes().persistentScene());
    scenes().loadScene("Beta");
    step();
    // Returns to Alpha, whose file brings another Keeper that finds instance set and removes
    // itself.
    scenes().loadScene(0);
    step();
    EXPECT_EQ(Keeper::instance.get(), first.get());
    int keepers = 0;
    for (engine::Scene* s : scenes().loadedScenes()) {
        // Adds 1 for each object with a Keeper, across all loaded scenes, so a surviving duplicate
        // would show up wherever it lives.
        s->forEachObject(
            [&](engine::GameObject& o) { keepers += o.getComponent<Keeper>() != nullptr; });
    }
    EXPECT_EQ(keepers, 1);
    EXPECT_EQ(engine.findObjectOfType<Keeper>(), first.get());
}

TEST_F(SceneLoading, CallsAndRoutinesOfTheOldSceneDie) {
    ASSERT_TRUE(scenes().loadSceneNow("Alpha"));
    // A raw pointer, valid until the step that switches scenes; it isn't used after that.
    auto* a = engine.find("A")->getComponent<Probe>();
    a->invoke("Ping", 0.5f);
    scenes().loadScene("Beta");
    step();
    take();
    step(60);
    auto seen = take();
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "a.Ping"), 0);
    // The call must be gone from the queue, not just skipped when its time comes.
    EXPECT_EQ(engine.pendingCallCount(), 0u);
}

TEST_F(SceneLoading, AsynchronousLoadReportsProgressAndIsDoneOnceReplaced) {
    ASSERT_TRUE(scenes().loadSceneNow("Alpha"));
    auto op = scenes().loadSceneAsync(3);
    ASSERT_TRUE(op);
    EXPECT_FLOAT_EQ(op->progress(), 0);
    std::vector<float> seen;
    // The limit of 20 frames turns a load that never ends into a failed test instead of a hang.
    for (int f = 0; f < 20 && !op->isDone(); ++f) {
        EXPECT_EQ(scenes().activeSceneName(), "Alpha");
        step();
        seen.push_back(op->progress());
    }
    ASSERT_TRUE(op->isDone());
    EXPECT_EQ(scenes().activeSceneName(), "Many");
    EXPECT_FLOAT_EQ(op->progress(), 1);
    // Progress grows through the build and stands at 0.9 before the swap.
    ASSERT_GE(seen.size(), 4u);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GT(seen[1], 0);
    EXPECT_LT(seen[1], 0.9f);
    EXPECT_FLOAT_EQ(seen[seen.size() - 2], 0.9f);

    // Another request while one is loading is dropped with a warning.
    op = scenes().loadSceneAsync("Alpha");
    engine::LogCapture log;
    scenes().loadScene("Beta");
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1);
    while (!op->isDone()) {
        step();
    }
    EXPECT_EQ(scenes().activeSceneName(), "Alpha");
}

TEST_F(SceneLoading, UnknownOrBrokenScenesLogAnErrorAndChangeNothing) {
    ASSERT_TRUE(scenes().loadSceneNow("Alpha"));
    engine::LogCapture log;
    scenes().loadScene("NoSuchScene");
    scenes().loadScene(42);
    step();
    EXPECT_EQ(scenes().activeSceneName(), "Alpha");
    // One error for the unknown name and one for the index out of range. Counted before Broken is
    // requested, which logs more.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 2);

    scenes().loadScene("Broken");
    step();
    EXPECT_EQ(scenes().activeSceneName(), "Alpha");
    EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Error, "Broken.yaml:4"));
    EXPECT_NE(engine.find("A"), nullptr);
}

TEST_F(SceneLoading, ReloadingTheActiveSceneByNameBuildsItAfresh) {
    ASSERT_TRUE(scenes().loadSceneNow("Alpha"));
    engine::Ref<engine::GameObject> before(engine.find("A"));
    scenes().loadScene(scenes().activeSceneName());
    step();
    // The name alone doesn't short-circuit the load: the old A is destroyed and a new one is built
    // from the file.
    EXPECT_FALSE(before);
    EXPECT_NE(engine.find("A"), nullptr);
    EXPECT_EQ(scenes().activeScene().buildIndex(), 0);
}

TEST_F(SceneLoading, TheBuildListFileNamesScenesByTheirFiles) {
    ASSERT_TRUE(scenes().loadBuildList(std::filesystem::path(__FILE__).parent_path() / "manager" /
                                       "build.yaml"));
    EXPECT_EQ(scenes().indexOf("Beta"), 1);
    EXPECT_TRUE(scenes().loadSceneNow(1));
    EXPECT_EQ(scenes().activeSceneName(), "Beta");
}

// What a player starting the game with a wrong --assets folder reads: the file and why.
TEST_F(SceneLoading, AMissingOrHostileBuildListSaysWhatIsWrong) {
    testsupport::TempFolder dir("buildlist");
    // 5000 open brackets are far beyond the limit of 200, so parsing must stop with an error
    // instead of going ever deeper.
    testsupport::writeBytes(dir.path / "deep.yaml", "scenes: " + std::string(5000, '['));
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {dir.path / "missing" / "build.yaml", "build.yaml: cannot read the file (No such file"},
        {dir.path / "deep.yaml", "deep.yaml:1: values nested more than 200 levels deep"},
    };
    for (const auto& [file, message] : cases) {
        engine::LogCapture log;
        EXPECT_FALSE(scenes().loadBuildList(file));
        EXPECT_TRUE(log.containsSubstring(engine::LogLevel::Error, message)) << message;
        EXPECT_FALSE(log.containsSubstring(engine::LogLevel::Error, "bad file"));
    }
}

TEST_F(SceneLoading, AChangedSceneFileIsReadAgainOnItsNextLoad) {
    auto dir =
        std::filesystem::temp_directory_path() / ("plowday-reload-" + std::to_string(getpid()));
    // The process id in the folder's name keeps test runs at the same time apart.
    std::filesystem::create_directories(dir);
    auto file = dir / "Edited.yaml";
    // The temporary stream is closed at the end of the statement, so the text is on file before
    // the load reads it.
    std::ofstream(file) << "objects:\n  - name: Before\n";
    scenes().setBuildList({{"Edited", file}});
    ASSERT_TRUE(scenes().loadSceneNow(0));
    EXPECT_NE(engine.find("Before"), nullptr);

    std::ofstream(file) << "objects:\n  - name: After\n";
    // Both writes can fall within one tick of the file system's clock. Moving the time two seconds
    // on makes the change visible to a comparison by time.
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) +
                                               std::chrono::seconds(2));
    ASSERT_TRUE(scenes().loadSceneNow(0));
    EXPECT_EQ(engine.find("Before"), nullptr);
    EXPECT_NE(engine.find("After"), nullptr);
    std::filesystem::remove_all(dir);
}

// Roots too big to build several in one frame's time take a frame each, so the screen redraws
// in between (each root here holds twenty thousand objects).
TEST_F(SceneLoading, AsynchronousLoadOfHeavyRootsSpreadsOverFrames) {
    std::filesystem::path dir = std::filesystem::path(__FILE__).parent_path() / "manager";
    scenes().setBuildList({{"Alpha", dir / "Alpha.yaml"}, {"Heavy", dir / "Heavy.yaml"}});
    ASSERT_TRUE(scenes().loadSceneNow("Alpha"));
    auto op = scenes().loadSceneAsync("Heavy");
    std::vector<float> seen;
    while (!op->isDone() && seen.size() < 20) {
        step();
        seen.push_back(op->progress());
    }
    ASSERT_TRUE(op->isDone());
    EXPECT_EQ(scenes().activeSceneName(), "Heavy");
    // Strictly between 0 and 0.9, as 0.9 already means that everything is built and waits for the
    // swap.
    EXPECT_NE(std::find_if(seen.begin(), seen.end(), [](float p) { return p > 0 && p < 0.9f; }),
              seen.end())
        << "a frame with part of the scene built";
}

TEST_F(SceneLoading, AnyFailureWhileBuildingKeepsTheCurrentScene) {
    testsupport::TempFolder dir("greedy");
    testsupport::writeBytes(dir.path / "Greedy.yaml",
                            "objects:\n  - name: G\n    components:\n      - type: Greedy\n");
    std::filesystem::path here = std::filesystem::path(__FILE__).parent_path() / "manager";
    engine.scenes().setBuildList(
        {{"Alpha", here / "Alpha.yaml"}, {"Greedy", dir.path / "Greedy.yaml"}});
    ASSERT_TRUE(scenes().loadSceneNow("Alpha"));
    engine::LogCapture log;
    EXPECT_FALSE(scenes().loadSceneNow("Greedy"));
    auto operation = scenes().loadSceneAsync("Greedy");
    for (int i = 0; i < 5 && !operation->isDone(); ++i) {
        step();
    }
    // A failed load also counts as done, so code waiting on the operation doesn't wait forever.
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(scenes().activeSceneName(), "Alpha");
    // One error for the immediate attempt and one for the asynchronous one.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(
        log.containsSubstring(engine::LogLevel::Error, "Scene 'Greedy' couldn't be loaded"));
}
