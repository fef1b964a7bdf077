#pragma once

#include "base/core/id_list.h"

#include <string_view>

namespace vandrel {

/// The sum of the bytes plus the length.
[[nodiscard]] inline int hashStringFunc(std::string_view text) {
    int sum = countOf(text);
    for (const unsigned char byte : text) {
        sum += byte;
    }
    return sum;
}

/// A chained hash table whose order is defined: bucket by bucket, the newest element of a bucket first.
/// `hash` gives values of 0 or more.
template <class T, auto hash = hashStringFunc>
class hashTableDef {
public:
    explicit hashTableDef(int bucketCount) : buckets(std::max(bucketCount, 1)) {}

    [[nodiscard]] int nbElem() const { return count; }
    [[nodiscard]] bool elemInList(const T& data) const { return buckets[bucketOf(data)].elemInList(data); }

    void addElem(T data, callSite where = callSite::current()) {
        idList<T>& bucket = buckets[bucketOf(data)];
        bucket.addElem(std::move(data), where);
        ++count;
    }

    void delElem(const T& data) { count -= buckets[bucketOf(data)].delElem(data) ? 1 : 0; }

    /// Moves every element, with its id, into one list.
    [[nodiscard]] idList<T> concatenate() {
        idList<T> all;
        for (idList<T>& bucket : buckets) {
            all.addList(bucket);
        }
        count = 0;
        return all;
    }

    /// New elements with the same data, in the reverse of the table's order.
    [[nodiscard]] idList<T> toList() const {
        idList<T> all;
        for (const idList<T>& bucket : buckets) {
            for (const listElemDef<T>& elem : bucket) {
                all.addElem(elem.data);
            }
        }
        return all;
    }

private:
    [[nodiscard]] int bucketOf(const T& data) const { return hash(data) % countOf(buckets); }

    trackedVector<idList<T>> buckets;
    int count = 0;
};

} // namespace vandrel
