#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Platform {

// Ends a subscription when destroyed, so a subscriber that goes away before the SDK is never called again.
class SdkConnection {
public:
    SdkConnection() = default;
    explicit SdkConnection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    SdkConnection(SdkConnection&& other) noexcept : disconnect_(std::exchange(other.disconnect_, nullptr)) {}
    SdkConnection& operator=(SdkConnection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            disconnect_ = std::exchange(other.disconnect_, nullptr);
        }
        return *this;
    }
    SdkConnection(const SdkConnection&) = delete;
    SdkConnection& operator=(const SdkConnection&) = delete;
    ~SdkConnection() { Disconnect(); }

    void Disconnect() {
        if (auto disconnect = std::exchange(disconnect_, nullptr)) disconnect();
    }

private:
    std::function<void()> disconnect_;
};

// One notification of an SDK that any number of subscribers hear, in the order they subscribed.
// Emit calls the subscribers present when it began; one that unsubscribes meanwhile is skipped.
template <class... Args>
class SdkSignal {
public:
    using Handler = std::function<void(Args...)>;

    SdkSignal() : slots_(std::make_shared<Slots>()) {}
    SdkSignal(const SdkSignal&) = delete;
    SdkSignal& operator=(const SdkSignal&) = delete;

    [[nodiscard]] SdkConnection Connect(Handler handler) {
        const std::uint64_t id = slots_->nextId++;
        slots_->entries.push_back({id, std::make_shared<Handler>(std::move(handler))});
        // The connection may outlive the signal; it then has nothing left to remove.
        std::weak_ptr<Slots> weak = slots_;
        return SdkConnection([weak, id] {
            if (auto slots = weak.lock()) std::erase_if(slots->entries, [id](const Entry& e) { return e.id == id; });
        });
    }

    void Emit(Args... args) const {
        std::vector<std::weak_ptr<Handler>> snapshot;
        snapshot.reserve(slots_->entries.size());
        for (const Entry& e : slots_->entries) snapshot.push_back(e.handler);
        for (const auto& weak : snapshot)
            if (auto handler = weak.lock()) (*handler)(args...);
    }

    std::size_t size() const { return slots_->entries.size(); }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    struct Slots {
        std::vector<Entry> entries;
        std::uint64_t nextId = 1;
    };
    std::shared_ptr<Slots> slots_;
};

}  // namespace Platform
