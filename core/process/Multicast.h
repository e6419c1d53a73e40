#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace Tamsort::Core::Runtime {

// A list of callbacks, added and removed by the token Add returns and called in the order they were added.
// A call reaches the callbacks present when it began, less any removed meanwhile.
template <class... Args>
class Multicast {
public:
    using Handler = std::function<void(Args...)>;

    int Add(Handler handler) {
        if (!handler) return 0;
        handlers_.emplace_back(++lastToken_, std::move(handler));
        return lastToken_;
    }

    void Remove(int token) {
        auto it = std::find_if(handlers_.begin(), handlers_.end(), [&](const auto& h) { return h.first == token; });
        if (it == handlers_.end()) return;
        if (depth_ > 0)
            it->second = nullptr;  // erased once the call in progress is over
        else
            handlers_.erase(it);
    }

    bool empty() const {
        return std::none_of(handlers_.begin(), handlers_.end(), [](const auto& h) { return bool(h.second); });
    }

    void Invoke(Args... args) {
        ++depth_;
        const size_t count = handlers_.size();
        for (size_t i = 0; i < count; ++i)
            if (handlers_[i].second) handlers_[i].second(args...);
        if (--depth_ == 0) std::erase_if(handlers_, [](const auto& h) { return !h.second; });
    }

private:
    std::vector<std::pair<int, Handler>> handlers_;
    int lastToken_ = 0;
    int depth_ = 0;
};

}  // namespace Tamsort::Core::Runtime
