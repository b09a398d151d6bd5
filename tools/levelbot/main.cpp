// plowday-levelbot: plays a level as a player would, in the window or headless, and saves the
// pictures of the moments its script marks. Takes the game's options; the level starts as if
// reached through the menus. In the window it draws only the frames it saves, as fast as it can;
// --watch draws every frame at real speed, for a person to follow the run.
//   plowday-levelbot [--script NAME] [--pictures DIR] [--watch] [game options]
#include "app/CommandLine.hpp"
#include "app/GameSetup.hpp"
#include "app/Run.hpp"
#include "engine/core/EngineSystem.hpp"
#include "engine/runtime/Engine.hpp"
#include "levelbot/Arrival.hpp"
#include "levelbot/Scripts.hpp"
#include "packages/platform/Platform.hpp"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {

// Runs the script at the start of every frame, and ends the run when it ends.
class BotSystem : public engine::EngineSystem {
public:
    BotSystem(const levelbot::BotScript& script, std::filesystem::path pictures)
        : script_(script.make(bot_,
                              [this](const std::string& name) {
                                  if (!pictures_.empty()) {
                                      pending_ = (pictures_ / (name + ".png")).string();
                                  }
                              })),
          pictures_(std::move(pictures)) {}

    void onInput() override {
        if (!ended_ && !script_.tick()) {
            ended_ = true;
            std::printf("%s\n", script_.passed() ? "bot: level played through"
                                                 : ("bot failed: " + script_.failure()).c_str());
            packages::platform::requestQuit();
        }
    }

    std::optional<std::string> takePicture() { return std::exchange(pending_, std::nullopt); }
    bool passed() const { return script_.passed(); }

private:
    levelbot::DrivingBot bot_;
    levelbot::Script script_;
    std::filesystem::path pictures_;
    std::optional<std::string> pending_;
    bool ended_ = false;
};

} // namespace

int main(int argc, char** argv) {
    app::Options options;
    std::string pictures;
    std::string scriptName = "level2";
    CLI::App cli{"Plowday level bot"};
    app::addOptions(cli, options);
    cli.add_option("--pictures", pictures,
                   "folder for the pictures of the marked moments (made if missing)");
    bool watch = false;
    cli.add_flag("--watch", watch, "draw every frame at real speed, to follow the run")
        ->excludes("--headless");
    std::vector<std::string> names;
    for (const levelbot::BotScript& s : levelbot::botScripts()) {
        names.push_back(s.name);
    }
    cli.add_option("--script", scriptName, "the session to play")
        ->check(CLI::IsMember(names))
        ->capture_default_str();
    CLI11_PARSE(cli, argc, argv);
    if (!pictures.empty()) {
        std::error_code error;
        std::filesystem::create_directories(pictures, error);
        if (error) {
            std::fprintf(stderr, "plowday-levelbot: cannot make the pictures folder %s: %s\n",
                         pictures.c_str(), error.message().c_str());
            return 1;
        }
    }
    const levelbot::BotScript& script = *levelbot::findBotScript(scriptName);
    if (cli.count("--scene") == 0) {
        options.scene = script.scene;
    }
    // Fixed frames, so a run repeats exactly.
    options.frameTime = options.frameTime.value_or(1.0f / 60.0f);
    // The bot ends the run itself; headless, the script's minutes of game time bound it.
    options.frames = options.frames.value_or(options.headless ? script.minutes * 60 * 60 : -1);
    options.drawOnlyPictures = !watch;
    options.realSpeed = watch;

    std::unique_ptr<BotSystem> bot;
    app::EngineSetup game = app::gameSetup(options);
    int code = app::run(
        options,
        [&](engine::Engine& engine) {
            game(engine);
            if (!script.throughMenus) {
                levelbot::arriveFromMenus(engine, script.currentLevel);
            }
            bot = std::make_unique<BotSystem>(script, pictures);
            engine.addSystem(*bot);
        },
        [&]() { return bot ? bot->takePicture() : std::nullopt; });
    return code == 0 && bot && bot->passed() ? 0 : 1;
}
