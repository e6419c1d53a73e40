// The golden test of every string Doll Run keeps on the player's device or sends away: saved-preference keys,
// the level-file keys the course reader accepts, analytics event, parameter and value names, remote-config keys,
// the data-asset field names, and the bot's output line. The expected text is tests/model/stored-strings.golden.
//
// Identifiers may be renamed (this file's too); the strings may not, because installed games, shipped content and
// dashboards hold them. So every line is made here by the real constants and functions, and compared with the
// golden file, whose lines name no identifier (its comments may, and are free to change). Each list below is in the
// order of the lines of its golden section.
//
// A failure shows the section as the code makes it now. If a string really must change, that is a data migration
// (old saves, old dashboards), not a rename: change the golden file by hand and its fingerprint below with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/Autoplay.h"
#include "core/utils/TimeUtils.h"
#include "game/course/CourseFile.h"
#include "game/course/PieceKit.h"
#include "game/flow/DataCollection.h"
#include "game/hazards/Door.h"
#include "game/hazards/Goal.h"
#include "game/runners/AIState.h"
#include "game/runners/NPC.h"
#include "game/runners/NPCAIBehaviour.h"
#include "game/runners/Player.h"
#include "meta/boosters/BoosterReward.h"
#include "model/data/BoosterData.h"
#include "model/data/BoosterType.h"
#include "model/data/CauseOfDead.h"
#include "model/data/Config.h"
#include "model/data/ContentReader.h"
#include "model/data/CourseKinds.h"
#include "model/data/PreferenceKeys.h"
#include "model/data/SceneConstants.h"
#include "model/profile/DayClock.h"
#include "model/profile/PlayerProfile.h"
#include "model/profile/PrefsListExtension.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/util/Clock.h"
#include "platform/util/Json.h"
#include "platform/util/Paths.h"
#include "platform/util/Random.h"
#include "services/remoteconfig/RemoteConfigData.h"
#include "services/remoteconfig/RemoteConfigManager.h"
#include "services/remoteconfig/RemoteConfigParameters.h"
#include "services/tracking/GameAnalyticTracker.h"
#include "services/tracking/ITracker.h"
#include "services/tracking/TrackingConstants.h"
#include "services/tracking/TrackingManager.h"
#include "tests/game/flow/GameFlowFixture.h"
#include "tests/game/hazards/HazardFixture.h"
#include "tests/platform/sdk/SdkTestSupport.h"
#include "tests/services/ServicesFixture.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/SqliteQuery.h"

namespace {

using Doll::PreferenceKeys;
using Tamsort::RemoteConfig::RemoteConfigParameters;
using Tamsort::Tracking::ITracker;
using Tamsort::Tracking::TrackerNames;
using Tamsort::Tracking::TrackingEvent;
using Tamsort::Tracking::TrackingManager;
using Tamsort::Tracking::TrackingParameter;
using Lines = std::vector<std::string>;

// ---- The golden file ----------------------------------------------------------------------------------------

const std::filesystem::path& GoldenFile() {
    static const std::filesystem::path file =
        std::filesystem::path(DOLLRUN_SOURCE_DIR) / "tests" / "model" / "stored-strings.golden";
    return file;
}

// FNV-1a (64 bits) of the golden file's sections (headers and lines; comments are free). A tool that rewrites words
// across the tree would rewrite the golden file together with the code and keep the other tests green; this number
// keeps this one red.
constexpr std::uint64_t kGoldenFingerprint = 0x0fefef0c2e4e5896ULL;

// Every section the tests below check, in file order; the file must hold exactly these.
const Lines kSections = {
    "prefs.keys", "prefs.file", "prefs.list-text",
    "course.level-text", "course.module-text", "course.kinds", "course.asset-keys", "course.asset-params",
    "data.collection-text", "data.asset-keys",
    "analytics.events", "analytics.parameters", "analytics.backend-names", "analytics.cause-of-dead",
    "analytics.booster-names", "analytics.sent-in-play", "analytics.sent-by-the-game", "analytics.backends",
    "remote.keys", "remote.asset", "remote.read",
    "bot.lines", "files",
};

struct Golden {
    std::string content;  // every header and line of a section, one per line, without comments
    Lines order;
    std::map<std::string, Lines> sections;
};

// A header is a whole line "[name]" of lower-case letters, dots and dashes; "#" starts a comment line; blank lines
// are skipped. Everything else is a line of the section above it, compared byte for byte.
Golden ReadGolden() {
    Golden g;
    std::ifstream in(GoldenFile(), std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    std::string text;
    for (char c : all.str())
        if (c != '\r') text += c;
    std::istringstream lines(text);
    Lines* current = nullptr;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') continue;
        g.content += line + "\n";
        const bool header = line.size() > 2 && line.front() == '[' && line.back() == ']' &&
                            std::all_of(line.begin() + 1, line.end() - 1,
                                        [](char c) { return (c >= 'a' && c <= 'z') || c == '.' || c == '-'; });
        if (header) {
            const std::string name = line.substr(1, line.size() - 2);
            g.order.push_back(name);
            current = &g.sections[name];
            continue;
        }
        if (!current) {  // fails the check of the sections
            g.order.push_back("(lines before the first section)");
            current = &g.sections[g.order.back()];
        }
        current->push_back(line);
    }
    return g;
}

const Golden& TheGolden() {
    static const Golden golden = ReadGolden();
    return golden;
}

const Lines& Section(const std::string& name) {
    static const Lines none;
    const auto& sections = TheGolden().sections;
    auto it = sections.find(name);
    return it == sections.end() ? none : it->second;
}

std::string Joined(const Lines& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

// Compares what the code makes now with the golden section, naming each line that differs.
void ExpectSection(const std::string& name, const Lines& actual) {
    SCOPED_TRACE("golden section [" + name + "]");
    const auto& sections = TheGolden().sections;
    if (!sections.contains(name)) {
        ADD_FAILURE() << "the golden file " << GoldenFile() << " has no section [" << name << "]; the code makes:\n["
                      << name << "]\n" << Joined(actual);
        return;
    }
    const Lines& expected = sections.at(name);
    if (expected == actual) return;
    std::ostringstream diff;
    const std::multiset<std::string> golden(expected.begin(), expected.end()), code(actual.begin(), actual.end());
    for (const std::string& e : expected)
        if (!code.contains(e)) diff << "  only in the golden file: " << e << "\n";
    for (const std::string& a : actual)
        if (!golden.contains(a)) diff << "  only in the code:        " << a << "\n";
    if (golden == code) {
        diff << "  the same lines in another order:\n";
        for (std::size_t i = 0; i < expected.size(); ++i)
            if (expected[i] != actual[i])
                diff << "    line " << i + 1 << ": golden " << expected[i] << ", code " << actual[i] << "\n";
    }
    ADD_FAILURE() << "stored or sent strings differ from the golden file:\n"
                  << diff.str() << "the code makes now:\n[" << name << "]\n" << Joined(actual);
}

// A string as a golden line shows it: as it is when it is plain, else JSON-quoted (so that an empty string, a
// space or a quote stays visible, and no line reads as a section header).
std::string Q(std::string_view s) {
    const bool plain = !s.empty() && s.front() != '[' && std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               std::string_view("_.,:/%+-[]").find(c) != std::string_view::npos;
    });
    return plain ? std::string(s) : Platform::Json(std::string(s)).dump();
}

// The reverse of Q.
std::string Unquote(const std::string& s) {
    return !s.empty() && s.front() == '"' ? Platform::Json::parse(s).get<std::string>() : s;
}

Lines Split(const std::string& line) {
    Lines out;
    std::istringstream in(line);
    for (std::string word; in >> word;) out.push_back(word);
    return out;
}

template <class List>
Lines Strings(const List& list) {
    Lines out;
    for (const auto& s : list) out.push_back(Q(s));
    return out;
}

// ---- What analytics hears, with the kind of each value ---------------------------------------------------------

// Every call of the facade as one line: "name param:string=value param:int=value".
class TypedLog : public ITracker {
public:
    explicit TypedLog(Lines* out) : lines_(out) {}
    void Init() override {}
    void TrackScreen(std::string_view s) override { Add("screen " + Q(s)); }
    void TrackEvent(std::string_view e) override { Add(Q(e)); }
    void TrackEvent(std::string_view e, std::string_view p, std::string_view v) override { Add(Q(e) + T(p, v)); }
    void TrackEvent(std::string_view e, std::string_view p, int v) override { Add(Q(e) + T(p, v)); }
    void TrackEvent(std::string_view e, std::string_view p1, std::string_view v1, std::string_view p2,
                    std::string_view v2) override {
        Add(Q(e) + T(p1, v1) + T(p2, v2));
    }
    void TrackEvent(std::string_view e, std::string_view p1, std::string_view v1, std::string_view p2,
                    int v2) override {
        Add(Q(e) + T(p1, v1) + T(p2, v2));
    }
    void TrackEvent(std::string_view e, std::string_view p1, int v1, std::string_view p2, int v2) override {
        Add(Q(e) + T(p1, v1) + T(p2, v2));
    }
    void TrackEvent(std::string_view e, std::string_view p1, std::string_view v1, std::string_view p2,
                    std::string_view v2, std::string_view p3, std::string_view v3) override {
        Add(Q(e) + T(p1, v1) + T(p2, v2) + T(p3, v3));
    }
    void TrackEvent(std::string_view e, std::string_view p1, std::string_view v1, std::string_view p2,
                    std::string_view v2, std::string_view p3, int v3) override {
        Add(Q(e) + T(p1, v1) + T(p2, v2) + T(p3, v3));
    }
    void TrackUserProperty(std::string_view n, std::string_view v) override {
        Add("user_property " + Q(n) + "=" + Q(v));
    }
    void SetCollectDataEnabled(bool) override {}
    void TrackLevelStart(int l) override { Add("level_start " + std::to_string(l)); }
    void TrackLevelCompleted(int l, int t) override { Add("level_completed " + N(l) + " " + N(t)); }
    void TrackLevelFail(int l, int t) override { Add("level_fail " + N(l) + " " + N(t)); }

private:
    static std::string T(std::string_view p, std::string_view v) { return " " + Q(p) + ":string=" + Q(v); }
    static std::string T(std::string_view p, int v) { return " " + Q(p) + ":int=" + N(v); }
    static std::string N(int v) { return std::to_string(v); }
    void Add(std::string line) { lines_->push_back(std::move(line)); }
    Lines* lines_;
};

// What the analytics sink stored, a row a line: "service name field=value ... param:kind=value ...", the rows of
// `service` only when it is given.
Lines StoredRows(const std::filesystem::path& sink, std::string_view service = {}) {
    Lines rows;
    for (const DollTest::AnalyticsRow& row : DollTest::ReadAnalyticsRows(sink)) {
        if (!service.empty() && row.service != service) continue;
        std::string line = Q(row.service) + " " + Q(row.name);
        for (const auto& [key, value] : row.params.items()) {
            if (key == "params") continue;
            line += " " + Q(key) + "=" + (value.is_string() ? Q(value.get<std::string>()) : value.dump());
        }
        for (const auto& p : row.params.value("params", Platform::Json::array())) {
            const auto& value = p.at("value");
            line += " " + Q(p.at("name").get<std::string>()) + ":" + p.at("type").get<std::string>() + "=" +
                    (value.is_string() ? Q(value.get<std::string>()) : value.dump());
        }
        rows.push_back(line);
    }
    return rows;
}

// ---- The golden file itself --------------------------------------------------------------------------------

std::uint64_t Fingerprint(std::string_view text) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001b3ULL;
    }
    return h;
}

TEST(StoredStrings, TheGoldenFileHoldsEverySectionOnceAndIsTheReviewedOne) {
    ASSERT_TRUE(std::filesystem::exists(GoldenFile())) << GoldenFile();
    EXPECT_EQ(TheGolden().order, kSections) << "the sections of " << GoldenFile() << " and of this test differ";
    std::ostringstream hex;
    hex << std::hex << Fingerprint(TheGolden().content);
    EXPECT_EQ(Fingerprint(TheGolden().content), kGoldenFingerprint)
        << "the golden file changed (its fingerprint is now 0x" << hex.str()
        << "). Stored and sent strings never change with a rename of identifiers. If you changed the file on "
           "purpose (a new key or field, or a migration of saved data, content or dashboards), put the new "
           "fingerprint in kGoldenFingerprint.";
}

// ---- Constants and the functions that name enumerators --------------------------------------------------------

TEST(StoredStrings, ConstantsAndEnumeratorNamesAreTheStoredAndSentOnes) {
    using K = PreferenceKeys;
    ExpectSection("prefs.keys",
                  Strings(std::vector<std::string_view>{
                      K::Level, K::gold, K::is_set_new_name, K::player_flag, K::player_name, K::hat, K::body, K::pet,
                      K::player_type, K::pet_type, K::hat_video, K::body_video, K::pet_video, K::LAST_TIME_ONLINE,
                      K::Tutor_Move, K::Tutor_Doll_In, K::Tutor_Doll_Out, K::Tutor_Glass, K::Tutor_Bake_In,
                      K::Tutor_Bake_Play, K::Tutor_Gate_In, K::Tutor_Push, K::tutorial_bt_skin, K::tutorial_bt_booster,
                      K::Door, K::level_random, K::module_random, K::module_index, K::DAILY_REWARD_CLAIM_DAY,
                      K::DAILY_REWARD_DAY_CLAIMED, K::DAILY_REWARD_SHOW_FIRST, K::DAILY_REWARD_SHOW_FIRST_SESSION,
                      K::DAILY_NEXT, K::Lst_Claimed_Num, K::Lst_Claimed_Type, K::Lst_Challenge_Target,
                      K::Lst_Challenge_Type, K::Lst_Challenge_Collect, K::Lst_Challenge_Claimed, K::Lb_Star, K::Lb_Rank,
                      K::Lb_Rank_Target, K::IS_FIRST_SPIN2, K::IS_COMPLETE_SPIN_TUT2, K::SPIN_COUNT2,
                      K::NEXT_FREE_SPIN_COUNT_DOWN2, K::SPIN_STATE2, K::SPIN_COUNT_IN_DAY2, K::TOTAL_SPIN_COUNT2,
                      K::CLAIM_SPIN_COUNT_LIST_INT2, K::CLAIM_SPIN_COUNT_LIST2, K::SPIN_REPLACE_LIST_INT2,
                      K::SPIN_REPLACE_LIST2, K::LUCKY_SPIN_OPEN_FIRST2, K::LAST_TIME_SPIN2, K::SPIN_PRIZE_GOLD2,
                      K::NEXT_FREE_ROLL_COUNT_DOWN, K::ROLL_STATE, K::CUR_ID_ROLL, K::typeItem1, K::idItem1,
                      K::numCollectItem1, K::typeItem2, K::idItem2, K::numCollectItem2, K::numDice, K::dice1, K::dice2,
                      K::dice3, K::Sound_On, K::Music_On, K::Vibration_On}));

    // A list of numbers as the preferences keep it (PrefsListExtension), and the empty list.
    ExpectSection("prefs.list-text", {Q(Doll::PrefsListExtension::ToText({3, 0, 12, -1})),
                                      Q(Doll::PrefsListExtension::ToText({}))});

    using E = TrackingEvent;
    ExpectSection("analytics.events",
                  Strings(std::vector<std::string_view>{
                      E::play_level, E::finish_level, E::interstitial_watched, E::reward_watched,
                      E::interstitial_complete, E::reward_complete, E::skin_show, E::skin_use, E::revive, E::push_npc,
                      E::kill_npc, E::die, E::open_dailychallenge, E::booster_use, E::LUCKY_SPIN_CLICK,
                      E::REWARD_LUCKY_SPIN, E::LUCKY_SPIN_HOME_CLICK}));
    using P = TrackingParameter;
    ExpectSection("analytics.parameters",
                  Strings(std::vector<std::string_view>{P::level, P::ad_place, P::body, P::hat, P::skin_shop,
                                                        P::skin_win, P::end_x3, P::end_x2Star, P::booster, P::revive,
                                                        P::rank, P::die_type, P::SPIN_TYPE, P::VIDEO, P::FREE,
                                                        P::Result, P::Type, P::Free_Spin, P::Video_Spin}));
    ExpectSection("analytics.backend-names",
                  Strings(std::vector<std::string_view>{TrackerNames::fail_level, TrackerNames::play_time,
                                                        TrackerNames::screenview}));

    // Enumerators sent by name, each with its stored number: the revive cause (also the bot's "cause") and the
    // booster (the value of "use_booster").
    Lines causes;
    for (int v : {0, 1, 2, 3, 4, 5, 6, 99})
        causes.push_back(std::to_string(v) + " " + Q(Doll::ToString(static_cast<Doll::CauseOfDead>(v))));
    ExpectSection("analytics.cause-of-dead", causes);
    Lines boosters;
    for (int v : {0, 1, 2, 3, 4, 5, 99})
        boosters.push_back(std::to_string(v) + " " + Q(Doll::BoosterName(static_cast<Doll::BoosterType>(v))));
    ExpectSection("analytics.booster-names", boosters);

    using R = RemoteConfigParameters;
    ExpectSection("remote.keys",
                  Strings(std::vector<std::string_view>{
                      R::LEVEL_DATA, R::COLOR_DATA, R::CAMERA, R::CAMERA_TEST, R::DAILYRWD_LEVEL_SHOW, R::DAILYRWD_VIEW,
                      R::DAILY_CHALLENGE_VIEW, R::LEADER_BOARD_VIEW, R::LUCKY_SPIN_VIEW, R::SMASHING_HAMMER_VIEW,
                      R::COLOR_CHANGE_BY_LEVEL_TEST, R::SHOW_INTER_CLOSE_POPUP, R::BOOSTER, R::RENAME,
                      R::LUCKYROLL_LEVEL_SHOW, R::LUCKYROLL_VIEW}));

    // The bot's line: a win, then a loss by each cause.
    Lines bot;
    Doll::RunReport win;
    win.level = 3;
    win.win = true;
    win.rank = 2;
    win.gold = 150;
    win.seconds = 21.456f;
    bot.push_back(win.ToJson());
    for (int v : {0, 1, 2, 3, 4, 5, 6, 99}) {
        Doll::RunReport loss;
        loss.level = 4;
        loss.cause = Doll::ToString(static_cast<Doll::CauseOfDead>(v));
        loss.seconds = 9.5f;
        bot.push_back(loss.ToJson());
    }
    ExpectSection("bot.lines", bot);

    ExpectSection("files", {Q(Platform::PlayerPrefs::DefaultFile().filename().string())});
}

// ---- The saved preferences, as the file holds them ------------------------------------------------------------

// The golden [prefs.file] is a whole saved profile, row by row of the prefs table: "key kind value". It is
// written into a fresh store, read by the profile, cleared, and saved again by the profile, then read back
// from the file. So a key read under another name comes back with its default, a key written under another name
// comes back as another row: either way the file differs from the golden one. Every value differs from its
// default for that reason. The time of the last save is the one value that cannot be golden: "*".
TEST(StoredStrings, ASavedProfileReadsAndWritesTheGoldenRows) {
    DollTest::TempDir dir;
    const std::filesystem::path file = dir.path() / "prefs.sqlite3";
    constexpr int kLastOnline = 123456789;
    using Platform::PlayerPrefs;
    struct BackToMemory {  // whatever happens, later tests do not write into this file nor see this clock
        ~BackToMemory() {
            PlayerPrefs::Close();
            Platform::Clock::SetWallOffset(std::chrono::seconds(0));
        }
    } backToMemory;
    // The day before the saved next-day time: a save keeps it as it is.
    const std::int64_t realNow = Tamsort::Core::Runtime::TimeUtils::GetCurrentTimeInSecond();
    Platform::Clock::SetWallOffset(std::chrono::seconds(*Doll::DayClock::FromText("2079-12-31T12:00:00") - realNow));

    PlayerPrefs::Open(file);
    for (const std::string& line : Section("prefs.file")) {
        const Lines words = Split(line);
        ASSERT_EQ(words.size(), 3u) << line;
        const std::string key = Unquote(words[0]);
        if (words[1] == "int")
            PlayerPrefs::SetInt(key, words[2] == "*" ? kLastOnline : std::stoi(words[2]));
        else
            PlayerPrefs::SetString(key, Unquote(words[2]));
    }
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();

    PlayerPrefs::Open(file);
    Doll::ProfileLimits limits;
    limits.flagCount = 12;
    Doll::PlayerProfile profile(limits);
    profile.LoadData();
    EXPECT_EQ(profile.LastOnlineTimeInSecs, kLastOnline);
    PlayerPrefs::DeleteAll();
    profile.SaveData();
    const std::vector<int> modules = profile.LevelRandomProfile.module, indices = profile.LevelRandomProfile.index;
    profile.LevelRandomProfile.Save(modules, indices);
    // The home screen's mark that the skin button's hint was seen (HomeCanvas).
    PlayerPrefs::SetInt(PreferenceKeys::tutorial_bt_skin, 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();

    Lines rows;
    for (const auto& row : DollTest::QuerySqlite(file, "SELECT key, kind, value FROM prefs ORDER BY key")) {
        ASSERT_EQ(row.size(), 3u);
        std::string value = row[1] == "string" ? Q(row[2]) : row[2];
        if (row[0] == PreferenceKeys::LAST_TIME_ONLINE) {
            EXPECT_GT(std::stoll(row[2]), kLastOnline) << "the time of the save, in seconds since 2015";
            value = "*";
        }
        rows.push_back(Q(row[0]) + " " + row[1] + " " + value);
    }
    ExpectSection("prefs.file", rows);
}

// ---- Content: level files and data assets ---------------------------------------------------------------------

// Every key path of a JSON value: "a", "a.b", "list[].c"; the elements of a list share one path.
void KeyPaths(const Platform::Json& v, const std::string& at, std::set<std::string>& out) {
    if (v.is_object()) {
        for (const auto& [k, x] : v.items()) {
            const std::string path = at.empty() ? k : at + "." + k;
            out.insert(path);
            KeyPaths(x, path, out);
        }
    } else if (v.is_array()) {
        for (const auto& x : v) KeyPaths(x, at + "[]", out);
    }
}

std::vector<std::filesystem::path> JsonFilesIn(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().extension() == ".json") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

TEST(StoredStrings, ShippedContentUsesTheGoldenFieldNames) {
    // The level files: their keys (without the pieces' own parameters), and each piece kind's parameters.
    std::set<std::string> courseKeys;
    std::map<std::string, std::set<std::string>> params;
    for (const auto& file : JsonFilesIn(Platform::Paths::AssetsDir() / "levels")) {
        Platform::Json json = Platform::LoadJsonFile(file);
        for (auto& piece : json.at("pieces")) {
            const std::string kind = piece.at("kind").get<std::string>();
            auto& names = params[kind];
            if (!piece.contains("params")) continue;
            for (const auto& [name, value] : piece.at("params").items()) names.insert(name);
            piece.erase("params");
            courseKeys.insert("pieces[].params");
        }
        KeyPaths(json, "", courseKeys);
    }
    ExpectSection("course.asset-keys", Strings(courseKeys));
    Lines paramLines;
    for (const auto& [kind, names] : params) {
        std::string line = Q(kind) + ":";
        for (const std::string& n : names) line += " " + Q(n);
        paramLines.push_back(line);
    }
    ExpectSection("course.asset-params", paramLines);

    // The kinds the course reader accepts (registered at start-up).
    ExpectSection("course.kinds", Strings(Doll::PieceKit::Shared().Kinds()));

    // The data assets: every key path, file by file.
    Lines dataKeys;
    for (const auto& file : JsonFilesIn(Platform::Paths::AssetsDir() / "data")) {
        std::set<std::string> keys;
        KeyPaths(Platform::LoadJsonFile(file), "", keys);
        for (const std::string& k : keys) dataKeys.push_back(Q(file.filename().string()) + " " + Q(k));
    }
    ExpectSection("data.asset-keys", dataKeys);

    // The remote parameters the asset declares, with their types.
    const auto asset = Tamsort::RemoteConfig::RemoteConfigData::Load(Platform::Paths::AssetsDir() / "data" /
                                                                      "RemoteConfigData.json");
    Lines remote;
    for (const auto& entry : asset.RemoteConfigList) {
        using Type = Tamsort::RemoteConfig::RemoteConfigType;
        const char* type = entry.type == Type::BOOL ? "BOOL" : entry.type == Type::INT ? "INT" : "STRING";
        remote.push_back(Q(entry.key) + " " + type);
    }
    ExpectSection("remote.asset", remote);
}

// The data collection's text in the golden file, read by the real reader: "levelDatatbases" is the stored name.
TEST(StoredStrings, TheDataCollectionIsReadUnderItsStoredFieldNames) {
    const std::string text = Joined(Section("data.collection-text"));
    const auto json = Platform::TryParseJson(text);
    ASSERT_TRUE(json.has_value()) << text;
    const Doll::DataCollection d = Doll::DataCollection::Read(Doll::ContentReader("golden data collection", *json));
    EXPECT_EQ(d.levelDatabases.size(), 1u);
    EXPECT_EQ(d.colorDatabases.size(), 2u);
    EXPECT_EQ(d.rateNPCDatabases.size(), 1u);
}

// ---- Played: what the game itself sends, and the course reader and builder ------------------------------------

class StoredStringsInPlay : public DollTest::HazardFixture {
protected:
    StoredStringsInPlay() {
        Platform::Random::InitState(99);
        TrackingManager::trackers.push_back(std::make_unique<TypedLog>(&sent));
    }
    Lines sent;
};

TEST_F(StoredStringsInPlay, DeathsRevivesPushesAndBoostersSendTheGoldenEvents) {
    // An NPC's death of every kind; the first was pushed, so a kill is reported before its death.
    using Doll::CauseOfDead;
    const CauseOfDead kinds[] = {CauseOfDead::BySaw, CauseOfDead::ByLaserFence, CauseOfDead::ByLaser,
                                 CauseOfDead::ByFallOut, CauseOfDead::None};
    for (int kind = 0; kind <= 4; ++kind) {
        Doll::NPC* npc = SpawnNPC({-3.0f + 1.5f * static_cast<float>(kind), 0, 0});
        npc->Play();
        if (kind == 0) npc->gameObject()->SetTag(Doll::Tags::Pushed);
        npc->FallOut(kinds[kind]);
        npc->AiBehaviour->ChangeState(Doll::AIState::Dead);
    }
    // The player revived after each cause of death.
    for (int cause : {0, 1, 2, 3, 4, 5, 6, 99}) {
        Doll::Player* player = SpawnPlayer({0.5f, 0, 30});
        player->Die(CauseOfDead::ByFallOut);
        player->FallOut(static_cast<CauseOfDead>(cause));
        player->revivePos = nullptr;
        player->Revive();
        player->gameObject()->SetActive(false);
    }
    // The player pushing an NPC that runs at it.
    Doll::Player* pusher = SpawnPlayer({0, 0, 60});
    Doll::NPC* pushed = SpawnNPC({0, 0, 63});
    Settle();
    pushed->Play();
    pushed->SetRotate({0, 0, -1});
    pushed->coolDown = 100.0f;
    EXPECT_TRUE(StepUntil([&] { return pushed->gameObject()->CompareTag(Doll::Tags::Pushed); }, 120));
    pusher->gameObject()->SetActive(false);
    // Each booster earned by a video.
    for (int booster = 0; booster <= 4; ++booster) Doll::OnBoosterRewarded(static_cast<Doll::BoosterType>(booster));
    ExpectSection("analytics.sent-in-play", sent);
}

// The level and module texts of the golden file, read by the real course reader; the level's gate is built by
// the real piece kit. "defaultyPos" and "bakeType" are the stored names.
TEST_F(StoredStringsInPlay, TheCourseReaderAcceptsTheGoldenLevelAndModuleTexts) {
    const auto level = Platform::TryParseJson(Joined(Section("course.level-text")));
    ASSERT_TRUE(level.has_value());
    const Doll::CourseFile f = Doll::CourseFile::Read("Levels/Golden", "levels/Golden.json", *level);
    ASSERT_TRUE(f.level.has_value());
    EXPECT_EQ(f.level->totalPlayers, 3);
    EXPECT_EQ(f.level->startPoint, glm::vec3(0, 0, 1));
    EXPECT_EQ(f.level->spawnLeftTop, glm::vec3(-3, 0, 9));
    EXPECT_EQ(f.level->spawnRightBottom, glm::vec3(3, 0, 2));
    EXPECT_FLOAT_EQ(f.level->spawnHeight, 0.25f) << "read from spawnZone.defaultyPos";
    EXPECT_EQ(f.level->moduleCollection, "modules_main");
    EXPECT_EQ(f.level->easyModulesNum, 2);
    EXPECT_EQ(f.level->hardModulesNum, 1);
    ASSERT_EQ(f.pieces.size(), 1u);
    const Doll::CoursePiece& gate = f.pieces[0];
    EXPECT_EQ(gate.kind, "Door");
    EXPECT_EQ(gate.name, "Gate");
    EXPECT_EQ(gate.position, glm::vec3(0, 0, 4));
    EXPECT_EQ(gate.rotation, glm::vec3(0, 90, 0));
    EXPECT_EQ(gate.scale, glm::vec3(2.0f));
    world().BeginConstruction();
    Platform::GameObject* built = Doll::PieceKit::Shared().Build(gate, course->transform());
    world().EndConstruction();
    ASSERT_NE(built, nullptr);
    const Doll::Door* door = built->GetComponent<Doll::Door>();
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(static_cast<int>(door->bakeType), 2) << "read from params.bakeType";
    EXPECT_TRUE(door->isHard) << "read from params.isHard";

    const auto module = Platform::TryParseJson(Joined(Section("course.module-text")));
    ASSERT_TRUE(module.has_value());
    const Doll::CourseFile m = Doll::CourseFile::Read("Levels/GoldenModule", "levels/GoldenModule.json", *module);
    ASSERT_TRUE(m.module.has_value());
    EXPECT_EQ(m.module->moduleType, Doll::ModuleType::Hard);
    EXPECT_EQ(m.module->index, 2);
    ASSERT_EQ(m.pieces.size(), 1u);
    EXPECT_EQ(m.pieces[0].scale, glm::vec3(1, 2, 3));
}

// ---- Sent: the back-ends' own strings, and remote configuration ------------------------------------------------

class StoredStringsSent : public DollTest::ServicesFixture {
protected:
    StoredStringsSent() { TrackingManager::CanCollectUserData = true; }
    ~StoredStringsSent() override { TrackingManager::CanCollectUserData = true; }
};

// What each back-end stores for the level operations, a screen and an event without parameters.
TEST_F(StoredStringsSent, TheBackEndsSendTheGoldenNames) {
    using Tamsort::Tracking::TrackerType;
    Sdk();
    Make<TrackingManager>([](TrackingManager& m) {
        m.trackerTypes = {TrackerType::Firebase, TrackerType::Facebook, TrackerType::GameAnalytic};
    });
    StepSeconds(1.1f);  // Facebook is ready: its events go at once and in call order
    TrackingManager::TrackLevelStart(0);
    TrackingManager::TrackLevelCompleted(7, 0);
    TrackingManager::TrackLevelFail(1234, 0);
    TrackingManager::TrackScreen("Home");
    TrackingManager::TrackEvent(TrackingEvent::skin_show);
    StepSeconds(0.2f);
    sdk_->analytics().Flush();
    ExpectSection("analytics.backends", StoredRows(AnalyticsFile()));
    EXPECT_EQ(Tamsort::Tracking::GameAnalyticTracker::ProgressionId(7), "level007");
}

// Config.SetRemoteData, the reader of the remote parameters: each key is given a value the reader's default is
// not, so a key read under another name shows its default here.
TEST_F(StoredStringsSent, RemoteParametersAreReadUnderTheGoldenKeys) {
    using R = RemoteConfigParameters;
    using Config = Doll::Config;
    struct Read {
        std::string_view key;
        bool isBool;
        std::function<std::string(const Config&)> field;
    };
    auto num = [](int v) { return std::to_string(v); };
    auto flag = [](bool v) { return std::string(v ? "true" : "false"); };
    const std::vector<Read> reads = {
        {R::CAMERA, false, [&](const Config& c) { return num(c.cameraType); }},
        {R::DAILYRWD_LEVEL_SHOW, false, [&](const Config& c) { return num(c.dailyRewardLevelShow); }},
        {R::DAILYRWD_VIEW, true, [&](const Config& c) { return flag(c.isDailyRewardView); }},
        {R::DAILY_CHALLENGE_VIEW, true, [&](const Config& c) { return flag(c.isDailyChallengeView); }},
        {R::LEADER_BOARD_VIEW, true, [&](const Config& c) { return flag(c.isLeaderBoardView); }},
        {R::COLOR_CHANGE_BY_LEVEL_TEST, true, [&](const Config& c) { return flag(c.isTestChangeColorByLevel); }},
        {R::LUCKY_SPIN_VIEW, true, [&](const Config& c) { return flag(c.IsLuckySpinView); }},
        {R::SMASHING_HAMMER_VIEW, true, [&](const Config& c) { return flag(c.isSmashingHammerView); }},
        {R::SHOW_INTER_CLOSE_POPUP, true, [&](const Config& c) { return flag(c.showInterClosePopup); }},
        {R::COLOR_DATA, false, [&](const Config& c) { return num(c.colorIndex); }},
        {R::BOOSTER, true, [&](const Config& c) { return flag(c.isGenBoosterInGame); }},
        {R::RENAME, true, [&](const Config& c) { return flag(c.isRename); }},
        {R::LUCKYROLL_LEVEL_SHOW, false, [&](const Config& c) { return num(c.LuckyRollShowLevel); }},
        {R::LUCKYROLL_VIEW, true, [&](const Config& c) { return flag(c.IsLuckyRollView); }},
    };
    Sdk();
    auto* manager = Make<Tamsort::RemoteConfig::RemoteConfigManager>(
        [](Tamsort::RemoteConfig::RemoteConfigManager& m) { m.isRemoteConfig = false; });
    auto& dict = manager->remoteConfigData.RemoteConfigDict;
    dict.clear();
    for (std::size_t i = 0; i < reads.size(); ++i) {
        if (reads[i].isBool) dict.insert_or_assign(std::string(reads[i].key), true);
        else dict.insert_or_assign(std::string(reads[i].key), static_cast<int>(11 + i));
    }
    Config config;
    config.SetRemoteData();
    Lines lines;
    for (const Read& r : reads) lines.push_back(Q(r.key) + " = " + r.field(config));
    ExpectSection("remote.read", lines);
}

// ---- The whole game: start-up, a level, a win ----------------------------------------------------------------

class StoredStringsInTheGame : public DollTest::GameFlowFixture {};

// The game's own scenes boot, load level 0, and the player crosses the goal line first; Firebase's rows (it stores
// at once, in call order) are what start-up, the level load and the goal send.
TEST_F(StoredStringsInTheGame, StartUpALevelAndAWinSendTheGoldenEvents) {
    ASSERT_TRUE(StepUntilLevelLoaded());
    Game().Play();
    Step();
    Doll::Goal* goal = Game().currentLevel->goalModule->GetComponentInChildren<Doll::Goal>();
    ASSERT_NE(goal, nullptr);
    Game().player->transform().SetPosition({0, 0.05f, goal->transform().position().z});
    Step(5);
    Platform::Engine::Current().System<Platform::SdkHost>().analytics().Flush();
    ExpectSection("analytics.sent-by-the-game", StoredRows(data_.path() / "analytics.sqlite3", "firebase"));
}

}  // namespace
