/*
 * Hands `mainApp` to `runOnDesktop`, whose result becomes the exit status.
 */
#include "gui/desktop.h"
#include "modeler/main_app.h"

int main() {
    return vandrel::runOnDesktop(vandrel::mainApp);
}
