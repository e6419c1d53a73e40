#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/loop/Routine.h"

namespace Platform {

class Object;

// Runs the routines of every component. The loop resumes them after Update (time, frame and condition
// waits) and again at the end of the frame (WaitForEndOfFrame).
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();

    // Runs the routine at once up to its first wait; owner identifies it for StopAll.
    RoutineHandle Start(const Object* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Object* owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t Count() const;

    void SetClock(double scaledTime, double realTime, uint64_t frame);
    double scaledTime() const { return scaledTime_; }
    double realTime() const { return realTime_; }
    uint64_t frame() const { return frame_; }
    bool inEndOfFrame() const { return inEndOfFrame_; }

    void ResumeFrameWaits();
    void ResumeEndOfFrameWaits();

private:
    struct Entry;
    void Resume(Entry& entry);
    void Sweep();

    std::vector<std::unique_ptr<Entry>> entries_;
    uint64_t nextId_ = 1;
    double scaledTime_ = 0.0;
    double realTime_ = 0.0;
    uint64_t frame_ = 0;
    int resumeDepth_ = 0;
    bool inEndOfFrame_ = false;
};

}  // namespace Platform
