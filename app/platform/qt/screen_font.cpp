#include "platform/qt/screen_font.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>

namespace ovix {

// The screens are laid out in twips for the narrow 8-point sans font of the
// platform they were designed on. A condensed sans of the same size keeps
// their captions and figures inside their controls; the plain sans is the
// fallback where the condensed face is not installed.
void useScreenFont(QApplication& app) {
    for (const char* family : {"DejaVu Sans Condensed", "DejaVu Sans"}) {
        QFont font(QString::fromLatin1(family));
        font.setPointSizeF(8.0);
        if (QFontInfo(font).family() == font.family()) {
            app.setFont(font);
            break;
        }
    }
    // Frame captions sit on the frame's top line, as the layouts expect, not
    // above it.
    app.setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 7px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 6px;"
        " padding: 0px 2px; }"));
}

}  // namespace ovix
