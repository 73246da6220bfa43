#include "window_frame.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace cenoskop {

namespace {

void applyWhole(QWidget& window, const QRect& whole) {
    const QMargins frame =
        window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
    window.resize(whole.width() - frame.left() - frame.right(),
                  whole.height() - frame.top() - frame.bottom());
    window.move(whole.topLeft());  // a window's position is its frame's
}

// Applies the geometry once more after the window's first show, when its frame is known.
class ReapplyOnShow : public QObject {
  public:
    ReapplyOnShow(QWidget& window, const QRect& whole)
        : QObject(&window), window_(&window), whole_(whole) {
        window.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Show) {
            window_->removeEventFilter(this);
            QTimer::singleShot(0, window_, [window = window_, whole = whole_] {
                if (window) applyWhole(*window, whole);
            });
            deleteLater();
        }
        return false;
    }

  private:
    QPointer<QWidget> window_;
    QRect whole_;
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
    if (!border.sizeable) window.setFixedSize(window.size());
}

void setWholeWindowGeometry(QWidget& window, const QRect& whole) {
    applyWhole(window, whole);
    if (!window.isVisible()) new ReapplyOnShow(window, whole);
}

}  // namespace cenoskop
