/*
 * Shows texts in rows beside a scroll bar and lets clicks and keys select among them.
 * `selectEvent` offers an event first to the bar, then to the keys, then to the rows. The bar is
 * built anew from `scroll` each time, so the list holds all lasting state and copies a moved bar's
 * position back. `firstShown` turns that position into a row for both drawing and clicking, which
 * keeps the row clicked the same as the row seen.
 */
#include "gui/widgets/select_list.h"

#include "base/core/numbers.h"
#include "gui/widgets/paint.h"
#include "gui/widgets/scroll_bar.h"

#include <utility>

namespace vandrel {

namespace {

constexpr int pageStep = 100;

int rowCount(const selectObjDef& list) {
    return (list.head.height - 6) / lineHeight;
}

int firstShown(const selectObjDef& list) {
    // With 30 texts, 10 rows and a scroll of 250, 20 texts are hidden and the list starts at 20 *
    // 250 / 1000 = 5. A list that fits hides 0 and starts at 0 whatever the scroll. The 64 bits
    // keep the product from overflowing in long lists.
    const std::int64_t hidden = std::max(countOf(list.texts) - rowCount(list), 0);
    return saturate(hidden * insideDomain(list.scroll, 0, scrollRange) / scrollRange);
}

bool singleSelection(const selectObjDef& list) {
    return list.maximum <= 1;
}

void drawEntries(selectObjDef& list, const graphObjDef& area) {
    const int first = firstShown(list);
    // This goes one entry past the full rows, so a last row that fits only in part is still drawn.
    // The clipping in `selectDraw` cuts off what passes the edge.
    const int last = std::min(first + rowCount(list), countOf(list.texts) - 1);
    for (int index = first; index <= last; ++index) {
        putBlackText(list.texts[index], area.x + 3, area.y + (index - first + 1) * lineHeight);
    }
    for (int& index : list.selected) {
        // The reference writes the limit back, so an index left from a longer list moves to the
        // last entry for good. Empty texts would store -1 here, which is why `selectDraw` tests
        // for them first.
        index = std::min(index, countOf(list.texts) - 1);
        outlineBox({.y = area.y + (index - first) * lineHeight + 1,
                    .x = area.x,
                    .width = area.width - 1,
                    .height = lineHeight},
                   colors::black);
    }
}

void scrollTo(selectObjDef& list, int scroll) {
    list.scroll = insideDomain(scroll, 0, scrollRange);
    objDraw(list);
}

loopAction stepSelection(selectObjDef& list, int step) {
    const int last = countOf(list.texts) - 1;
    // Steps stop at both ends: of 5 texts, a step down from 4 stays at 4 and still calls back.
    // Without exactly one selected entry the step starts at 0. The list must not be empty, which
    // `selectEvent` ensures.
    list.selected = {list.selected.size() == 1 ? insideDomain(list.selected[0] + step, 0, last) : 0};
    objDraw(list);
    return list.callback();
}

loopAction handleKey(selectObjDef& list, keyCode key) {
    // With several selections allowed the arrow keys do nothing, since there is no one entry to
    // step from.
    if ((key == keys::up || key == keys::down) && singleSelection(list)) {
        return stepSelection(list, key == keys::up ? -1 : 1);
    }
    if (key == keys::pageUp || key == keys::pageDown) {
        scrollTo(list, list.scroll + (key == keys::pageUp ? -pageStep : pageStep));
    } else if (key == keys::home || key == keys::end) {
        scrollTo(list, key == keys::home ? 0 : scrollRange);
    }
    return loopAction::proceed;
}

/// False when the list's limits refuse the change.
bool selectClicked(selectObjDef& list, int index) {
    const auto found = std::ranges::find(list.selected, index);
    const int count = countOf(list.selected);
    // A single selection is replaced and so never refused. Otherwise a click toggles within the
    // limits: with a minimum of 1, a maximum of 3 and only entry 2 selected, a click on 2 is
    // refused and a click on 4 adds it.
    if (singleSelection(list)) {
        list.selected = {index};
    } else if (found != list.selected.end() && count > list.minimum) {
        list.selected.erase(found);
    } else if (found == list.selected.end() && count < list.maximum) {
        list.selected.push_back(index);
    } else {
        return false;
    }
    return true;
}

/// The bar keeps a drag that began on it. Else a drag that strays sideways would end by selecting a row.
bool goesToBar(selectObjDef& list, const graphObjDef& bar, const eventDef& event) {
    const bool overBar = bar.contains(event.x, event.y);
    switch (event.type) {
    case eventType::press:
        list.barHeld = overBar;
        return overBar;
    case eventType::move:
        return list.barHeld || overBar;
    case eventType::release:
        // The exchange stands first so that the hold ends with every release, also one over the
        // bar.
        return std::exchange(list.barHeld, false) || overBar;
    default:
        return overBar;
    }
}

// The unsigned parameter makes bytes from 128 up sort after the ASCII letters, and they pass
// through unchanged.
int capital(unsigned char byte) {
    return byte >= 'a' && byte <= 'z' ? byte - 'a' + 'A' : byte;
}

} // namespace

int selectObjDef::selectedIndex() const {
    // For an empty list the count less one is already -1, so no separate test is needed.
    return selected.empty() ? -1 : std::min(selected.front(), countOf(texts) - 1);
}

void selectDraw(selectObjDef& list) {
    const graphObjDef& box = list.head;
    fillBox(box, faceColor);
    sunkenFrame(box);
    scrollObjDef bar = innerScrollBar(box, list.scroll);
    scrollDraw(bar);
    const graphObjDef area{.y = box.y + 3, .x = box.x + 3, .width = box.width - 27, .height = box.height - 9};
    fillBox(area, colors::white);
    if (!list.texts.empty()) {
        clipToBox(area);
        drawEntries(list, area);
        endClip();
    }
}

loopAction selectEvent(selectObjDef& list, const eventDef& event) {
    // `scrollEvent` moves only this temporary bar. The list takes over the position and redraws,
    // but its own callback is not called for scrolling.
    if (scrollObjDef bar = innerScrollBar(list.head, list.scroll); goesToBar(list, bar.head, event)) {
        scrollEvent(bar, event);
        if (bar.position != list.scroll) {
            scrollTo(list, bar.position);
        }
    } else if (event.type == eventType::key && !list.texts.empty()) {
        return handleKey(list, event.key);
    } else if (event.type == eventType::release) {
        // This inverts the row placing of `drawEntries`. A release below the last text gives an
        // index past the end and is ignored.
        const int index = (event.y - list.head.y - 3) / lineHeight + firstShown(list);
        if (index >= 0 && index < countOf(list.texts) && selectClicked(list, index)) {
            objDraw(list);
            return list.callback();
        }
    }
    return loopAction::proceed;
}

int selectCmp(std::string_view a, std::string_view b) {
    // A text that begins another sorts before it: "AB" against "abc" gives -1, while "ABC" against
    // "abc" gives 0.
    const auto order = std::lexicographical_compare_three_way(
        a.begin(), a.end(), b.begin(), b.end(),
        [](char left, char right) { return capital(left) <=> capital(right); });
    return std::is_lt(order) ? -1 : std::is_gt(order) ? 1 : 0;
}

void selectSort(selectObjDef& list) {
    // Being stable, the sort leaves texts that differ only in case in the order they had.
    std::ranges::stable_sort(list.texts,
                             [](std::string_view a, std::string_view b) { return selectCmp(a, b) < 0; });
    // The selection holds positions, not texts, so it does not follow an entry that moves. An
    // empty selection stays empty.
    if (!list.selected.empty()) {
        list.selected.front() = 0;
    }
    list.scroll = 0;
}

} // namespace vandrel
