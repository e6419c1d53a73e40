/*
 * Starts the real game as a child process on damaged input files and judges it from outside, by
 * its exit code, its output and its log. Each case works in temporary directories of its own,
 * places the fault before the start and reads the results once the process has finished. Faults
 * inside a remote configuration must leave the game playing to a normal end, while a bad option or
 * faulty assets must stop it with one line on the error stream. The case tables pair a function
 * that makes the fault with the texts the game must then print.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/util/Paths.h"
#include "tests/reliability/ReliabilitySupport.h"
#include "tests/support/ProcessRunner.h"

using namespace DollTest;

namespace {

// Binary mode keeps the bytes exactly as given, and truncation drops whatever the file held
// before. The stream is a temporary, so it is flushed and closed by the end of the statement,
// before any game is started on the file.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// The lines of `text` that hold every one of `parts`.
std::vector<std::string> LinesWith(const std::string& text, const std::vector<std::string>& parts) {
    std::vector<std::string> found;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        bool all = true;
        // Each part is looked for on its own, so their order in the line does not matter. With no
        // parts, every line matches.
        for (const std::string& part : parts) all = all && line.find(part) != std::string::npos;
        if (all) found.push_back(line);
    }
    return found;
}

// --- Remote configuration: whatever the file holds, the game plays on with the defaults it cannot replace.

// Plays one run with `setUp` having placed the remote configuration; the run must end normally.
struct RemoteCase {
    // Shown by the trace when a check fails, to tell which row of the table it was.
    const char* what;
    std::function<std::vector<std::string>(const std::filesystem::path& dataDir)> setUp;  // extra arguments
    const char* logged;               // a line of the log says this
    const char* notLogged = nullptr;  // and none says this
};

// The text is captured by value because the returned function runs long after this call has ended.
// It adds no arguments: the game looks for remote_config.json in its data directory by itself.
std::function<std::vector<std::string>(const std::filesystem::path&)> InDataDir(std::string text) {
    return [text](const std::filesystem::path& dataDir) {
        Write(dataDir / "remote_config.json", text);
        return std::vector<std::string>{};
    };
}

TEST(BadRemoteConfig, TheGamePlaysOnWithTheDefaultsAndSaysWhy) {
    // Rows that leave out the last member get a null notLogged and skip that check. The oversized
    // file holds 3 << 20 = 3145728 filler characters, well past the 1 MB limit, and is otherwise
    // sound JSON, so only its size can be the reason for refusing it. Its sound value of 7 comes
    // before the filler, and notLogged proves that it was not taken from the part within the
    // limit.
    const RemoteCase cases[] = {
        // Shows the file is read at all: a sound value is taken and logged.
        {"a sound value", InDataDir(R"({"dailyRwdLevelShow": 7})"), "dailyRwdLevelShow = 7"},
        {"not JSON", InDataDir("{\"level\": 1,"), "is not a JSON object of parameters"},
        {"an empty file", InDataDir(""), "is not a JSON object of parameters"},
        {"a list instead of an object", InDataDir("[1, 2, 3]"), "is not a JSON object of parameters"},
        {"a number too big for any type", InDataDir(R"({"level": 1e400})"), "is not a JSON object of parameters"},
        {"text for a number", InDataDir(R"({"level": "three"})"), "remote value of level is not a 32-bit integer"},
        {"a number for a flag", InDataDir(R"({"isRename": 5})"), "remote value of isRename is not a bool"},
        {"a list for a value", InDataDir(R"({"camera": [1]})"), "\"camera\""},
        {"beyond 32 bits", InDataDir(R"({"luckyRollLevelShow": 99999999999})"),
         "remote value of luckyRollLevelShow is not a 32-bit integer"},
        // In range, so taken: the database indices wrap round their lists.
        {"extreme indices", InDataDir(R"({"level": 2147483647, "color": -2147483648, "camera": -1})"),
         "color = -2147483648"},
        {"a file far too big", InDataDir(R"({"dailyRwdLevelShow": 7, "pad": ")" + std::string(3 << 20, 'x') + "\"}"),
         "is larger than 1 MB; every parameter keeps its default", "dailyRwdLevelShow = 7"},
        {"a device that never ends",
         [](const std::filesystem::path&) {
             // This device yields zeros without end, so the game has to stop by the amount it has
             // read; waiting for the end of the file would run into the time limit.
             return std::vector<std::string>{"--remote-config", "/dev/zero"};
         },
         "/dev/zero is larger than 1 MB"},
        {"a directory in the file's place",
         [](const std::filesystem::path& dataDir) {
             // Found in the default place, a directory only costs the remote values. The same
             // thing named by --remote-config is refused, as the next test checks.
             std::filesystem::create_directories(dataDir / "remote_config.json");
             return std::vector<std::string>{};
         },
         "every parameter keeps its default"},
    };
    for (const RemoteCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir data;
        // One level makes the bot's game end by itself, and the fixed seed gives each case the
        // same run.
        std::vector<std::string> args{"--headless", "--autoplay", "--levels", "1", "--seed", "5",
                                      "--data-dir", data.path().string(), "--log-level", "info"};
        // Must come before the start, since this call is also what puts the file in place.
        for (std::string& extra : c.setUp(data.path())) args.push_back(std::move(extra));
        ProcessRunner game;
        game.Start(args);
        const ProcessResult r = game.FinishWithin(kGameTimeLimit);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        // A fresh data directory holds no saved progress, so the run is reported at level 0. The
        // count must be exactly one: none means that nothing was played, two that the game went on
        // past --levels 1.
        EXPECT_EQ(LinesWith(r.out, {"\"level\":0"}).size(), 1u) << "one run played: " << r.out;
        const std::string log = ReadFile(data.path() / "dollrun.log");
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        if (c.notLogged) {
            EXPECT_EQ(log.find(c.notLogged), std::string::npos) << log;
        }
    }
}

// A --remote-config naming no readable file is a mistake on the command line, refused before anything starts.
TEST(BadRemoteConfig, ARemoteConfigOptionNamingNoFileIsRefusedInOneLine) {
    TempDir data;
    // A path with nothing there, and one that exists but is a directory.
    for (const std::filesystem::path& file : {data.path() / "absent.json", data.path()}) {
        SCOPED_TRACE(file.string());
        ProcessRunner game;
        game.Start(
            {"--headless", "--frames", "5", "--data-dir", data.path().string(), "--remote-config", file.string()});
        const ProcessResult r = game.FinishWithin(kGameTimeLimit);
        // The exact code matters here, whereas the asset tests below accept any code above 0.
        EXPECT_EQ(r.exitCode, 2) << r.err;
        EXPECT_EQ(LinesWith(r.err, {"dollrun: --remote-config", file.string()}).size(), 1u) << r.err;
        EXPECT_FALSE(std::filesystem::exists(data.path() / "dollrun.log")) << "nothing started";
    }
}

// --- Data assets: a fault is a build fault; start-up stops with one line naming the file (and field).

nlohmann::json ReadJson(const std::filesystem::path& file) {
    // The null argument is the unused parser callback. Comments are accepted because the assets
    // may hold them; anything else malformed throws, so a broken original fails the test instead
    // of passing for the intended fault.
    return nlohmann::json::parse(ReadFile(file), nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

// Rewrites one asset (its comments are lost, which the loader does not mind) after `edit` has changed it.
std::function<void(const std::filesystem::path&)> Edit(std::string file, std::function<void(nlohmann::json&)> edit) {
    // The edits use the non-const operator[], which adds a missing key and fills an array with
    // nulls up to an index past its end. The fields and indices they name must therefore exist in
    // the assets, or the case tests something other than its name says.
    return [file, edit](const std::filesystem::path& assets) {
        nlohmann::json json = ReadJson(assets / file);
        edit(json);
        Write(assets / file, json.dump(2));
    };
}

// For faults that Edit cannot make: it writes out a parsed value, so its result is always
// well-formed JSON.
std::function<void(const std::filesystem::path&)> Replace(std::string file, std::string text) {
    return [file, text](const std::filesystem::path& assets) { Write(assets / file, text); };
}

std::function<void(const std::filesystem::path&)> Remove(std::string file) {
    return [file](const std::filesystem::path& assets) { std::filesystem::remove(assets / file); };
}

// The damage is given the root of a copy of the assets, so file names in the table are relative to
// that root.
struct AssetCase {
    const char* what;
    std::function<void(const std::filesystem::path& assets)> damage;
    std::vector<std::string> named;  // the message holds each of these
};

TEST(BadDataAssets, StartUpStopsWithOneLineNamingTheFileAndField) {
    using nlohmann::json;
    // Several numbers are chosen so that cutting them to 32 bits would give a harmless-looking
    // value: 4294967296 would become 0, 4294967306 would become 10 and 18446744073709551615 would
    // become -1. Only a range check made before narrowing catches them. Indices in the expected
    // field names count from 0: in the targets 1, 6, 3 the 6 is the one above 5, so the message
    // has to name targets[1].
    const AssetCase cases[] = {
        {"a missing data file", Remove("data/names.json"), {"names.json", "cannot open"}},
        {"a data file that is not JSON", Replace("data/config.json", "{\"cameraType\": 0,"), {"config.json"}},
        {"a number beyond a double",
         Replace("data/booster_data.json", R"({"basePushRange": 1e400})"),
         {"booster_data.json"}},
        {"a list where an object belongs", Replace("data/names.json", "[\"Ana\"]"), {"names.json"}},
        {"a directory in a file's place",
         [](const std::filesystem::path& assets) {
             // The file has to go first, as a directory cannot be created under a name that a
             // regular file holds.
             std::filesystem::remove(assets / "data/sprites.json");
             std::filesystem::create_directories(assets / "data/sprites.json");
         },
         {"sprites.json"}},
        {"text for a number",
         Edit("data/runner_tuning.json", [](json& j) { j["body"]["mass"] = "heavy"; }),
         {"runner_tuning.json", "body.mass"}},
        {"a colour that is no colour",
         Edit("data/theme_night.json", [](json& j) { j["fogColor"] = "blue"; }),
         {"theme_night.json", "fogColor"}},
        {"an empty list of themes",
         Edit("data/data_collection.json", [](json& j) { j["colorDatabases"] = json::array(); }),
         {"data_collection.json", "colorDatabases", "must not be empty"}},
        {"an empty list of names",
         Edit("data/names.json", [](json& j) { j["names"] = json::array(); }),
         {"names.json", "names", "must not be empty"}},
        {"an empty list of rewards",
         Edit("data/gold_reward.json", [](json& j) { j["gold"] = json::array(); }),
         {"gold_reward.json", "gold"}},
        {"a whole number beyond 32 bits",
         Edit("data/config.json", [](json& j) { j["cameraType"] = 4294967296LL; }),
         {"config.json", "cameraType", "out of range"}},
        {"a whole number beyond 64 signed bits",
         Edit("data/config.json", [](json& j) { j["cameraType"] = 18446744073709551615ULL; }),
         {"config.json", "cameraType", "out of range"}},
        // A tug bar that could stop between its end points and its results, or never drain, would never end.
        {"a tug bar that cannot be lost",
         Edit("data/config.json", [](json& j) { j["pointMin"] = 0.2; }),
         {"config.json", "pointMin", "0.1"}},
        {"a tug bar that cannot be won",
         Edit("data/config.json", [](json& j) { j["pointMax"] = 0.85; }),
         {"config.json", "pointMax", "0.9"}},
        {"a tug bar that never drains",
         Edit("data/config.json", [](json& j) { j["detadistanceAuto"] = 0.0; }),
         {"config.json", "detadistanceAuto"}},
        {"a list entry beyond 32 bits",
         Edit("data/gold_reward.json", [](json& j) { j["gold"][2] = -4294967296LL; }),
         {"gold_reward.json", "gold[2]", "out of range"}},
        {"a piece parameter beyond 32 bits",
         Edit("levels/Level_04.json", [](json& j) { j["pieces"][12]["params"]["meshResolution"] = 4294967306LL; }),
         {"Level_04.json", "pieces[12].params.meshResolution", "out of range"}},
        {"a marbles gate that asks for more marbles than the game has",
         Edit("levels/Easy_12.json", [](json& j) { j["pieces"][1]["params"]["targets"] = json::array({1, 6, 3}); }),
         {"Easy_12.json", "pieces[1].params.targets[1]", "from 1 to 5"}},
        {"an unknown piece kind", Edit("levels/Level_03.json", [](json& j) { j["pieces"][1]["kind"] = "Teleporter"; }),
         {"Level_03.json", "pieces[1].kind", "Teleporter"}},
        {"a piece without a kind",
         Edit("levels/Easy_04.json", [](json& j) { j["pieces"][0].erase("kind"); }),
         {"Easy_04.json", "pieces[0].kind"}},
        {"a course without pieces",
         Edit("levels/Hard_02.json", [](json& j) { j["pieces"] = json::array(); }),
         {"Hard_02.json", "pieces"}},
        {"a module index of text",
         Edit("levels/Easy_02.json", [](json& j) { j["index"] = "two"; }),
         {"Easy_02.json", "index"}},
        {"a missing course file", Remove("levels/Hard_04.json"), {"Hard_04.json"}},
        {"remote parameters that are not JSON",
         Replace("data/RemoteConfigData.json", "{ nope"),
         {"RemoteConfigData.json"}},
        {"a remote parameter of an unknown type",
         Edit("data/RemoteConfigData.json", [](json& j) { j["RemoteConfigList"][0]["type"] = "FLOAT"; }),
         {"RemoteConfigData.json", "RemoteConfigList[0].type"}},
    };
    for (const AssetCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir data;
        TempDir assets;
        // A fresh copy for each case keeps the faults from adding up and leaves the real assets
        // untouched.
        std::filesystem::copy(Platform::Paths::AssetsDir(), assets.path(), std::filesystem::copy_options::recursive);
        c.damage(assets.path());
        ProcessRunner game;
        game.Env("DOLLRUN_ASSETS", assets.path().string());
        game.Start({"--headless", "--frames", "5", "--data-dir", data.path().string()});
        const ProcessResult r = game.FinishWithin(kGameTimeLimit);
        // Checked apart from the exit code, so that dying by a signal is not mistaken for an
        // orderly refusal.
        EXPECT_EQ(r.signal, 0) << "the game crashed:\n" << r.err;
        EXPECT_GT(r.exitCode, 0) << r.err;
        std::vector<std::string> named = c.named;
        // The prefix joins the case's own parts, so a single line must hold all of them: for the
        // missing names file, the prefix, "names.json" and "cannot open". The same words spread
        // over two lines would not count.
        named.insert(named.begin(), "dollrun: faulty game content:");
        EXPECT_EQ(LinesWith(r.err, named).size(), 1u) << r.err;
    }
}

// Without its assets at all the game cannot start either, and says where it looked.
TEST(BadDataAssets, AMissingAssetsFolderStopsStartUpNamingWhereItLooked) {
    TempDir data;
    // Lies inside the new, empty data directory, so it surely does not exist.
    const std::filesystem::path absent = data.path() / "no-assets";
    ProcessRunner game;
    game.Env("DOLLRUN_ASSETS", absent.string());
    game.Start({"--headless", "--frames", "5", "--data-dir", data.path().string()});
    const ProcessResult r = game.FinishWithin(kGameTimeLimit);
    EXPECT_EQ(r.signal, 0) << r.err;
    EXPECT_GT(r.exitCode, 0);
    EXPECT_EQ(LinesWith(r.err, {"dollrun: faulty game content:", absent.string()}).size(), 1u) << r.err;
}

}  // namespace
