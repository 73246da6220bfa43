// A top-level window's frame: its border as designed, and its place and size given for the
// whole window, frame included (Qt's resize sizes only the inner area).
#pragma once

#include <QMargins>
#include <QRect>
#include <Qt>
#include <functional>

#include "app/core/window_border.h"

class QWidget;

namespace cenoskop {

// The window flags of a top-level window with this border (caption buttons).
Qt::WindowFlags windowFlagsFor(const WindowBorder& border);

// Applies the border: the caption's buttons and, for a border that cannot be sized, the
// window's present size fixed.
void applyWindowBorder(QWidget& window, const WindowBorder& border);

// Sizes and places `window` so that its frame covers `whole`. The frame's size is known once
// the window system has framed the window, so for a hidden window it is applied again when
// the frame becomes known after showing.
void setWholeWindowGeometry(QWidget& window, const QRect& whole);
// The same where the whole window's place and size depend on the frame's size.
void setWholeWindowGeometry(QWidget& window,
                            const std::function<QRect(const QMargins& frame)>& whole);

}  // namespace cenoskop
