/*
 * Holds the contents window's button table, built once, its interface texts, and ShowDocument's
 * chain for opening a document. ShowDocument checks the file, tries the system viewer, then the
 * program's own viewer, and only where askForDisc is set asks to install Acrobat Reader from a
 * chosen disc. CourseForm sends clicks to those pieces: document buttons by name, bDoc8 to the
 * norm-hour viewer, the launch sequence and the exit. Every effect on the system or the rest of
 * the program goes through the std::function members of DocumentPlatform and CourseActions, so
 * this logic runs without widgets.
 */
#include "course_form.h"

#include <system_error>
#include <utility>

#include "data/cp1251.h"
#include "data/files.h"
#include "data/issue.h"
#include "data/path_text.h"
#include "data/ui_text.h"

namespace cenoskop {
namespace fs = std::filesystem;

namespace {

// The document column starts at x 488 and is 292 wide; its captions are indented 10 pixels.
constexpr int kColumnLeft = 488;
constexpr int kColumnWidth = 292;
constexpr int kColumnCaptionIndent = 10;

// A caption of the table, in cp1251 and Russian: the window shows it translated.
std::string captionText(std::string_view utf8) {
    // The UTF-8 caption is converted to cp1251; a caption that cannot be converted becomes empty.
    return fromUtf8(utf8).value_or(std::string());
}

// The text with its "%1" made the issue's year.
std::string withIssueYear(std::string text) {
    // Only the first "%1" is replaced; a text without one comes back unchanged.
    const size_t at = text.find("%1");
    if (at != std::string::npos) text.replace(at, 2, std::to_string(IssueYear));
    return text;
}

// A button of the document column: its caption 10 pixels from the left edge.
CourseButton columnButton(std::u8string_view name, std::string_view caption,
                          std::u8string_view document, int top, int height = 24,
                          uint32_t color = kCourseNavy, CourseClick click = CourseClick::Document) {
    // Fields are listed in CourseButton's declaration order. The document also gets the year,
    // which b_Subscribe's file name needs.
    return {cp(name),
            captionText(caption),
            withIssueYear(cp(document)),
            kColumnLeft,
            top,
            kColumnWidth,
            height,
            color,
            CaptionAlignment::Left,
            kColumnCaptionIndent,
            click};
}

// A button of the bottom row: its caption in the middle.
CourseButton bottomButton(std::u8string_view name, std::string_view caption,
                          std::u8string_view document, int left, int width, uint32_t color,
                          CourseClick click = CourseClick::Document) {
    // Bottom-row buttons share top 446 and height 27. They are centred, so their indent is 0, and
    // their documents get no year substitution.
    return {cp(name),
            captionText(caption),
            cp(document),
            left,
            446,
            width,
            27,
            color,
            CaptionAlignment::Centre,
            0,
            click};
}

// Buttons are added top to bottom, mostly 25 pixels apart. bDoc8 is 37 high, so the next one
// starts at 190.
std::vector<CourseButton> makeCourseButtons() {
    std::vector<CourseButton> b;
    b.push_back(
        columnButton(u8"bDoc0", CS_TR("Contents", "От редактора"), u8"Doc\\От редактора.pdf", 54));
    b.push_back(columnButton(u8"bDoc1", CS_TR("Contents", "Наука и практика"),
                             u8"Doc\\Наука и практика.pdf", 79));
    b.push_back(columnButton(u8"bDoc6", CS_TR("Contents", "Как пользоваться Ценоскоп"),
                             u8"Doc\\Как пользоваться Ценоскоп.pdf", 103));
    b.push_back(columnButton(u8"bDoc7", CS_TR("Contents", "Корректировка стоимости"),
                             u8"Doc\\Корректировка стоимости.pdf", 128));
    // Its two-line caption is set at creation; it opens the norm-hour viewer.
    b.push_back(columnButton(u8"bDoc8", "", u8"", 153, 37));
    b.push_back(columnButton(u8"b_Doc9", CS_TR("Contents", "Условные обозначения оборудования"),
                             u8"Doc\\Условные обозначения.pdf", 190));
    b.push_back(columnButton(u8"bCenoskop", CS_TR("Contents", "Запуск \"Ценоскоп\""), u8"", 226, 27,
                             kCourseGreen, CourseClick::Launch));
    b.push_back(columnButton(u8"bDoc9", CS_TR("Contents", "О программе \"Ценоскоп-Архив\""),
                             u8"Doc\\О программе Ценоскоп-Архив.pdf", 265));
    b.push_back(columnButton(u8"bDoc10", CS_TR("Contents", "О программе \"Ценоскоп-Мото\""),
                             u8"Doc\\О программе Ценоскоп-Мото.pdf", 290));
    b.push_back(columnButton(u8"bDoc11", CS_TR("Contents", "О программе \"Ценоскоп-Спецтехника\""),
                             u8"Doc\\О программе Ценоскоп-Спецтехника.pdf", 315));
    b.push_back(columnButton(u8"SpeedButton2",
                             CS_TR("Contents", "О программе \"Калькулятор ремонта\""),
                             u8"Doc\\О программе Калькулятор ремонта.pdf", 340));
    b.push_back(columnButton(u8"bDoc13", CS_TR("Contents", "О программе \"Отчёт оценщика\""),
                             u8"Doc\\О программе Отчёт оценщика.pdf", 365));
    b.push_back(columnButton(u8"b_Order", CS_TR("Contents", "Как заказать продукцию"),
                             u8"Doc\\Как заказать продукцию.pdf", 390));
    b.push_back(columnButton(u8"b_Subscribe", CS_TR("Contents", "Продукция %1 года"),
                             u8"Doc\\Продукция %1 года.pdf", 415, 24, kCourseRed));
    b.push_back(bottomButton(u8"bDoc12", CS_TR("Contents", "Прайс-лист"), u8"Doc\\Прайс-лист.pdf",
                             488, 177, kCourseRed));
    b.push_back(bottomButton(u8"SpeedButton1", CS_TR("Contents", "Выход"), u8"", 701, 80,
                             kCourseNavy, CourseClick::Exit));
    return b;
}

// "\n\r" goes only between lines. An empty first line leaves text empty, so the line after it gets
// no separator.
std::string joinLines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (const auto line : lines) {
        if (!text.empty()) text += "\n\r";
        text += line;
    }
    return text;
}

}  // namespace

const std::vector<CourseButton>& CourseButtons() {
    // Built on the first call and kept for the program's life, so pointers from findCourseButton
    // stay valid.
    static const std::vector<CourseButton> buttons = makeCourseButtons();
    return buttons;
}

// Linear search that returns the first button with this name, or nullptr when none has it.
const CourseButton* findCourseButton(std::string_view name) {
    for (const auto& b : CourseButtons()) {
        if (b.name == name) return &b;
    }
    return nullptr;
}

const std::string& CourseCaption() {
    return uiText("Contents", "Электронная версия \"Ценоскоп\"");
}

std::string CoverPriceDateText() {
    return uiText("Contents", "Цены по состоянию\nна ") + IssuePriceDateWords();
}

const std::string& DiscChooserTitle() {
    return uiText("Contents", "Вставьте оригинальный компакт-диск и укажите его папку");
}

const std::string& ContentsHeading() {
    return uiText("Contents", "Оглавление:");
}

std::string courseButtonCaption(const CourseButton& button) {
    // The caption is translated first and the year substituted after, so a translation can carry
    // its own "%1".
    return withIssueYear(uiTextOf("Contents", button.caption));
}

const std::string& NormHourDocument() {
    static const std::string text = cp(u8"Doc\\Стоимость нормо-часа.pdf");
    return text;
}

bool fileExistsOnDisk(const fs::path& path) {
    std::error_code ec;
    // The error_code overload never throws: missing paths, folders and errors all give false.
    return fs::is_regular_file(path, ec);
}

fs::path documentPath(const fs::path& programFolder, const std::string& name) {
    return resolveIssuePath(programFolder, fileSystemName(name));
}

fs::path acrobatInstallerPath(const fs::path& disc, bool driveLetters) {
    static const std::string installer = "Acrobat Reader 7 rus.exe";
    if (driveLetters) {
        // Only the path's first character is kept, so a chosen "D:" becomes "D:\Distrib\…".
        const std::string drive = disc.string();
        const std::string letter = drive.empty() ? std::string() : drive.substr(0, 1);
        return fs::path(letter + ":\\Distrib\\" + installer);
    }
    return disc / "Distrib" / installer;
}

std::string AcrobatQuestion() {
    return joinLines({
        uiText("Contents",
               "Для просмотра данного файла необходимо установить Adobe Acrobat Reader 7.0"),
        uiText("Contents",
               "    Если у вас выпуск Ценоскоп позже 50, то инсталлятор может находится "),
        uiText("Contents", "    на оригинальном компакт-диске в директории \\Distrib\\"),
        uiText("Contents", "    Иначе скачайте Acrobat Reader 7.0 из интернета."),
        uiText("Contents", "Желаете установить Acrobat Reader 7.0 с оригинального компакт-диска?"),
    });
}

std::string NoViewerText(const fs::path& fullPath) {
    return uiText("Contents", "Документ не удалось открыть: нет программы для просмотра PDF.") +
           "\n\r(" + pathText(fullPath) + ")";
}

// Steps run in a fixed order, and the first one that shows the document, fails for good or is
// refused ends the call.
void ShowDocument(const DocumentPlatform& platform, const std::string& name) {
    const fs::path fullPath = documentPath(platform.programFolder, name);
    // A missing document stops here with a message; no viewer or installer is tried.
    if (!platform.fileExists(fullPath)) {
        platform.dialogs.inform(uiText("Contents", "Файл не найден ") + "\n\r(" +
                                pathText(fullPath) + ")\n\r" +
                                uiText("Contents", "Обратитесь к разработчикам"));
        return;
    }
    if (platform.openWithSystem(fullPath)) return;
    // The own viewer is optional and is tried only when it is set.
    if (platform.openInOwnViewer && platform.openInOwnViewer(fullPath)) return;
    // Elsewhere than on the Windows of the original disc, the question would send the user to
    // a disc and an installer that cannot be there.
    if (!platform.askForDisc) {
        platform.dialogs.inform(NoViewerText(fullPath));
        return;
    }
    if (!platform.dialogs.ask(AcrobatQuestion())) return;
    // An unset chooser is treated the same as a cancelled one.
    const auto disc = platform.chooseDisc ? platform.chooseDisc() : std::nullopt;
    if (!disc) return;
    const fs::path installer = acrobatInstallerPath(*disc, kDriveLetters);
    if (platform.fileExists(installer)) {
        // The installer runs on its own; whether it started is not reported.
        platform.openWithSystem(installer);
        return;
    }
    // "\n" + "\r" gives the same separator as the "\n\r" used above.
    platform.dialogs.inform(uiText("Contents", "Файл Acrobat Reader 7.0 на диске не найден.") +
                            "\n\r(" + pathText(installer) + ")" + "\n" + "\r" +
                            uiText("Contents", "Скачайте его из интернета."));
}

CourseForm::CourseForm(DocumentPlatform platformOps, CourseActions actionOps)
    : platform(std::move(platformOps)),
      actions(std::move(actionOps)),
      applicationTitle(uiText("Contents", "Ценоскоп")) {}

void CourseForm::FormCreate() {
    retranslate();
    // retranslate() runs first, then the version label becomes "№" followed by IssueNumber.
    L_version.caption = cp(u8"№") + std::to_string(IssueNumber);
    L_Year.caption = std::to_string(IssueYear);
}

void CourseForm::retranslate() {
    // bDoc8's caption is two lines: the first padded with 23 spaces, then "\n\r" and the second.
    bDoc8Caption = uiText("Contents", "Стоимость нормо-часа") + std::string(23, ' ') + "\n\r" +
                   uiText("Contents", "ремонтно-восстановительных работ");
    applicationTitle = ApplicationTitle();
    L_MONTH.caption = IssueMonth();
}

std::string CourseForm::buttonCaption(const CourseButton& button) const {
    return button.name == "bDoc8" ? bDoc8Caption : courseButtonCaption(button);
}

void CourseForm::documentButtonClick(std::string_view buttonName) {
    const CourseButton* button = findCourseButton(buttonName);
    // Unknown names are ignored.
    if (button == nullptr) return;
    // bDoc8 is tested before the empty-document check because its table entry has no document.
    if (buttonName == "bDoc8") {
        bDoc8Click();
        return;
    }
    // Buttons with no document, bCenoskop and SpeedButton1, do nothing here.
    if (button->document.empty()) return;
    ShowDocument(platform, button->document);
}

void CourseForm::bDoc8Click() {
    if (actions.openNormHourViewer) actions.openNormHourViewer();
}

// The main window is created before the contents window is hidden and shown after it.
// createMainWindow, trace, hideContents and showMainWindow are called without a check, so all four
// must be set, or std::function throws bad_function_call.
void CourseForm::bCenoskopClick() {
    actions.createMainWindow();
    actions.trace("bCenoskopClick");
    actions.hideContents();
    visible = false;
    actions.trace("fMain.Show");
    actions.showMainWindow();
    launched = true;
}

void CourseForm::SpeedButton1Click() {
    // quit is called without a check here, unlike in CloseBoxClick.
    actions.quit();
}

void CourseForm::FormClose() {
    if (actions.closeTrace) actions.closeTrace();
}

void CourseForm::CloseBoxClick() {
    // FormClose runs first, so the trace file is closed before the program ends.
    FormClose();
    if (actions.quit) actions.quit();
}

}  // namespace cenoskop
