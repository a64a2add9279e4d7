#pragma once
// The program's font and the look of its frames, set on the application
// once at start: the screens are laid out in twips for it. Tests that judge
// whether texts fit set it the same way.

class QApplication;

namespace ovix {

void useScreenFont(QApplication& app);

}  // namespace ovix
