#pragma once

// Where the system refuses a thread (a process limit, a container), work goes on with the threads it has, or
// on the caller's thread alone, and ends as it would on one thread.

#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vandrel {

/// Threads started for one piece of work, joined when it ends.
class workerThreads {
public:
    workerThreads() = default;
    workerThreads(const workerThreads&) = delete;
    workerThreads& operator=(const workerThreads&) = delete;
    /// Joins what is still running; a failure not yet thrown by `join` is dropped.
    ~workerThreads() = default;

    /// Starts `work` on a thread of its own. False, with nothing started, when no thread can be had.
    [[nodiscard]] bool start(std::function<void()> work);

    /// How many threads were started.
    [[nodiscard]] int size() const { return static_cast<int>(threads.size()); }

    /// Waits for every thread started, then throws the first exception that escaped the work of any.
    void join();

private:
    std::mutex lock;
    std::exception_ptr failure;
    std::vector<std::jthread> threads; ///< Last, so that they are joined before the rest goes.
};

/// Runs `work(piece)` for each of the `count` pieces: the first on this thread, the others on threads of
/// their own, and on this thread after the first those that no thread could be had for. Returns once all
/// have ended, throwing the first exception that escaped any of them.
void onThreads(int count, const std::function<void(int piece)>& work);

/// For tests: while set, each thread start asks `allows` first and fails as a refused one when it answers
/// false. It is called on whatever thread starts one, so it must be safe to call from several at once.
void setThreadStartRule(std::function<bool()> allows);

} // namespace vandrel
