#pragma once
// The size of the display the program runs on. Tests inject sizes, since the
// offscreen platform always reports 800 x 600.

#include "platform/twips.h"

namespace ovix {

class ScreenInfo {
public:
    virtual ~ScreenInfo() = default;
    virtual int widthPixels() const = 0;
    virtual int heightPixels() const = 0;
    virtual int twipsPerPixelX() const { return kTwipsPerPixel; }
    virtual int twipsPerPixelY() const { return kTwipsPerPixel; }

    int widthTwips() const { return widthPixels() * twipsPerPixelX(); }
    int heightTwips() const { return heightPixels() * twipsPerPixelY(); }
};

}  // namespace ovix
