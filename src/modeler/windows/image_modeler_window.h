#pragma once

namespace vandrel {

/// Lets the user mark points on photographs and view them in 3D. The work stays from one call to the next.
void imgModelerWinOpen();

/// Forgets the photographs and their marks.
void freeImgModeler();

} // namespace vandrel
