/*
 * Fills the options from the command line, then builds the game setup from them and runs it.
 */
#include "app/CommandLine.hpp"
#include "app/GameSetup.hpp"
#include "app/Run.hpp"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    app::Options options;
    CLI::App cli{"Plowday"};
    app::addOptions(cli, options);
    CLI11_PARSE(cli, argc, argv);
    return app::run(options, app::gameSetup(options));
}
