/*
 * Installs a rule that decides for each thread start whether it may go ahead, counts the answers,
 * and removes the rule when the object dies.
 */
#include "support/base/refused_threads.h"

#include "base/core/worker_threads.h"

namespace vandrel {

std::span<const refusalRowDef> everyRefusal() {
    static constexpr refusalRowDef rows[] = {{refusedStarts::none, "none refused"},
                                             {refusedStarts::all, "all refused"},
                                             {refusedStarts::everySecond, "every second refused"},
                                             {refusedStarts::allButFirst, "all but the first refused"}};
    return rows;
}

refusedThreads::refusedThreads(refusedStarts starts) {
    // The rule shares ownership of the counts, so they stay valid for as long as a copy of it
    // exists.
    setThreadStartRule([counts = counts, starts] {
        // Each start gets its own number, even when several threads ask at once. Of four starts,
        // `everySecond` lets 0 and 2 through.
        const int start = counts->asked.fetch_add(1);
        const bool allowed = starts == refusedStarts::none ||
                             (starts == refusedStarts::everySecond && start % 2 == 0) ||
                             (starts == refusedStarts::allButFirst && start == 0);
        counts->refused += allowed ? 0 : 1;
        return allowed;
    });
}

refusedThreads::~refusedThreads() {
    setThreadStartRule({});
}

} // namespace vandrel
