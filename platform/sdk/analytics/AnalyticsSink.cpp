/*
 * Carries records from the main thread to a single writer thread that stores them in batches.
 * Records gather in frame_ without a lock, Handover moves them to queue_ under mutex_, and
 * WriterLoop swaps the queue out and writes it with the mutex released. wake_ tells the writer
 * there is work; idle_ tells the main thread that the queue is drained or the file given up.
 */
#include "platform/sdk/analytics/AnalyticsSink.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <utility>

#include <sqlite3.h>

#include "platform/prefs/SqliteError.h"
#include "platform/sdk/analytics/AnalyticsTable.h"
#include "platform/util/DiskSpace.h"
#include "platform/util/Log.h"

namespace Platform {

AnalyticsSink::AnalyticsSink(std::filesystem::path file) : file_(std::move(file)), writer_([this] { WriterLoop(); }) {
    spaceGiver_ = DiskSpace::AddGiver([this] { return GiveUpSpace(); });
}

AnalyticsSink::~AnalyticsSink() {
    // Unregistered first, so no request for space reaches a sink that is shutting down. Flush
    // needs the writer still running, so stopping_ comes after it.
    DiskSpace::RemoveGiver(spaceGiver_);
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
        // An empty queue is not enough: the writer empties it before it starts writing the batch.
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
        // Swapping keeps the lock short when the writer has caught up; otherwise the records go
        // behind those waiting, which keeps their order.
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

// The writer owns table_, so the main thread asks it to delete the file and waits. Calling this on
// the writer thread would wait forever.
bool AnalyticsSink::GiveUpSpace() {
    std::unique_lock lock(mutex_);
    if (gaveUp_) return false;
    giveUpAsked_ = true;
    wake_.notify_one();
    idle_.wait(lock, [this] { return gaveUp_; });
    return freedAny_;
}

// Writer thread. The -wal and -shm go too: the -wal is most of the file's size while a batch is being written.
bool AnalyticsSink::DropFile() {
    table_.reset();
    bool freed = false;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code ignored;
        // remove stands on the left of || so that it runs for each suffix, even after one file has
        // been deleted.
        freed = std::filesystem::remove(file_.string() + suffix, ignored) || freed;
    }
    return freed;
}

// Writer thread, without the lock.
void AnalyticsSink::GiveUp(std::string why) {
    const bool freed = DropFile();
    std::lock_guard lock(mutex_);
    gaveUp_ = true;
    freedAny_ = freed;
    queue_.clear();
    if (!failure_) failure_ = std::move(why);
    idle_.notify_all();
}

void AnalyticsSink::WriterLoop() {
    std::vector<AnalyticsRecord> batch;
    std::unique_lock lock(mutex_);
    for (;;) {
        // giveUpAsked_ is never reset, so without the gaveUp_ test a request already served would
        // keep counting as work.
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty() || (giveUpAsked_ && !gaveUp_); });
        if (giveUpAsked_ && !gaveUp_) {
            lock.unlock();
            GiveUp("the player's saved progress needed the space");
            lock.lock();
            continue;
        }
        if (queue_.empty()) return;  // stopping, with nothing left
        batch.swap(queue_);
        // Set under the same lock as the swap, so Flush cannot see an empty queue while this batch
        // is still unwritten.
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
    {
        // After giving up, opening the table again would recreate the file. The lock ends with
        // this block because GiveUp takes the mutex itself.
        std::lock_guard lock(mutex_);
        if (gaveUp_) return;
    }
    try {
        if (!table_) table_ = std::make_unique<AnalyticsTable>(file_);
        table_->Append(batch);
    } catch (const SqliteError& e) {
        if (e.PrimaryCode() != SQLITE_FULL) {
            table_.reset();
            std::lock_guard lock(mutex_);
            if (!failure_) failure_ = e.what();
            return;
        }
        // The last bytes of the disk are for the player's progress.
        GiveUp(std::string(e.what()) + "; the file was deleted to leave the space to saved progress");
    } catch (const std::exception& e) {
        // Reopened for the next batch, in case the file was the trouble (moved, locked).
        table_.reset();
        std::lock_guard lock(mutex_);
        if (!failure_) failure_ = e.what();
    }
}

}  // namespace Platform
