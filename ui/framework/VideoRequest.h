#pragma once
#include <functional>
#include <memory>

namespace Doll {

// One rewarded video at a time for a screen's video buttons: another tap while a video plays asks for nothing.
// The callbacks may outlive the screen; each checks its own screen is still there.
class VideoRequest {
public:
    bool playing() const { return *playing_; }
    // Asks the ads for a video; false, asking nothing, while one plays or when there are no ads.
    bool Ask(std::function<void()> reward, std::function<void()> skipped = {});

private:
    std::shared_ptr<bool> playing_ = std::make_shared<bool>(false);
};

}  // namespace Doll
