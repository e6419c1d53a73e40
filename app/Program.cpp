#include "app/Program.h"

#include <chrono>
#include <csignal>
#include <iostream>
#include <memory>
#include <thread>

#include "app/CommandLine.h"
#include "app/EngineSystems.h"
#include "app/GameBoot.h"
#include "app/ScreenStage.h"
#include "app/WindowLink.h"
#include "assembly/scenes/PreviewScene.h"
#include "game/flow/GameData.h"
#include "game/flow/GameManager.h"
#include "platform/loop/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Window.h"
#include "platform/ui/UiSystem.h"
#include "platform/util/DataDirLock.h"
#include "platform/util/Log.h"
#include "platform/util/Paths.h"
#include "platform/util/Random.h"
#include "presentation/demo/DemoScene.h"

namespace Doll {
namespace {

volatile std::sig_atomic_t g_stopSignal = 0;

void OnStopSignal(int) { g_stopSignal = 1; }

void InstallStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool ShouldStop(Platform::Engine& engine, const CommandLine& cl) {
    if (g_stopSignal || engine.quitRequested()) return true;
    return cl.frames && engine.time().frameCount >= *cl.frames;
}

// The frame time of a run nobody watches: headless, or the bot playing offscreen.
constexpr float kFixedFrame = 1.0f / 60.0f;

void RunHeadless(Platform::Engine& engine, const CommandLine& cl) {
    while (!ShouldStop(engine, cl)) engine.RunFrame(kFixedFrame);
}

std::unique_ptr<Platform::Window> OpenWindow(const CommandLine& cl) {
    auto window = std::make_unique<Platform::Window>();
    Platform::Window::Settings settings;
    settings.offscreen = cl.offscreen;
    settings.vsync = !cl.offscreen;
    if (!window->Open(settings)) {
        std::cerr << "dollrun: " << window->error() << "\n";
        return nullptr;
    }
    return window;
}

// Whether the frame just drawn is the one --screenshot saves: --at-frame counts from the start, or with --screen
// from the frame the staged screen was fully up.
bool ScreenshotDue(Platform::Engine& engine, const CommandLine& cl) {
    if (!cl.screenshot) return false;
    if (!cl.screen) return engine.time().frameCount >= cl.atFrame;
    const ScreenStage* stage = engine.FindSystem<ScreenStage>();
    const std::optional<uint64_t> shownAt = stage ? stage->shownAtFrame() : std::nullopt;
    return shownAt && engine.time().frameCount >= *shownAt + cl.atFrame;
}

// Whether the next frame may be the one --screenshot saves. The frames before it need not be drawn: offscreen
// nobody sees them, and software rasterising was most of the time of a picture taken many frames in.
bool ScreenshotMayBeDue(Platform::Engine& engine, const CommandLine& cl) {
    const uint64_t next = engine.time().frameCount + 1;
    if (!cl.screen) return next >= cl.atFrame;
    const ScreenStage* stage = engine.FindSystem<ScreenStage>();
    const std::optional<uint64_t> shownAt = stage ? stage->shownAtFrame() : std::nullopt;
    // A screen coming up during the next frame is pictured on it only when no frame is to pass after it.
    return shownAt ? next >= *shownAt + cl.atFrame : cl.atFrame == 0;
}

// Saves the frame just drawn; false, with the reason on standard error, when the picture could not be written.
bool SaveScreenshot(const Platform::Window& window, const std::string& file) {
    std::string error;
    if (!Platform::SavePng(Platform::CaptureFramebuffer(window.width(), window.height()), file, error)) {
        std::cerr << "dollrun: cannot write the screenshot " << file << ": " << error << "\n";
        return false;
    }
    Platform::Log::Info("Screenshot saved to " + file);
    return true;
}

int RunWindowed(Platform::Engine& engine, Platform::Window& window, const CommandLine& cl) {
    using Clock = std::chrono::steady_clock;
    // Offscreen the bot's play and a staged screen are seen only in their pictures: they run on fixed frames as
    // fast as they draw, so that --at-frame N and a screen's settled picture are the same on a busy machine.
    const bool fixedFrames = cl.offscreen && (cl.autoplay || cl.screen);
    auto last = Clock::now();
    while (!ShouldStop(engine, cl)) {
        window.PollEvents(engine);
        FitToWindow(engine, window);
        const auto now = Clock::now();
        const float dt = fixedFrames ? kFixedFrame : std::chrono::duration<float>(now - last).count();
        last = now;
        const bool drawn = !(fixedFrames && cl.screenshot) || ScreenshotMayBeDue(engine, cl);
        engine.RunFrame(dt, drawn);
        if (ScreenshotDue(engine, cl)) return SaveScreenshot(window, *cl.screenshot) ? 0 : 1;
        if (drawn) window.Present();
        // vsync usually paces the loop; this keeps the target frame rate where it does not.
        const int fps = engine.time().targetFrameRate;
        if (fps > 0 && !fixedFrames) std::this_thread::sleep_until(now + std::chrono::duration<double>(1.0 / fps));
    }
    return 0;
}

SystemsSetup SetupFor(const CommandLine& cl, bool windowed, std::optional<Autoplay::Settings> bot) {
    SystemsSetup setup;
    // Offscreen plays through the audio device as a window does; a machine without one plays silently.
    setup.audible = windowed;
    setup.sdk = Platform::SdkSettings::Load(Platform::SdkSettings::DefaultFile());
    if (cl.remoteConfig) setup.sdk.remoteConfig.file = *cl.remoteConfig;
    // Without a window, or with the bot playing offscreen, nobody presses an ad's close button: ads play to
    // their end by themselves.
    const bool nobodyAtTheAds = cl.headless || (cl.offscreen && cl.autoplay);
    if (nobodyAtTheAds && !setup.sdk.ads.autoOutcome) setup.sdk.ads.autoOutcome = Platform::AdOutcome::Complete;
    setup.sdk.ads.pausesGame = windowed;
    if (!bot && cl.autoplay) {
        bot.emplace();
        bot->runs = cl.levels;
        bot->skill = BotSkill::Named(cl.skill).value_or(BotSkill::Expert());
    }
    setup.bot = std::move(bot);
    if (cl.screen) setup.screen = ScreenStage::Parse(*cl.screen);
    return setup;
}

// The course file of designed level `number` of the first level database; none, with the message printed, when
// there is no such level.
std::optional<std::string> PreviewedLevel(int number) {
    const std::vector<std::string>& levels = GameData::Shared().dataCollection.GetLevelDatabase(0).levels;
    if (number >= 0 && static_cast<size_t>(number) < levels.size()) return levels[static_cast<size_t>(number)];
    std::cerr << "dollrun: --preview: " << number << " is no designed level: give 0 to " << levels.size() - 1 << "\n";
    return std::nullopt;
}

// Scene 0 of the game, or the preview of a level, or the demo scene for a picture of neither.
void StartScene(Platform::Engine& engine, const CommandLine& cl, const std::optional<std::string>& preview) {
    if (preview) {
        RegisterPreviewScene(engine.world(), *preview);
        engine.world().LoadScene(kPreviewSceneIndex);
    } else {
        BootGame(engine);
        const bool demo = cl.demo || (cl.screenshot.has_value() && !cl.screen && !cl.autoplay);
        if (demo) RegisterDemoScene(engine.world());
        if (demo) engine.world().LoadScene(kDemoSceneIndex);
    }
    engine.world().ApplyPendingSceneLoad();
}

}  // namespace

int RunProgram(int argc, char** argv) {
    CommandLine cl;
    if (auto exitCode = ParseCommandLine(argc, argv, cl)) return *exitCode;
    return RunGame(cl);
}

int RunGame(const CommandLine& cl, std::optional<Autoplay::Settings> bot) {
    if (!cl.headless && !cl.offscreen && !Platform::Window::DisplayAvailable()) {
        std::cerr << "dollrun: no display found; run without a window with --headless, or render offscreen with "
                     "--offscreen\n";
        return 1;
    }

    if (cl.logLevel) {
        Platform::LogLevel level = Platform::LogLevel::Info;
        Platform::ParseLogLevel(*cl.logLevel, level);
        Platform::Log::PinFilter(level);
    }
    if (cl.dataDir) Platform::Paths::SetDataDir(*cl.dataDir);
    if (!Platform::Paths::EnsureDataDir()) return 1;
    // Before anything is opened there, the log included.
    const Platform::DataDirLock lock(Platform::Paths::DataDir());
    if (lock.state() == Platform::DataDirLock::State::InUse) {
        std::cerr << "dollrun: the data folder " << Platform::Paths::DataDir().string()
                  << " is in use by another copy of the game; close that one first, or give this one another "
                     "--data-dir\n";
        return 1;
    }
    Platform::Log::OpenFile(Platform::Paths::DataDir() / "dollrun.log");
    if (lock.state() == Platform::DataDirLock::State::Unavailable)
        Platform::Log::Warning("Cannot lock the data folder (" + lock.error() +
                               "); another copy of the game could use it at the same time");
    if (cl.seed) Platform::Random::InitState(*cl.seed);
    InstallStopSignals();
    if (std::string error; !LoadGameContent(error)) {
        std::cerr << "dollrun: faulty game content: " << error << "\n";
        return 1;
    }
    std::optional<std::string> preview;
    if (cl.preview && !(preview = PreviewedLevel(*cl.preview))) return 2;
    GameManager::SetStartLevel(cl.level);

    // A staged screen sets up a player of its own (level, gold, skins, standing): it plays on the in-memory
    // store, so the progress saved in the data folder is never written over.
    if (!cl.screen) Platform::PlayerPrefs::Open(Platform::Paths::DataDir() / "prefs.sqlite3");
    int exitCode = 0;
    bool progressSaved = true;
    Platform::PrefsFault fault = Platform::PrefsFault::None;
    {
        // The window outlives the engine, so GPU objects are released while their context exists.
        std::unique_ptr<Platform::Window> window;
        if (!cl.headless) window = OpenWindow(cl);
        if (cl.headless || window) {
            Platform::Engine engine;
            AddEngineSystems(engine, SetupFor(cl, window != nullptr, std::move(bot)));
            if (window) LinkWindow(engine, *window);
            if (cl.stats) engine.System<Platform::UiSystem>().SetFrameStatsShown(true);
            // A picture without a staged screen, the bot's play or a preview is of the demo scene.
            StartScene(engine, cl, preview);
            if (cl.headless)
                RunHeadless(engine, cl);
            else
                exitCode = RunWindowed(engine, *window, cl);
            engine.SendQuit();
            // No frame is left to keep: a file another program holds is waited for as long as a save may.
            progressSaved = Platform::PlayerPrefs::Save(Platform::SaveWait::Patient);
            fault = Platform::PlayerPrefs::Store()->Fault();
            // Nobody watches a headless or offscreen run: the timing goes to the output.
            if (cl.stats && (cl.headless || cl.offscreen)) std::cout << engine.frameStats().Summary() << std::flush;
        } else {
            exitCode = 1;
        }
    }
    Platform::PlayerPrefs::Close();
    if (!progressSaved) {
        std::cerr << "dollrun: the progress of this session could not be saved: " << Platform::Describe(fault) << "\n";
        if (exitCode == 0) exitCode = kExitProgressNotSaved;
    }
    Platform::Log::Info("Quit");
    Platform::Log::CloseFile();
    return exitCode;
}

}  // namespace Doll
