#include "base/core/worker_threads.h"

#include <system_error>
#include <utility>

namespace vandrel {
namespace {

std::function<bool()> threadStartRule;

} // namespace

bool workerThreads::start(std::function<void()> work) {
    const auto carried = [this, work = std::move(work)] {
        try {
            work();
        } catch (...) {
            const std::scoped_lock hold(lock);
            if (!failure) {
                failure = std::current_exception();
            }
        }
    };
    try {
        if (threadStartRule && !threadStartRule()) {
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        }
        threads.emplace_back(carried);
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void workerThreads::join() {
    for (std::jthread& thread : threads) {
        thread.join();
    }
    threads.clear();
    if (std::exception_ptr thrown = std::exchange(failure, nullptr)) {
        std::rethrow_exception(thrown);
    }
}

void onThreads(int count, const std::function<void(int piece)>& work) {
    workerThreads workers;
    std::vector<int> refused;
    for (int piece = 1; piece < count; ++piece) {
        if (!workers.start([&work, piece] { work(piece); })) {
            refused.push_back(piece);
        }
    }
    if (count > 0) {
        work(0);
    }
    for (const int piece : refused) {
        work(piece);
    }
    workers.join();
}

void setThreadStartRule(std::function<bool()> allows) {
    threadStartRule = std::move(allows);
}

} // namespace vandrel
