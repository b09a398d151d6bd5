#include "app/CommandLine.hpp"
#include "app/Run.hpp"
#include "engine/Modules.hpp"
#include "engine/core/Engine.hpp"
#include "engine/scene/Assets.hpp"
#include "game/GameTypes.hpp"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    app::Options options;
    CLI::App cli{"Plowday"};
    app::addOptions(cli, options);
    CLI11_PARSE(cli, argc, argv);

    return app::run(options, [](engine::Engine& engine) {
        engine::registerEngineModules(engine.assets());
        game::registerGameTypes(); // the game's classes and its tags
    });
}
