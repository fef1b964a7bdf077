/*
 * Feeds a reader shortened and altered copies of good data, one call for each copy, and leaves it
 * to the reader to check what comes of them.
 */
#include "support/base/damage.h"

#include <algorithm>
#include <array>
#include <random>

namespace vandrel {

void forEachCut(const std::string& whole, const damagedDataFunc& read, int count) {
    const std::size_t cuts = std::min<std::size_t>(count, whole.size());
    for (std::size_t cut = 0; cut < cuts; ++cut) {
        // Lengths are spread evenly: 1001 bytes and 100 cuts give 0, 10, 20 and so on up to 1000.
        // A single byte gives just the empty text, and empty data gives no call.
        read(whole.substr(0, cut * (whole.size() - 1) / std::max<std::size_t>(cuts - 1, 1)));
    }
}

void forEachFlip(const std::string& whole, const damagedDataFunc& read, int count) {
    constexpr std::size_t headSize = 64;
    constexpr std::array<char, 4> extremes = {'\x00', '\x7F', '\x80', '\xFF'};
    std::mt19937 random(1);
    for (int round = 0; round < count && !whole.empty(); ++round) {
        std::string damaged = whole;
        for (int change = 0; change <= round % 3; ++change) {
            const std::size_t reach = random() % 2 == 0 ? std::min(headSize, whole.size()) : whole.size();
            char& byte = damaged[random() % reach];
            // A change may write the value the byte already had, so `read` must accept an
            // undamaged copy as well.
            byte = random() % 2 == 0 ? extremes[random() % extremes.size()]
                                     : static_cast<char>(byte ^ 1 << random() % 8);
        }
        read(damaged);
    }
}

void forEachDamage(const std::string& whole, const damagedDataFunc& read) {
    forEachCut(whole, read);
    forEachFlip(whole, read);
}

} // namespace vandrel
