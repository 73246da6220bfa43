// A window's border as designed: whether the user can size it and which buttons its caption
// has. The Qt windows apply it and decide none of it themselves.
#pragma once

namespace cenoskop {

struct WindowBorder {
    bool sizeable = true;
    bool minimiseButton = true;
    bool maximiseButton = true;
    bool closeButton = true;
    friend bool operator==(const WindowBorder&, const WindowBorder&) = default;
};

}  // namespace cenoskop
