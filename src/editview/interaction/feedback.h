#pragma once

// What a mode shows and asks while it works.

#include "editview/view.h"

#include <fmt/core.h>

namespace vandrel {

/// Shows a formatted text in the information box.
template <class... Arguments>
void report(const ed3dDrawDef& view, fmt::format_string<const Arguments&...> format,
            const Arguments&... arguments) {
    view.host.report(fmt::format(format, arguments...));
}

void clearReport(const ed3dDrawDef& view);

/// "x=..", "y=.." and "z=..", a line each.
[[nodiscard]] std::string coordinateLines(vector3dDef point);

/// The coordinate lines, under a heading if there is one.
void reportPoint(const ed3dDrawDef& view, vector3dDef point, std::string_view heading = {});

/// Takes away the rubber band that the view shows, and shows the one that `invert` draws with inverting
/// lines. An empty function shows none. The band goes with the release.
void showRubberBand(ed3dDrawDef& view, std::function<void()> invert);

/// A dialog with the fields "x :", "y :" and "z :", each after `prefix`.
[[nodiscard]] vector3dDef askVector(const std::string& title, vector3dDef initial,
                                    const std::string& prefix = {});

/// Makes `action` the document's tool and tells the host.
void switchAction(ed3dDrawDef& view, actionCode action);

} // namespace vandrel
