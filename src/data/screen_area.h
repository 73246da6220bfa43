// Where the windows go on the screen: one rule for every window the program centres, and the
// screen the windows are sized for when the system reports none.
#pragma once

namespace cenoskop {

// A rectangle in pixels: a control's place in its window, a screen's on the desktop.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A screen's area: its place on the desktop and its size.
using ScreenArea = Rect;

// The screen assumed when the system names none (a window not yet on any screen).
inline constexpr ScreenArea kAssumedScreen{0, 0, 1280, 1024};

// The top-left corner of a window `width` × `height` centred on `area`; a window larger than the
// area overhangs it evenly on both sides.
struct ScreenPlace {
    int left = 0;
    int top = 0;
    friend bool operator==(const ScreenPlace&, const ScreenPlace&) = default;
};
constexpr ScreenPlace centredOn(const ScreenArea& area, int width, int height) {
    return {area.x + (area.width - width) / 2, area.y + (area.height - height) / 2};
}

}  // namespace cenoskop
