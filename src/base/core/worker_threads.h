#pragma once

// Where the system refuses a thread (a process limit, a container), work goes on with the threads it has, or
// on the caller's thread alone, and ends as it would on one thread.

#include <exception>
#include <functional>
#include <mutex>
#include <optional>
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

    /// Runs `work` on this thread, keeping what it throws for `join` as a thread's.
    void runHere(const std::function<void()>& work);

    /// Whether the work of a thread, or work run here, has thrown.
    [[nodiscard]] bool failed();

private:
    void keep(std::exception_ptr thrown);

    std::mutex lock;
    std::exception_ptr failure;
    std::vector<std::jthread> threads; ///< Last, so that they are joined before the rest goes.
};

/// A thread of its own for `work`, which must not throw; none when the system refuses one. For a thread
/// that is not one piece of shared work, such as the program thread.
[[nodiscard]] std::optional<std::jthread> startThread(std::function<void()> work);

/// Runs `work(piece)` for each of the `count` pieces: the first on this thread, the others on threads of
/// their own, and on this thread after the first those that no thread could be had for. Once a piece has
/// thrown, this thread begins none of those that no thread took, while the pieces already running on
/// threads go on to their end. Returns once every piece begun has ended, throwing the first exception that
/// escaped any.
void onThreads(int count, const std::function<void(int piece)>& work);

/// For tests: while set, each thread start asks `allows` first and fails as a refused one when it answers
/// false. It is called on whatever thread starts one, so it must be safe to call from several at once; it
/// may be set or cleared while other threads start theirs.
void setThreadStartRule(std::function<bool()> allows);

} // namespace vandrel
