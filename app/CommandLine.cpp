/*
 * Turns argv into a CommandLine with CLI11, refusing bad values and bad pairings before the game
 * starts. Options are bound straight to the struct's fields, so one that is not given leaves its
 * default. An option must be added before another names it through get_option, which throws for an
 * unknown name. The loop after the last option puts NotAnOption on those that take a value; an
 * option added below it would go without.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>
#include <limits>
#include <string>

#include "platform/util/Log.h"

namespace Doll {
namespace {

// The whole text must read as a double: "-5" and "-0.5" pass, while "-5x" stops at the x and
// fails.
bool LooksLikeANumber(const std::string& text) {
    double ignored = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ignored);
    return ec == std::errc() && end == text.data() + text.size();
}

// Without this, an option written without its value takes the next option as its value: "--data-dir
// --headless" would save progress in a folder named "--headless".
CLI::Validator NotAnOption() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            // An empty answer accepts the value. Negative numbers pass, leaving their range to the
            // option's own check: "--level -1" is then refused as below 0. A folder called "-old"
            // counts as an option, but "./-old" does not.
            if (value.size() < 2 || value[0] != '-' || LooksLikeANumber(value)) return {};
            return "needs a value, but the next word is the option " + value;
        },
        "", "NotAnOption");
}

// A whole number from `least` to the largest T. CLI11's own numeric checks let a number beyond T's range
// through as T's largest (so "--frames 1e30" ran for ever) and print their bounds as doubles in full.
template <class T>
CLI::Validator WholeNumberFrom(T least) {
    const std::string range =
        "a whole number from " + std::to_string(least) + " to " + std::to_string(std::numeric_limits<T>::max());
    return CLI::Validator(
        [least, range](std::string& text) -> std::string {
            T value{};
            // from_chars stops at the first character it cannot use: for "1e30" it reads 1 and
            // leaves end at the e, so the text is refused below. So is a leading plus, and a minus
            // for the unsigned types.
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            // Overflow leaves value at 0, so it is told apart by the error code first: 3000000000
            // for an int gets this message.
            if (ec == std::errc::result_out_of_range) return text + " is out of range: give " + range;
            if (ec != std::errc() || end != text.data() + text.size() || value < least)
                return text + " is not " + range;
            return {};
        },
        range, "WholeNumberFrom");
}

}  // namespace

std::optional<int> ParseCommandLine(int argc, const char* const* argv, CommandLine& out) {
    CLI::App app{"Doll Run: race the crowd down the course while the doll watches."};
    app.add_flag("--headless", out.headless, "No window, no GL, no audio; a fixed 1/60 s frame as fast as possible");
    auto* offscreen = app.add_flag("--offscreen", out.offscreen, "Render without a display (EGL, no X server)");
    // CLI11 applies an exclusion both ways, so the pair is refused in either order.
    offscreen->excludes(app.get_option("--headless"));
    app.add_option("--frames", out.frames, "Quit cleanly after this many frames")
        ->check(WholeNumberFrom<std::uint64_t>(1));
    app.add_option("--data-dir", out.dataDir, "Folder for saved progress, analytics and the log");
    app.add_option("--seed", out.seed, "Seed of the random source")->check(WholeNumberFrom<std::uint32_t>(0));
    app.add_option("--remote-config", out.remoteConfig, "Remote configuration values (JSON) to start with")
        ->check(CLI::ExistingFile);
    app.add_option("--log-level", out.logLevel, "Lowest level logged, for the whole run: info, warning or error")
        ->check(CLI::IsMember({"info", "warning", "error"}));
    app.add_flag("--demo", out.demo, "Show the presentation demo scene (course, doll, crowd, a panel)");
    auto* shot = app.add_option("--screenshot", out.screenshot, "Save a PNG of one frame to FILE, then quit");
    shot->excludes(app.get_option("--headless"));
    app.add_option("--at-frame", out.atFrame,
                   "The frame --screenshot saves (default 3); with --screen, counted from when that screen is up")
        ->check(WholeNumberFrom<std::uint64_t>(1))
        ->needs(shot);
    app.add_flag("--autoplay", out.autoplay, "A bot plays: it starts runs and steers down the course");
    app.add_option("--levels", out.levels, "With --autoplay: play this many runs, print one JSON line each, then quit")
        ->check(WholeNumberFrom<int>(1))
        ->needs(app.get_option("--autoplay"));
    // A name accepted here must also be known to BotSkill::Named, as SetupFor plays expert for one
    // that is not.
    app.add_option("--skill", out.skill, "With --autoplay: how well the bot plays, expert (the default) or novice")
        ->check(CLI::IsMember({"expert", "novice"}))
        ->needs(app.get_option("--autoplay"));
    app.add_option("--level", out.level, "Start at this level (0 is the first); the saved level is not changed")
        ->check(WholeNumberFrom<int>(0));
    app.add_option("--preview", out.preview,
                   "Show designed level N from above with every piece of it; with --screenshot, save that picture")
        ->check(WholeNumberFrom<int>(0))
        ->excludes(app.get_option("--headless"))
        ->excludes(app.get_option("--demo"))
        ->excludes(app.get_option("--autoplay"))
        ->excludes(app.get_option("--level"));
    // Keep these names in step with ScreenStage::Parse: one it does not know would add no stage,
    // and a --screenshot waiting for that screen would never fall due.
    app.add_option("--screen", out.screen,
                   "Open the game at one screen with a run staged for it: rename, home, ingame, win, lose, cookie, "
                   "tug, marbles, settings, roll, skins, spin, hammer, daily, challenge or leaderboard")
        ->check(CLI::IsMember({"rename", "home", "ingame", "win", "lose", "cookie", "tug", "marbles", "settings", "roll",
                               "skins", "spin", "hammer", "daily", "challenge", "leaderboard"}))
        ->excludes(app.get_option("--demo"))
        ->excludes(app.get_option("--autoplay"))
        ->excludes(app.get_option("--preview"));
    app.add_flag("--stats", out.stats,
                 "Per-phase frame timing: drawn over the game, and with --headless or --offscreen printed at quit");
    // Every option that takes a value, whoever added it; the check runs before the option's own.
    for (CLI::Option* option : app.get_options())
        if (option->get_type_size() != 0 && option->get_name() != "--help") option->check(NotAnOption());
    try {
        // CallForHelp derives from ParseError, so its handler must stay first, or --help would end
        // as bad input with code 2.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "dollrun: " << e.what() << "\nRun 'dollrun --help' for the options.\n";
        return 2;
    }
    // NotAnOption lets an empty text through, so it is caught here, before RunGame sets the data
    // folder.
    if (out.dataDir && out.dataDir->empty()) {
        std::cerr << "dollrun: --data-dir needs a folder name\n";
        return 2;
    }
    if (out.screenshot && out.screenshot->empty()) {
        std::cerr << "dollrun: --screenshot needs a file name\n";
        return 2;
    }
    // The preview's picture is drawn without a display.
    if (out.preview && out.screenshot) out.offscreen = true;
    return std::nullopt;
}

}  // namespace Doll
