/*
 * Runs the demo on the real desktop and returns its status.
 */
#include "desktop_demo.h"
#include "gui/desktop.h"

int main() {
    return vandrel::runOnDesktop(vandrel::runDesktopDemo);
}
