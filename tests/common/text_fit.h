#pragma once
// Which texts of a screen cannot be shown whole: labels, buttons, check
// boxes and option buttons, frame captions, text boxes and grid cells that
// are visible and whose text does not fit their room at the font they are
// drawn in (wrapped where the control wraps, never broken inside a word),
// that stand outside the grid's visible area, or that lie under a scroll
// bar the screen lays over its parts; and controls a frame stacked above
// them covers (a frame over another frame's boxes, buttons or grids); and
// number boxes too narrow for the longest figure they can hold, boxes of
// words too narrow for the longest text they are meant to take
// (longestMeantText), whatever they show at the moment. Each
// entry names the control, its text and the room it needs against the room
// it has, or the frame that covers it.
//
// Judge a screen with the program's own font (useScreenFont) set on the
// application before the screen is built (ProgramFontInUse).

#include <string>
#include <vector>

#include <QFont>
#include <QString>

class QWidget;

namespace ovix::test {

std::vector<std::string> cutTexts(const QWidget* screen);

// The program's own font and style on the application while it lives,
// whatever an earlier test left; what was there before comes back after.
// End it only once the screens drawn in it are gone.
class ProgramFontInUse {
public:
    ProgramFontInUse();
    ~ProgramFontInUse();
    ProgramFontInUse(const ProgramFontInUse&) = delete;
    ProgramFontInUse& operator=(const ProgramFontInUse&) = delete;

private:
    QFont font_;
    QString styleSheet_;
};

}  // namespace ovix::test
