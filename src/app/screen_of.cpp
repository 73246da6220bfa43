/*
 * Converts a window's Qt screen into the core's ScreenArea, whole or free part, falling back to
 * kAssumedScreen.
 */
#include "screen_of.h"

#include <QScreen>
#include <QWidget>

namespace cenoskop {

ScreenArea screenAreaOf(const QWidget& window, bool freeArea) {
    const QScreen* s = window.screen();
    if (s == nullptr) return kAssumedScreen;
    const QRect r = freeArea ? s->availableGeometry() : s->geometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

}  // namespace cenoskop
