#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/util/Log.h"

namespace Doll {

std::optional<int> ParseCommandLine(int argc, const char* const* argv, CommandLine& out) {
    CLI::App app{"Doll Run: race the crowd down the course while the doll watches."};
    app.add_flag("--headless", out.headless, "No window, no GL, no audio; a fixed 1/60 s frame as fast as possible");
    auto* offscreen = app.add_flag("--offscreen", out.offscreen, "Render without a display (EGL, no X server)");
    offscreen->excludes(app.get_option("--headless"));
    app.add_option("--frames", out.frames, "Quit cleanly after this many frames")->check(CLI::PositiveNumber);
    app.add_option("--data-dir", out.dataDir, "Folder for saved progress, analytics and the log");
    app.add_option("--seed", out.seed, "Seed of the random source");
    app.add_option("--remote-config", out.remoteConfig, "Remote configuration values (JSON) to start with")
        ->check(CLI::ExistingFile);
    app.add_option("--log-level", out.logLevel, "Lowest level logged, for the whole run: info, warning or error")
        ->check(CLI::IsMember({"info", "warning", "error"}));
    app.add_flag("--demo", out.demo, "Show the presentation demo scene (course, doll, crowd, a panel)");
    auto* shot = app.add_option("--screenshot", out.screenshot, "Save a PNG of one frame to FILE, then quit");
    shot->excludes(app.get_option("--headless"));
    app.add_option("--at-frame", out.atFrame,
                   "The frame --screenshot saves (default 3); with --screen, counted from when that screen is up")
        ->check(CLI::PositiveNumber)
        ->needs(shot);
    app.add_flag("--autoplay", out.autoplay, "A bot plays: it starts runs and steers down the course");
    app.add_option("--levels", out.levels, "With --autoplay: play this many runs, print one JSON line each, then quit")
        ->check(CLI::PositiveNumber)
        ->needs(app.get_option("--autoplay"));
    app.add_option("--screen", out.screen,
                   "Open the game at one screen with a run staged for it: rename, home, ingame, win, lose or cookie")
        ->check(CLI::IsMember({"rename", "home", "ingame", "win", "lose", "cookie"}))
        ->excludes(app.get_option("--demo"))
        ->excludes(app.get_option("--autoplay"));
    app.add_flag("--stats", out.stats,
                 "Per-phase frame timing: drawn over the game, and with --headless or --offscreen printed at quit");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "dollrun: " << e.what() << "\nRun 'dollrun --help' for the options.\n";
        return 2;
    }
    if (out.dataDir && out.dataDir->empty()) {
        std::cerr << "dollrun: --data-dir needs a folder name\n";
        return 2;
    }
    if (out.screenshot && out.screenshot->empty()) {
        std::cerr << "dollrun: --screenshot needs a file name\n";
        return 2;
    }
    return std::nullopt;
}

}  // namespace Doll
