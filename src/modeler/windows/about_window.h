#pragma once

namespace vandrel {

void edit3dAboutWinOpen();

} // namespace vandrel
