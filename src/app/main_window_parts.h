// The main window's own kinds of widget and the forwarding of its events: the displacement
// boxes, the hint timing, the combo boxes that keep the typed text, the new-vehicle list's
// painter and the tab pages that report their size.
#pragma once

#include <QProxyStyle>
#include <QSpinBox>
#include <QString>
#include <QStyledItemDelegate>
#include <functional>
#include <string>
#include <string_view>

class QComboBox;

namespace cenoskop {

class GridView;
class NewCarsForm;

// An event's argument as the form model takes it: Qt's text made the core's, the rest as it is.
template <typename T>
const T& fromQt(const T& value) {
    return value;
}
std::string fromQt(const QString& text);

// Gives the focus to the control of `window` whose object name is `name`.
void focusChild(QWidget& window, std::string_view name);

// A displacement box. Its text is read and written without regard to the user's locale. A text
// on the way to a number (empty, a sign alone) is a value of its own, 0, rather than a text to
// be put back when the user leaves the box; the form model reads every text as it changes.
class VolumeBox : public QSpinBox {
  public:
    explicit VolumeBox(QWidget* parent);

  protected:
    QValidator::State validate(QString& input, int& pos) const override;
    int valueFromText(const QString& text) const override;
};

// The application's hint timing as the main window's form model sets it: the pause before a
// hint shows, once installHintTiming has put the timing style in place. A negative pause leaves
// the style's own.
void installHintTiming();
void setHintPause(int milliseconds);

// An editable combo box whose typed text is only ever taken as typed: Qt's own completion of
// the text on Enter or on leaving the box (choosing the matching item and changing the letter
// case) is switched off.
void keepTypedText(QComboBox* combo);

// Paints the new-vehicle model list as its form model describes each cell.
class NCModelDelegate : public QStyledItemDelegate {
  public:
    NCModelDelegate(const NewCarsForm& form, GridView* view);
    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  private:
    const NewCarsForm& form_;
    GridView* view_;
};

// Reports its size changes.
class ResizingPanel : public QWidget {
  public:
    using QWidget::QWidget;
    std::function<void(QSize)> onResize;

  protected:
    void resizeEvent(QResizeEvent* e) override;
};

}  // namespace cenoskop
