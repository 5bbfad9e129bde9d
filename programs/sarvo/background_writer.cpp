/*
 * Writes filled buffers to a file on a thread of its own while the caller fills the next buffer.
 * Hand waits until the thread is idle, swaps the caller's buffer into pending_, and returns the
 * buffer written before. Run waits on changed_ for a pending buffer or for stopping_, then writes
 * with the mutex released. mutex_ guards every flag, and changed_ signals each change both ways.
 * Finish, and the destructor before it stops the thread, wait until no buffer is pending.
 */
#include "programs/sarvo/background_writer.h"

#include "programs/sarvo/report_file.h"

namespace sarvo::resistance {

BackgroundWriter::BackgroundWriter(std::FILE* file, std::size_t capacity)
    : file_(file), pending_(std::make_unique<char[]>(capacity)), thread_([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter() {
    {
        std::unique_lock lock(mutex_);
        // The destructor waits for the last buffer before it sets stopping_. It never throws, so a
        // failure shows only through Hand or Finish.
        WaitUntilIdle(lock);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

std::unique_ptr<char[]> BackgroundWriter::Hand(std::unique_ptr<char[]> buffer, std::size_t size) {
    {
        std::unique_lock lock(mutex_);
        WaitUntilIdle(lock);
        // The check comes after the wait, so a failed write of the previous buffer is reported on
        // the next Hand or Finish. When it throws, the new buffer is not queued.
        if (failed_) {
            throw files::ReportError("the report cannot be written");
        }
        // After the swap, buffer holds the one the thread last wrote, and that buffer goes back to
        // the caller.
        pending_.swap(buffer);
        pendingSize_ = size;
        hasPending_ = true;
    }
    changed_.notify_all();
    return buffer;
}

void BackgroundWriter::Finish() {
    std::unique_lock lock(mutex_);
    WaitUntilIdle(lock);
    if (failed_) {
        throw files::ReportError("the report cannot be written");
    }
}

void BackgroundWriter::WaitUntilIdle(std::unique_lock<std::mutex>& lock) {
    changed_.wait(lock, [this] { return !hasPending_; });
}

void BackgroundWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return hasPending_ || stopping_; });
        // The thread ends on stopping_ only when nothing is pending.
        if (!hasPending_) {
            return;
        }
        // The buffer is the thread's while it writes; the other one is being filled.
        const char* bytes = pending_.get();
        const std::size_t size = pendingSize_;
        const bool skip = failed_;  // after a failure nothing more is tried
        // fwrite runs without the lock. Callers that reach Hand or Finish meanwhile wait on
        // changed_ until hasPending_ clears.
        lock.unlock();
        const bool written = skip || std::fwrite(bytes, 1, size, file_) == size;
        lock.lock();
        // failed_ is sticky: once a write falls short, every later buffer is skipped and reported
        // as failed.
        failed_ = failed_ || !written;
        hasPending_ = false;
        changed_.notify_all();
    }
}

}  // namespace sarvo::resistance
