/*
 * Draws a frame over whichever control has the keyboard focus. showFocusEverywhere connects once
 * to the application's focusChanged signal. On each change, focusFrameTarget picks the control to
 * surround, and a single FocusFrame is created lazily as that control's sibling. follow then
 * reparents the frame next to each new target and watches the target's move, resize, show, hide
 * and stacking events, so the frame stays over it.
 */
#include "focus_frame.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace cenoskop {

namespace {

class FocusFrame : public QWidget {
  public:
    explicit FocusFrame(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("focusFrame"));
        // Clicks pass through to the control beneath, since the frame lies on top of it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_TranslucentBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    // Surrounds `target` (nothing: the frame hides where it is).
    void follow(QWidget* target) {
        if (target_ != nullptr) target_->removeEventFilter(this);
        target_ = target;
        if (target == nullptr) {
            hide();
            return;
        }
        // Sharing the target's parent lets the target's geometry, which is in parent coordinates,
        // be used directly as the frame's own.
        if (parentWidget() != target->parentWidget()) setParent(target->parentWidget());
        target->installEventFilter(this);
        place();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == target_) {
            switch (event->type()) {
                case QEvent::Move:
                case QEvent::Resize:
                case QEvent::Show:
                case QEvent::Hide:
                case QEvent::ZOrderChange:
                    place();
                    break;
                default:
                    break;
            }
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QPen pen(palette().color(QPalette::Active, QPalette::Highlight), kFocusFrameWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // The pen is centred on the path, so insetting by half its width keeps the whole line
        // inside: in a 100 by 30 frame the rectangle runs from (1,1) to (99,29).
        const qreal half = kFocusFrameWidth / 2.0;
        p.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
    }

  private:
    void place() {
        if (target_ == nullptr || !target_->isVisible()) {
            hide();
            return;
        }
        setGeometry(target_->geometry());
        show();
        // It is raised every time, so it stays above the target after any z-order change.
        raise();
    }

    // QPointer turns null if the target is destroyed, so follow and place never touch a deleted
    // widget.
    QPointer<QWidget> target_;
};

}  // namespace

QWidget* focusFrameTarget(QWidget* focused) {
    if (focused == nullptr || focused->isWindow()) return nullptr;
    if (qobject_cast<QMenu*>(focused) != nullptr || qobject_cast<QMenuBar*>(focused) != nullptr)
        return nullptr;
    // Walks up within the same window to the nearest combo box or spin box, so the frame surrounds
    // the whole control rather than its inner line edit.
    for (QWidget* w = focused->parentWidget(); w != nullptr && !w->isWindow();
         w = w->parentWidget()) {
        if (qobject_cast<QComboBox*>(w) != nullptr || qobject_cast<QAbstractSpinBox*>(w) != nullptr)
            return w;
    }
    return focused;
}

void showFocusEverywhere() {
    // Once per application object.
    const char* const marker = "cenoskopFocusFrame";
    if (qApp == nullptr || qApp->property(marker).toBool()) return;
    qApp->setProperty(marker, true);
    // The frame lives inside a window, beside the control it surrounds; it goes when that window
    // goes, and the next focus makes it anew. It is never a window of its own.
    static QPointer<FocusFrame> frame;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
        QWidget* target = focusFrameTarget(now);
        // When the frame's window is destroyed, the QPointer becomes null, and the next focus
        // change builds a new frame under the new target's parent.
        if (frame == nullptr && target != nullptr) frame = new FocusFrame(target->parentWidget());
        if (frame != nullptr) frame->follow(target);
    });
}

}  // namespace cenoskop
