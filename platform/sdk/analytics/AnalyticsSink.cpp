#include "platform/sdk/analytics/AnalyticsSink.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <utility>

#include "platform/sdk/analytics/AnalyticsTable.h"
#include "platform/util/Log.h"

namespace Platform {

AnalyticsSink::AnalyticsSink(std::filesystem::path file)
    : file_(std::move(file)), writer_([this] { WriterLoop(); }) {}

AnalyticsSink::~AnalyticsSink() {
    Flush();
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    writer_.join();
}

void AnalyticsSink::Record(AnalyticsRecord record) { frame_.push_back(std::move(record)); }

void AnalyticsSink::EndFrame() {
    Handover();
    ReportFailure();
}

bool AnalyticsSink::Flush() {
    Handover();
    {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return queue_.empty() && !writing_; });
    }
    ReportFailure();
    std::lock_guard lock(mutex_);
    return !failure_;
}

void AnalyticsSink::Handover() {
    if (frame_.empty()) return;
    {
        std::lock_guard lock(mutex_);
        if (queue_.empty()) queue_.swap(frame_);
        else std::move(frame_.begin(), frame_.end(), std::back_inserter(queue_));
    }
    frame_.clear();
    wake_.notify_one();
}

// The log is not thread-safe, so the writer only notes its first failure and the main thread tells it.
void AnalyticsSink::ReportFailure() {
    if (failureLogged_) return;
    std::string message;
    {
        std::lock_guard lock(mutex_);
        if (!failure_) return;
        message = *failure_;
    }
    failureLogged_ = true;
    Log::Error("Analytics: cannot store events in " + file_.string() + " (" + message +
               "); events that fail to store are dropped");
}

void AnalyticsSink::WriterLoop() {
    std::vector<AnalyticsRecord> batch;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, with nothing left
        batch.swap(queue_);
        writing_ = true;
        lock.unlock();
        Write(batch);
        batch.clear();
        lock.lock();
        writing_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}

void AnalyticsSink::Write(const std::vector<AnalyticsRecord>& batch) {
    try {
        if (!table_) table_ = std::make_unique<AnalyticsTable>(file_);
        table_->Append(batch);
    } catch (const std::exception& e) {
        // Reopened for the next batch, in case the file was the trouble (moved, locked, disk full).
        table_.reset();
        std::lock_guard lock(mutex_);
        if (!failure_) failure_ = e.what();
    }
}

}  // namespace Platform
