#pragma once
// Screen lengths are written in twips (1/1440 inch); the program lays them out
// at a fixed 15 twips to the pixel, whatever the display's own density, so a
// screen of 1024 x 768 pixels is 15360 x 11520 twips.

namespace ovix {

inline constexpr int kTwipsPerPixel = 15;

// Twips to whole pixels, to the nearest pixel (a twip count never lies exactly
// half-way between two pixels at 15 to the pixel).
constexpr int tw(int twips) {
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

constexpr int pixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

}  // namespace ovix
