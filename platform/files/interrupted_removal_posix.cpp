/*
 * A writer claims a slot with a compare-exchange on used and publishes it through ready once the
 * path is copied. The handler only loads those atomics and calls unlink, signal and raise.
 */
#include "platform/files/interrupted_removal.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstring>
#include <mutex>

namespace sarvo::files {

namespace {

constexpr std::size_t kSlots = 16;
// Counts the terminating zero, so a path of 4096 bytes or more is refused.
constexpr std::size_t kLongestPath = 4096;

struct Slot {
    std::atomic<bool> used{false};  // taken by a writer
    std::atomic<bool> ready{false};  // its path is complete: the handler may remove it
    char path[kLongestPath] = {};
};

std::array<Slot, kSlots> slots;

// Restoring the default disposition before raising makes the repeated signal end the program
// instead of calling this handler again.
extern "C" void RemoveAndEnd(int signal) {
    for (Slot& slot : slots) {
        if (slot.ready.load()) {
            ::unlink(slot.path);
        }
    }
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

void InstallOnce() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
            struct sigaction current {};
            // Only a default disposition is replaced, so a handler or an ignore set earlier stays
            // in force.
            if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_DFL &&
                (current.sa_flags & SA_SIGINFO) == 0) {
                struct sigaction removal {};
                removal.sa_handler = &RemoveAndEnd;
                sigemptyset(&removal.sa_mask);
                ::sigaction(signal, &removal, nullptr);
            }
        }
    });
}

}  // namespace

int RegisterInterruptedRemoval(const std::string& path) {
    static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler reads the slots");
    if (path.size() >= kLongestPath) {
        return -1;
    }
    InstallOnce();
    for (std::size_t i = 0; i < kSlots; ++i) {
        bool expected = false;
        if (slots[i].used.compare_exchange_strong(expected, true)) {
            std::memcpy(slots[i].path, path.c_str(), path.size() + 1);
            // Stored only after the copy, so the handler never removes a half-written path.
            slots[i].ready.store(true);
            return static_cast<int>(i);
        }
    }
    return -1;
}

void ForgetInterruptedRemoval(int slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= kSlots) {
        return;
    }
    // ready is cleared before used, so the handler stops seeing the path before another writer can
    // reuse the slot.
    slots[static_cast<std::size_t>(slot)].ready.store(false);
    slots[static_cast<std::size_t>(slot)].used.store(false);
}

}  // namespace sarvo::files
