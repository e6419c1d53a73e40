#pragma once
#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "platform/sdk/SdkHost.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ProcessRunner.h"

namespace DollTest {

// An engine with the SDK stand-ins installed over a temporary directory: analytics.sqlite3 and
// remote_config.json live there. Services answer quickly; ads wait for their buttons unless told otherwise.
class ServicesFixture : public EngineFixture {
protected:
    ServicesFixture();

    static Platform::SdkSettings FastSettings(const TempDir& dir);
    // Installs the stand-ins; a test that wants other settings calls it first, before any manager exists.
    Platform::SdkHost& Sdk(Platform::SdkSettings settings);
    Platform::SdkHost& Sdk();

    // A component on a new object whose fields `setup` sets before its creation step runs.
    template <class T, class Setup>
    T* Make(Setup setup) {
        world().BeginConstruction();
        T* component = Platform::GameObject::Create("service")->AddComponent<T>();
        setup(*component);
        world().EndConstruction();
        return component;
    }

    std::filesystem::path AnalyticsFile() const { return dir_.path() / "analytics.sqlite3"; }
    std::filesystem::path RemoteConfigFile() const { return dir_.path() / "remote_config.json"; }

    TempDir dir_;
    Platform::SdkHost* sdk_ = nullptr;
};

// Every event of class E raised on the bus while it lives, in order.
template <class E>
class Heard {
public:
    Heard() { Tamsort::Core::Runtime::EventManager::Instance().AddListener(this, &Heard::On); }
    ~Heard() { Tamsort::Core::Runtime::EventManager::Instance().RemoveListener(this, &Heard::On); }
    Heard(const Heard&) = delete;
    Heard& operator=(const Heard&) = delete;

    const std::vector<E>& events() const { return events_; }
    std::size_t count() const { return events_.size(); }
    void Clear() { events_.clear(); }

private:
    void On(const E& e) { events_.push_back(e); }
    std::vector<E> events_;
};

}  // namespace DollTest
