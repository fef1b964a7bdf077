/*
 * Works the modeler through its GUI driver with random gestures, one gesture or skipped gesture to
 * a step. A step first looks at which window is newest: the main window alone, a file selector and
 * any other dialog each have their own weighted choices. The choices draw on one generator, so an
 * added or dropped draw changes what follows it. The words for a step are added before its input
 * is sent, so they can still be read when that input throws. leaveDialog uses no random state and
 * can be called by itself.
 */
#include "support/modeler/random_user.h"

#include "editview/projection.h"
#include "gui/widgets/button.h"
#include "gui/widgets/input.h"
#include "modeler/main_window/main_window.h"
#include "support/toolwindows/dialog_steps.h"

namespace vandrel {
namespace {

constexpr const char* goodAnswers[] = {"1", "2", "3", "5", "0.5", "12"};

// A key listed twice is drawn twice as often: 'a' and enter each come up 2 times in 26.
constexpr keyCode viewKeys[] = {'a',
                                'a',
                                'n',
                                'x',
                                'y',
                                'z',
                                'c',
                                'f',
                                'r',
                                '+',
                                '-',
                                ' ',
                                keys::enter,
                                keys::enter,
                                keys::left,
                                keys::up,
                                keys::pageUp,
                                keys::del,
                                keys::copy,
                                keys::paste,
                                keys::function(2),
                                keys::function(3),
                                keys::function(5),
                                keys::function(6),
                                keys::function(7),
                                keys::function(8)};

/// The file selector's answer: always a file of the current folder, of the kind asked for.
void chooseFile(guiDriver& gui, std::string_view baseName) {
    // The filter is read from the last input field, and the name goes into the first. A filter
    // "*.xyz" turns "a" into "a.xyz". Without a dot, rfind gives npos, which min cuts to the size,
    // so substr gives an empty ending instead of throwing.
    const std::string filter = gui.all<inputObjDef>().back()->text;
    gui.fillInput(0,
                  std::string(baseName) + filter.substr(std::min(filter.rfind('.'), filter.size())) + "\r");
}

/// Where the tools have something to take hold of.
std::vector<vector3dDef> handlesOf(const edit3dDef& document) {
    // The four fixed points keep the list from being empty, which oneOf needs when nothing is
    // selected.
    std::vector<vector3dDef> handles = {{}, {10, 10, 0}, {10, -10, 0}, {0, 0, 10}};
    for (const editObj3dDef* object : document.selection.objects()) {
        // Entries are repeated to weight the draw against the vertices, of which at most 16 count.
        // One object with 100 vertices and no bones gives 4 + 4 + 4 + 16 = 28 entries, so its
        // centre is drawn 4 times in 28.
        handles.insert(handles.end(), 4, object->center);
        handles.insert(handles.end(), 4, object->maxCorner);
        for (const bone3dDef& bone : object->skeleton.bones) {
            handles.insert(handles.end(), 4, bone.center + bone.zAxis * bone.length);
        }
        for (const point3dDef& vertex : object->mesh.vertices | std::views::take(16)) {
            handles.push_back(vertex.local);
        }
    }
    return handles;
}

} // namespace

void leaveDialog(guiDriver& gui, bool accepting) {
    const std::vector<buttonObjDef*> buttons = gui.all<buttonObjDef>();
    if (gui.title() == "File" && accepting) {
        chooseFile(gui, "a");
        return;
    }
    if (gui.title() == "3d Speed Test") {
        gui.fillInput(0, "1");
    }
    // The wanted answer comes first and the others are fallbacks, so a box with nothing but "Ok"
    // is closed even when cancelling. One button is clicked for each call.
    for (const char* label : {accepting ? "Ok" : "Cancel", "Ok", "OK", "Close", "Exit", "Cancel"}) {
        if (const auto button = std::ranges::find(buttons, label, &buttonObjDef::label);
            button != buttons.end()) {
            gui.click(**button);
            return;
        }
    }
    if (!gui.all<menuObjDef>().empty()) {
        chooseMenuItem(gui, "File", "Exit");
    } else {
        // With no known label and no menu, the first button stands for accepting and the last for
        // cancelling. A window without buttons makes at() throw.
        gui.click(*buttons.at(accepting ? 0 : buttons.size() - 1));
    }
}

void randomUser::step() {
    description = gui.title() + ": ";
    if (gui.windowCount() == 1) {
        useMainWindow();
    } else if (gui.title() == "File") {
        answerFileSelector();
    } else {
        useDialog();
    }
}

int randomUser::below(int limit) {
    // Gives 0 to limit - 1. A limit of zero or less counts as 1 and gives 0, which avoids a
    // remainder by zero but means that oneOf must not be given an empty list.
    return static_cast<int>(random() % std::max(limit, 1));
}

pointDef randomUser::somewhereIn(const graphObjDef& box) {
    // Braces are evaluated from left to right, so x takes the first draw and y the second with
    // every compiler.
    return {box.x + below(box.width), box.y + below(box.height)};
}

pointDef randomUser::aimInView() {
    const ed3dDrawDef& view = win3d().views[below(win3d().visibleViewCount)];
    const pointDef handle = viewProjection(view).toScreen(oneOf(handlesOf(win3d().document))).pixel;
    // A handle that projects outside the view is dropped for a random point inside it, as is one
    // in five of the others, so empty places are tried too.
    return view.head.contains(handle.x, handle.y) && !oneIn(5) ? handle : somewhereIn(view.head);
}

void randomUser::gestureAt(pointDef at) {
    // Of ten kinds, 0 to 2 click, 3 to 6 drag, 7 clicks the secondary button, and 8 and 9 press a
    // key.
    const int kind = below(10);
    description +=
        "gesture " + std::to_string(kind) + " at " + std::to_string(at.x) + ", " + std::to_string(at.y);
    if (oneIn(5)) {
        gui.hold({oneOf(std::array{keys::leftShift, keys::leftControl, keys::leftOption})});
    }
    if (kind < 3) {
        gui.click(at);
    } else if (kind < 7) {
        const int reach = oneIn(8) ? 600 : 40;
        // The offset runs from -reach to reach - 1, so -40 to 39 for most drags. The long reach of
        // 600 can carry the pointer out of the view.
        gui.drag(at, {at.x + below(2 * reach) - reach, at.y + below(2 * reach) - reach}, 2);
    } else if (kind < 8) {
        gui.click(at, pointerButton::secondary);
    } else {
        // Sometimes in the middle of a drag.
        const bool dragging = oneIn(4);
        const int windows = gui.windowCount();
        const keyCode key = oneOf(viewKeys);
        description += ", key " + std::to_string(key);
        dragging ? gui.press(at) : gui.moveTo(at);
        // The press or move may itself have opened or closed a window. The key is then left out,
        // since it would go to a window it was not chosen for.
        if (gui.windowCount() == windows) {
            gui.key(key);
        }
        // The release is sent even when the key was left out, or the button would stay down into
        // the next step.
        if (dragging) {
            gui.moveTo({at.x + 9, at.y + 9});
            gui.release({at.x + 9, at.y + 9});
        }
    }
    // Lets go of the modifier that may have been held since the start, so that it does not leak
    // into later steps.
    gui.hold({});
}

void randomUser::pressTool(const toolGrpObjDef& group) {
    const int tool = below(countOf(group.tools));
    description += "tool " + std::to_string(tool) + " " + group.tools[tool].name;
    const graphObjDef place = toolGrpLayout(group)[tool];
    gui.click(pointDef{place.x + place.width / 2, place.y + place.height / 2});
}

void randomUser::chooseAnyMenuItem() {
    // Needs at least one menu in the window; useDialog checks for one before it calls.
    const menuObjDef& menu = *oneOf(gui.all<menuObjDef>());
    const std::string label = oneOf(menu.items).label;
    description += "menu " + label;
    // Quit would end the run, so this step sends no input, though its words still name the item.
    if (label != "Quit") {
        chooseMenuItem(gui, menu.label, label);
    }
}

void randomUser::answerFileSelector() {
    if (oneIn(5)) {
        gui.clickButton("Cancel");
    } else {
        // The three entries of "a" make the same file come up in three of five answers that are
        // not a cancel.
        chooseFile(gui, oneOf(std::array{"a", "a", "a", "b", "missing/a"}));
    }
}

void randomUser::useMainWindow() {
    win3dDef& window = win3d();
    // The choice is a percentage: 32 for the panel, 6 for the selector, 8 for menus, 6 for the
    // object list, 2 for the draw type, 1 for a resize and the remaining 45 for the views.
    const int choice = below(100);
    if (window.isBusy()) {
        description += "stop";
        gui.key(keys::control('f'));
    } else if (choice < 32) {
        pressTool(window.panel);
    } else if (choice < 38) {
        pressTool(window.selector);
    } else if (choice < 46) {
        chooseAnyMenuItem();
    } else if (choice < 52) {
        gestureAt({window.objectList.head.x + 20, window.objectList.head.y + below(60)});
    } else if (choice < 54) {
        const graphObjDef& combo = window.parameters.drawType.head;
        description += "draw type";
        // Presses near the right end of the combo and lets go 22 to 111 pixels below its top, so
        // one drag both opens the list and picks from it.
        gui.drag({combo.x + combo.width - 8, combo.y + 10}, {combo.x + 20, combo.y + 22 + below(90)}, 1);
    } else if (choice < 55) {
        description += "resize";
        gui.resize(mainWindowWidth + below(200), mainWindowHeight + below(200));
    } else {
        gestureAt(aimInView());
    }
}

void randomUser::useDialog() {
    const std::vector<inputObjDef*> inputs = gui.all<inputObjDef>();
    const int choice = below(10);
    // The speed test is left at once, whatever the choice, and is not played with.
    if (choice < 4 || gui.title() == "3d Speed Test") {
        description += "leave";
        leaveDialog(gui, !oneIn(4));
    } else if (choice < 6 && !inputs.empty()) {
        const int line = below(countOf(inputs));
        const std::string answer = oneIn(3) ? oneOf(badAnswers) : oneOf(goodAnswers);
        description += "line " + std::to_string(line) + " := " + answer;
        // An inactive field gets no typing, so such a step does nothing.
        if (inputs[line]->active) {
            gui.fillInput(line, answer + (oneIn(2) ? "\r" : ""));
        }
    } else if (choice < 7 && !gui.all<menuObjDef>().empty()) {
        chooseAnyMenuItem();
    } else {
        const pointDef at = somewhereIn(*oneOf(graphWinList().back()->objects).object.head);
        description += "touch " + std::to_string(at.x) + ", " + std::to_string(at.y);
        // Each offset is a product of two draws, at most 2 * 8 = 16 and zero in 11 of 27 cases, so
        // many touches are plain clicks or very short drags.
        gui.drag(at, {at.x + below(3) * below(9), at.y + below(3) * below(9)}, 1);
    }
}

} // namespace vandrel
