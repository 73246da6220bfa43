#include "course_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "app/core/norm_hour.h"
#include "cover_picture.h"
#include "data/trace_log.h"
#include "document_opener.h"
#include "fonts.h"
#include "message_boxes.h"
#include "norm_hour_window.h"
#include "qt/qt_text.h"
#include "window_frame.h"

namespace cenoskop {

namespace {

QString buttonStyle(const CourseButton& b) {
    const bool left = b.alignment == CaptionAlignment::Left;
    return QStringLiteral(
               "QPushButton { color: %1; background: transparent; border: 1px solid transparent;"
               " text-align: %2; padding-left: %3px; }"
               "QPushButton:hover { border: 1px solid #7a86a8; background: rgba(255,255,255,140); }"
               "QPushButton:pressed { border: 1px solid #33405e; background: rgba(0,0,80,25); }")
        .arg(rgb(b.color).name(), left ? QStringLiteral("left") : QStringLiteral("center"),
             QString::number(left ? b.captionIndent : 0));
}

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
    build();
    form_.FormCreate();
    refresh();
}

void CourseWindow::build() {
    auto* back = new QLabel(this);
    back->setObjectName(QStringLiteral("rzBack"));
    back->setPixmap(drawCoverPicture());
    back->setGeometry(0, 0, kCourseClientWidth, kCourseClientHeight);

    auto* heading = new QLabel(qs(ContentsHeading()), this);
    heading->setObjectName(QStringLiteral("Label1"));
    heading->setTextFormat(Qt::PlainText);
    heading->setAlignment(Qt::AlignCenter);
    heading->setFont(uiFont(QStringLiteral("Arial"), 12, true, false, true));
    QPalette headingPalette = heading->palette();
    headingPalette.setColor(QPalette::WindowText, rgb(kCourseNavy));
    heading->setPalette(headingPalette);
    heading->move(487, 26);
    heading->adjustSize();

    for (const CourseButton& b : CourseButtons()) {
        QPushButton* button = addButton(b);
        if (b.name == "bCenoskop") {
            connect(button, &QPushButton::clicked, this, [this] { form_.bCenoskopClick(); });
        } else if (b.name == "SpeedButton1") {
            connect(button, &QPushButton::clicked, this, [this] { form_.SpeedButton1Click(); });
        } else {
            const std::string name = b.name;
            connect(button, &QPushButton::clicked, this,
                    [this, name] { form_.documentButtonClick(name); });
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
    versionLabel_ = badgeLabel(badge, "L_version", 0);
    monthLabel_ = badgeLabel(badge, "L_MONTH", 20);
    yearLabel_ = badgeLabel(badge, "L_Year", 40);
}

QPushButton* CourseWindow::addButton(const CourseButton& b) {
    auto* button = new QPushButton(qs(b.caption), this);
    button->setObjectName(qs(b.name));
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::TabFocus);
    button->setFont(uiFont(QStringLiteral("Arial"), 10, true));
    button->setStyleSheet(buttonStyle(b));
    button->setGeometry(b.left, b.top, b.width, b.height);
    buttons_[b.name] = button;
    return button;
}

void CourseWindow::refresh() {
    buttons_.at("bDoc8")->setText(screenText(form_.bDoc8Caption));
    versionLabel_->setText(qs(form_.L_version.caption));
    monthLabel_->setText(qs(form_.L_MONTH.caption));
    yearLabel_->setText(qs(form_.L_Year.caption));
    setApplicationTitle(form_.applicationTitle);
}

void CourseWindow::centreOnScreen() {
    if (QScreen* s = screen()) {
        const QRect r = s->availableGeometry();
        move(r.x() + (r.width() - frameGeometry().width()) / 2,
             r.y() + (r.height() - frameGeometry().height()) / 2);
    }
}

void CourseWindow::openNormHourViewer() {
    NormHourHost host;
    host.programFolder = form_.platform.programFolder;
    host.dialogs = form_.platform.dialogs;
    host.runViewer = [this] { runNormHourViewer(this, form_.platform.programFolder); };
    host.showDocument = [this](const std::string& name) { ShowDocument(form_.platform, name); };
    OpenNormHourViewer(host);
}

void CourseWindow::closeEvent(QCloseEvent* event) {
    form_.CloseBoxClick();
    event->accept();
}

}  // namespace cenoskop
