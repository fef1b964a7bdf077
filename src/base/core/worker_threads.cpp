/*
 * Spreads numbered pieces of work over threads and carries the first exception kept back to the
 * caller. `onThreads` starts pieces through a `workerThreads`, runs refused ones itself, and ends
 * in `join`, which rethrows after the threads have finished. A start can be refused by the system
 * or by a rule shared by the whole process, which has a lock of its own.
 */
#include "base/core/worker_threads.h"

#include <memory>
#include <system_error>
#include <utility>

namespace vandrel {
namespace {

using startRule = std::function<bool()>;

// Set by a test on its own thread while the threads of other work may be starting theirs.
std::mutex ruleLock;
std::shared_ptr<const startRule> threadStartRule;

bool startAllowed() {
    // The lock covers only the copy of the pointer. The rule then runs unlocked, and the copy
    // keeps it alive if another thread replaces it meanwhile.
    std::shared_ptr<const startRule> rule;
    {
        const std::scoped_lock hold(ruleLock);
        rule = threadStartRule;
    }
    return !rule || (*rule)();
}

} // namespace

std::optional<std::jthread> startThread(std::function<void()> work) {
    try {
        if (startAllowed()) {
            return std::jthread(std::move(work));
        }
    } catch (const std::system_error&) {
    }
    return std::nullopt;
}

bool workerThreads::start(std::function<void()> work) {
    // An exception leaving a thread's function would end the program, so it is kept for `join`
    // instead.
    const auto carried = [this, work = std::move(work)] {
        try {
            work();
        } catch (...) {
            keep(std::current_exception());
        }
    };
    std::optional<std::jthread> thread = startThread(carried);
    if (thread) {
        threads.push_back(std::move(*thread));
    }
    return thread.has_value();
}

void workerThreads::join() {
    for (std::jthread& thread : threads) {
        thread.join();
    }
    threads.clear();
    // No thread started here can still write `failure`, so it is taken without the lock. Emptying
    // it lets the object be used again.
    if (std::exception_ptr thrown = std::exchange(failure, nullptr)) {
        std::rethrow_exception(thrown);
    }
}

void workerThreads::runHere(const std::function<void()>& work) {
    try {
        work();
    } catch (...) {
        keep(std::current_exception());
    }
}

bool workerThreads::failed() {
    const std::scoped_lock hold(lock);
    return failure != nullptr;
}

void workerThreads::keep(std::exception_ptr thrown) {
    const std::scoped_lock hold(lock);
    if (!failure) {
        failure = std::move(thrown);
    }
}

void onThreads(int count, const std::function<void(int piece)>& work) {
    workerThreads workers;
    std::vector<int> refused;
    // With a count of 4 and piece 3 refused, pieces 1 and 2 run on threads, then 0 and 3 run here.
    for (int piece = 1; piece < count; ++piece) {
        if (!workers.start([&work, piece] { work(piece); })) {
            refused.push_back(piece);
        }
    }
    if (count > 0) {
        workers.runHere([&work] { work(0); });
    }
    for (const int piece : refused) {
        if (workers.failed()) {
            break;
        }
        workers.runHere([&work, piece] { work(piece); });
    }
    workers.join();
}

void setThreadStartRule(std::function<bool()> allows) {
    auto rule = allows ? std::make_shared<const startRule>(std::move(allows)) : nullptr;
    const std::scoped_lock hold(ruleLock);
    threadStartRule = std::move(rule);
}

} // namespace vandrel
