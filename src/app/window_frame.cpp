/*
 * Sets window flags from a border description and places a window by its whole outer rectangle,
 * frame included. applyWhole subtracts the current frame margins from the requested rectangle to
 * get the client size, then moves to its top-left, which Qt treats as the frame's position. A
 * window not yet shown usually has no margins yet, so a FollowTheFrame object, a child of the
 * window, filters its events and applies the same rule again once the margins change.
 */
#include "window_frame.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <utility>

namespace cenoskop {

namespace {

QMargins frameOf(const QWidget& window) {
    return window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
}

using WholeRule = std::function<QRect(const QMargins& frame)>;

void applyWhole(QWidget& window, const WholeRule& rule) {
    const QMargins frame = frameOf(window);
    const QRect whole = rule(frame);
    // For example, a whole rectangle of 800×600 with margins 8, 31, 8, 8 gives a client of
    // 784×561; with no window handle the margins are zero and the client takes the whole size.
    window.resize(whole.width() - frame.left() - frame.right(),
                  whole.height() - frame.top() - frame.bottom());
    window.move(whole.topLeft());  // a window's position is its frame's
}

// Applies the geometry again while the window system frames the shown window: the frame's
// size becomes known after the window appears (a window manager adds it later, then moves or
// resizes the window). It stops at the user's first input, or once a frame has been
// accounted for.
class FollowTheFrame : public QObject {
  public:
    FollowTheFrame(QWidget& window, WholeRule rule)
        : QObject(&window), window_(&window), rule_(std::move(rule)), applied_(frameOf(window)) {
        window.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_) return false;
        switch (event->type()) {
            case QEvent::Show:
            case QEvent::Move:
            case QEvent::Resize:
                // Deferred so that follow reads the margins after this event has been handled.
                QTimer::singleShot(0, this, [this] { follow(); });
                break;
            case QEvent::MouseButtonPress:
            case QEvent::NonClientAreaMouseButtonPress:
            case QEvent::KeyPress:
            case QEvent::Hide:
                stop();
                break;
            default:
                break;
        }
        return false;
    }

  private:
    void follow() {
        if (!window_ || !window_->isVisible()) return;
        const QMargins frame = frameOf(*window_);
        // Applies again only when the margins differ from those last used; null margins after a
        // change keep the follower waiting, and non-null ones end it.
        if (frame == applied_) return;
        applied_ = frame;
        applyWhole(*window_, rule_);
        if (!frame.isNull()) stop();
    }
    void stop() {
        if (window_) window_->removeEventFilter(this);
        deleteLater();
    }

    QPointer<QWidget> window_;
    WholeRule rule_;
    QMargins applied_;
};

}  // namespace

Qt::WindowFlags windowFlagsFor(const WindowBorder& border) {
    Qt::WindowFlags flags =
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    if (border.minimiseButton) flags |= Qt::WindowMinimizeButtonHint;
    if (border.maximiseButton) flags |= Qt::WindowMaximizeButtonHint;
    if (border.closeButton) flags |= Qt::WindowCloseButtonHint;
    return flags;
}

void applyWindowBorder(QWidget& window, const WindowBorder& border) {
    window.setWindowFlags(windowFlagsFor(border));
    // Freezes the size the window has at this call, so callers set the wanted size first.
    if (!border.sizeable) window.setFixedSize(window.size());
}

void setWholeWindowGeometry(QWidget& window, const QRect& whole) {
    setWholeWindowGeometry(window, [whole](const QMargins&) { return whole; });
}

void setWholeWindowGeometry(QWidget& window, const WholeRule& whole) {
    applyWhole(window, whole);
    // A window that is already visible is placed once; following is only for windows whose frame
    // appears when they are first shown.
    if (!window.isVisible()) new FollowTheFrame(window, whole);
}

}  // namespace cenoskop
