#include "app/Program.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

#include "app/CommandLine.h"
#include "app/StartupScenes.h"
#include "platform/loop/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Window.h"
#include "platform/util/Log.h"
#include "platform/util/Paths.h"
#include "platform/util/Random.h"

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

bool ShouldStop(const Platform::Engine& engine, const CommandLine& cl) {
    if (g_stopSignal || engine.quitRequested()) return true;
    return cl.frames && engine.TryCurrent()->time().frameCount >= *cl.frames;
}

void RunHeadless(Platform::Engine& engine, const CommandLine& cl) {
    constexpr float kFrame = 1.0f / 60.0f;
    while (!ShouldStop(engine, cl)) engine.RunFrame(kFrame);
}

int RunWindowed(Platform::Engine& engine, const CommandLine& cl) {
    Platform::Window window;
    Platform::Window::Settings settings;
    settings.offscreen = cl.offscreen;
    settings.vsync = !cl.offscreen;
    if (!window.Open(settings)) {
        std::cerr << "dollrun: " << window.error() << "\n";
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!ShouldStop(engine, cl)) {
        window.PollEvents(engine);
        const auto now = Clock::now();
        const float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        engine.RunFrame(dt);
        glViewport(0, 0, window.width(), window.height());
        glClearColor(0.95f, 0.55f, 0.65f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        window.Present();
        // vsync usually paces the loop; this keeps the target frame rate where it does not.
        const int fps = engine.time().targetFrameRate;
        if (fps > 0) std::this_thread::sleep_until(now + std::chrono::duration<double>(1.0 / fps));
    }
    return 0;
}

}  // namespace

int RunProgram(int argc, char** argv) {
    CommandLine cl;
    if (auto exitCode = ParseCommandLine(argc, argv, cl)) return *exitCode;

    if (!cl.headless && !cl.offscreen && !Platform::Window::DisplayAvailable()) {
        std::cerr << "dollrun: no display found; run without a window with --headless, or render offscreen with "
                     "--offscreen\n";
        return 1;
    }

    Platform::LogLevel level = Platform::LogLevel::Info;
    Platform::ParseLogLevel(cl.logLevel, level);
    Platform::Log::SetFilter(level);
    if (cl.dataDir) Platform::Paths::SetDataDir(*cl.dataDir);
    if (!Platform::Paths::EnsureDataDir()) return 1;
    Platform::Log::OpenFile(Platform::Paths::DataDir() / "dollrun.log");
    if (cl.seed) Platform::Random::InitState(*cl.seed);
    InstallStopSignals();

    Platform::PlayerPrefs::Open(Platform::Paths::DataDir() / "prefs.sqlite3");
    int exitCode = 0;
    {
        Platform::Engine engine;
        RegisterScenes(engine.world());
        engine.world().LoadScene(0);
        engine.world().ApplyPendingSceneLoad();
        if (cl.headless)
            RunHeadless(engine, cl);
        else
            exitCode = RunWindowed(engine, cl);
        engine.SendQuit();
        Platform::PlayerPrefs::Save();
    }
    Platform::PlayerPrefs::Close();
    Platform::Log::Info("Quit");
    Platform::Log::CloseFile();
    return exitCode;
}

}  // namespace Doll
