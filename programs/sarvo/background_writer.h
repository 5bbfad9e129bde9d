#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>

namespace sarvo::resistance {

// Writes full buffers to an open file on a thread of its own, so that the text of the
// next buffer is made while this one goes to the disk. Two buffers take turns: the one
// being filled, and the one being written. The file is the writer's alone from its
// construction to its destruction, which waits for the last buffer and ends the thread.
class BackgroundWriter {
public:
    BackgroundWriter(std::FILE* file, std::size_t capacity);
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // Hands the first `size` bytes of `buffer` over to be written, and gives back the
    // buffer written before it (of the same capacity) to fill next, once the thread is
    // done with it. Throws ReportError when a write has failed.
    std::unique_ptr<char[]> Hand(std::unique_ptr<char[]> buffer, std::size_t size);

    // Waits until every buffer handed over is in the file. Throws ReportError when a
    // write has failed.
    void Finish();

private:
    void Run();
    void WaitUntilIdle(std::unique_lock<std::mutex>& lock);

    std::FILE* file_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::unique_ptr<char[]> pending_;
    std::size_t pendingSize_ = 0;
    bool hasPending_ = false;
    bool failed_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: it starts once everything above is ready
};

}  // namespace sarvo::resistance
