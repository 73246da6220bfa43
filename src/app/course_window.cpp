/*
 * Builds the contents window: a cover picture with a heading, flat caption buttons, a yellow badge
 * of three labels and a language chooser. form_ holds the window's state and handles every click.
 * The constructor gives form_ its callbacks (main window, hiding, norm-hour viewer, quitting,
 * tracing), builds the widgets, lets form_ start and then copies its captions onto the widgets
 * with refresh. A language change retranslates the fixed texts and form_, then refreshes again.
 * Closing the window goes through form_ first.
 */
#include "course_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "app/core/norm_hour.h"
#include "cover_picture.h"
#include "data/trace_log.h"
#include "document_opener.h"
#include "focus_frame.h"
#include "fonts.h"
#include "keyboard_access.h"
#include "language_chooser.h"
#include "message_boxes.h"
#include "norm_hour_window.h"
#include "qt/qt_text.h"
#include "screen_of.h"
#include "window_frame.h"

namespace cenoskop {

namespace {

// %1 and %4 take the button's colour; %2 takes its alignment. %3 is the caption indent for
// left-aligned buttons and 0 for centred ones.
QString buttonStyle(const CourseButton& b) {
    const bool left = b.alignment == CaptionAlignment::Left;
    return QStringLiteral(
               "QPushButton { color: %1; background: transparent; border: 1px solid transparent;"
               " text-align: %2; padding-left: %3px; }"
               "QPushButton:hover { border: 1px solid #7a86a8; background: rgba(255,255,255,140); }"
               "QPushButton:pressed { border: 1px solid #33405e; background: rgba(0,0,80,25); }"
               // The keyboard's place is always in sight, from the first button on.
               "QPushButton:focus { border: 1px dotted %4; }")
        .arg(rgb(b.color).name(), left ? QStringLiteral("left") : QStringLiteral("center"),
             QString::number(left ? b.captionIndent : 0), rgb(b.color).name());
}

// Each label spans the badge's 73-pixel width. The three labels sit at tops 0, 20 and 40, each 19
// high, inside the 59-high badge.
QLabel* badgeLabel(QWidget* parent, const char* name, int top) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(uiFont(QStringLiteral("Arial"), 12, true, true));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, rgb(kBadgeRed));
    label->setPalette(pal);
    label->setGeometry(0, top, 73, 19);
    return label;
}

}  // namespace

CourseWindow::CourseWindow(const std::filesystem::path& programFolder,
                           std::function<void()> createMainWindow,
                           std::function<void()> showMainWindow, QWidget* parent)
    : QWidget(parent), form_(systemDocumentPlatform(this, programFolder), {}) {
    showFocusEverywhere();
    // The callbacks are stored before build and FormCreate run, so form_ has them from its start.
    CourseActions& a = form_.actions;
    a.createMainWindow = std::move(createMainWindow);
    a.showMainWindow = std::move(showMainWindow);
    a.hideContents = [this] { hide(); };
    a.openNormHourViewer = [this] { openNormHourViewer(); };
    a.quit = [] { QApplication::quit(); };
    a.trace = [](std::string_view line) { TraceLog(line); };
    a.closeTrace = [] { TraceClose(); };

    setObjectName(QStringLiteral("fCourse"));
    setWindowTitle(qs(CourseCaption()));
    setFont(uiFont(QStringLiteral("MS Sans Serif"), 10.5));
    resize(kCourseClientWidth, kCourseClientHeight);
    applyWindowBorder(*this, kCourseBorder);
    // build must come first, because refresh reads the labels and buttons_ entries that build
    // creates. refresh follows FormCreate, so it shows form_'s state as FormCreate leaves it.
    build();
    form_.FormCreate();
    refresh();
}

void CourseWindow::build() {
    auto* back = new QLabel(this);
    back->setObjectName(QStringLiteral("rzBack"));
    rzBack = back;
    back->setPixmap(drawCoverPicture());
    back->setGeometry(0, 0, kCourseClientWidth, kCourseClientHeight);

    auto* heading = new QLabel(qs(ContentsHeading()), this);
    Label1 = heading;
    heading->setObjectName(QStringLiteral("Label1"));
    heading->setTextFormat(Qt::PlainText);
    heading->setAlignment(Qt::AlignCenter);
    heading->setFont(uiFont(QStringLiteral("Arial"), 12, true, false, true));
    QPalette headingPalette = heading->palette();
    headingPalette.setColor(QPalette::WindowText, rgb(kCourseNavy));
    heading->setPalette(headingPalette);
    // The heading's top-left corner stays fixed, and adjustSize fits the width to the text, so a
    // longer translation grows it to the right.
    heading->move(487, 26);
    heading->adjustSize();

    // The button's CourseClick kind chooses the form_ handler. A document button passes its own
    // name, which is copied into the lambda when the connection is made.
    for (const CourseButton& b : CourseButtons()) {
        QPushButton* button = addButton(b);
        switch (b.click) {
            case CourseClick::Launch:
                connect(button, &QPushButton::clicked, this, [this] { form_.bCenoskopClick(); });
                break;
            case CourseClick::Exit:
                connect(button, &QPushButton::clicked, this, [this] { form_.SpeedButton1Click(); });
                break;
            case CourseClick::Document:
                connect(button, &QPushButton::clicked, this,
                        [this, name = b.name] { form_.documentButtonClick(name); });
                break;
        }
    }

    auto* badge = new QFrame(this);
    badge->setObjectName(QStringLiteral("Panel1"));
    badge->setGeometry(100, 299, 73, 59);
    badge->setFrameShape(QFrame::NoFrame);
    badge->setAutoFillBackground(true);
    QPalette badgePalette = badge->palette();
    badgePalette.setColor(QPalette::Window, rgb(kBadgeYellow));
    badge->setPalette(badgePalette);
    L_version = badgeLabel(badge, "L_version", 0);
    L_MONTH = badgeLabel(badge, "L_MONTH", 20);
    L_Year = badgeLabel(badge, "L_Year", 40);

    // The interface language, in the cover's top left corner.
    auto* chooser = new LanguageChooser(this);
    QPalette chooserPalette = chooser->palette();
    chooserPalette.setColor(QPalette::WindowText, Qt::white);
    chooser->setPalette(chooserPalette);
    chooser->setFont(uiFont(QStringLiteral("Arial"), 9, true));
    chooser->move(4, 2);
    chooser->adjustSize();
}

QPushButton* CourseWindow::addButton(const CourseButton& b) {
    auto* button = new QPushButton(screenText(form_.buttonCaption(b)), this);
    button->setObjectName(qs(b.name));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    // With Qt::TabFocus, a button takes the focus only from Tab, not from a click.
    button->setFocusPolicy(Qt::TabFocus);
    button->setFont(uiFont(QStringLiteral("Arial"), 10, true));
    button->setStyleSheet(buttonStyle(b));
    button->setGeometry(b.left, b.top, b.width, b.height);
    pressOnEnter(button);
    // buttons_ is keyed by name, so a repeated name keeps only the last button.
    buttons_[b.name] = button;
    return button;
}

void CourseWindow::refresh() {
    for (const CourseButton& b : CourseButtons()) {
        // at throws if CourseButtons lists a name that build did not add.
        QPushButton* button = buttons_.at(b.name);
        const QString caption = screenText(form_.buttonCaption(b));
        // A caption is set only when it differs from the shown text, so an unchanged button is
        // left untouched.
        if (button->text() != caption) button->setText(caption);
    }
    L_version->setText(qs(form_.L_version.caption));
    L_MONTH->setText(qs(form_.L_MONTH.caption));
    L_Year->setText(qs(form_.L_Year.caption));
    setApplicationTitle(form_.applicationTitle);
}

void CourseWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Label1 is set only in build, so a language change that arrives before build has run is
    // ignored.
    if (event->type() != QEvent::LanguageChange || Label1 == nullptr) return;
    setWindowTitle(qs(CourseCaption()));
    rzBack->setPixmap(drawCoverPicture());
    Label1->setText(qs(ContentsHeading()));
    Label1->adjustSize();
    // form_ is retranslated before refresh so that refresh copies the new captions.
    form_.retranslate();
    refresh();
}

void CourseWindow::centreOnScreen() {
    // frameGeometry includes the window frame, matching move, which places the frame's top-left
    // corner. This centres the whole window.
    const ScreenPlace place =
        centredOn(screenAreaOf(*this, true), frameGeometry().width(), frameGeometry().height());
    move(place.left, place.top);
}

void CourseWindow::openNormHourViewer() {
    openNormHourViewerFrom(this, form_.platform);
}

void CourseWindow::closeEvent(QCloseEvent* event) {
    // The form's close handler runs first, and the close is then accepted whatever it did.
    form_.CloseBoxClick();
    event->accept();
}

}  // namespace cenoskop
