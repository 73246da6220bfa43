// A label that expands tab characters to tab stops, as the result labels' texts expect.
#pragma once

#include <QLabel>

namespace cenoskop {

class TabLabel : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace cenoskop
