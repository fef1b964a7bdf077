#pragma once

namespace vandrel {

/// The modeler's whole run, on the program thread. Returns when the user has quit.
void mainApp();

} // namespace vandrel
