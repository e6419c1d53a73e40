#pragma once
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdk/analytics/AnalyticsRecord.h"

namespace Platform {

class AnalyticsTable;

// Stores what the analytics back-ends would send in the SQLite file's `analytics_events` table, without ever
// making a frame wait on the disk: Record only queues, EndFrame hands the frame's records to a writer thread
// that appends each batch in one transaction, and Flush (at quit) waits until everything is written.
// A write that fails is logged once, from the main thread, and its batch is dropped; the game goes on.
//
// The player's progress comes first: when the disk is full, for one of the sink's writes or for a save of the
// progress (through DiskSpace), the sink deletes its file and stores nothing more for the rest of the session.
class AnalyticsSink {
public:
    explicit AnalyticsSink(std::filesystem::path file);
    // Writes what is still queued, then stops the writer.
    ~AnalyticsSink();
    AnalyticsSink(const AnalyticsSink&) = delete;
    AnalyticsSink& operator=(const AnalyticsSink&) = delete;

    void Record(AnalyticsRecord record);
    void EndFrame();
    // Waits until every record so far is written; false when some write has failed since the sink opened.
    bool Flush();

    const std::filesystem::path& file() const { return file_; }

    // Deletes the file (waiting for a batch being written) and stops storing; true when that freed anything.
    // Main thread.
    bool GiveUpSpace();

private:
    void Handover();
    void ReportFailure();
    void WriterLoop();
    void Write(const std::vector<AnalyticsRecord>& batch);
    bool DropFile();
    void GiveUp(std::string why);

    std::filesystem::path file_;
    std::vector<AnalyticsRecord> frame_;  // main thread only
    bool failureLogged_ = false;          // main thread only

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::vector<AnalyticsRecord> queue_;
    bool writing_ = false;
    bool stopping_ = false;
    std::optional<std::string> failure_;
    bool giveUpAsked_ = false;
    bool gaveUp_ = false;    // the file is gone and nothing more is stored
    bool freedAny_ = false;  // giving up deleted a file

    std::unique_ptr<AnalyticsTable> table_;  // writer thread only
    int spaceGiver_ = 0;                     // main thread only
    std::thread writer_;                     // last, so it starts once everything above exists
};

}  // namespace Platform
