// The contents window fCourse without widgets: its layout table, the issue texts of its
// creation, the document opener ShowDocument, the launch of the main window and the exit.
//
// Event               reads                            writes / calls
// ------------------  -------------------------------  ---------------------------------------
// FormCreate          IssueNumber, the month   bDoc8's caption, the application title,
//                     and year                         L_version, L_MONTH, L_Year
// document button     the button's document            ShowDocument (messages, system viewer,
//                                                      Acrobat question, installer)
// bDoc8Click          —                                the norm-hour viewer
// bCenoskopClick      —                                main window created, trace lines, this
//                                                      window hidden for good, main window shown
// SpeedButton1Click   —                                the program ends
// FormClose           —                                the trace file closed
// CloseBoxClick       —                                FormClose, the program ends
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/controls.h"
#include "window_border.h"

namespace cenoskop {

// Colours of the window as 0xRRGGBB.
inline constexpr uint32_t kCourseNavy = 0x000080;
inline constexpr uint32_t kCourseGreen = 0x008000;
inline constexpr uint32_t kCourseRed = 0xFF0000;
inline constexpr uint32_t kBadgeYellow = 0xFFF200;
inline constexpr uint32_t kBadgeRed = 0xCE0000;

// The window's design sizes.
inline constexpr int kCourseClientWidth = 800;
inline constexpr int kCourseClientHeight = 494;
// Fixed in size, a close box only: no maximise or minimise button.
inline constexpr WindowBorder kCourseBorder{false, false, false, true};

// Where a button's caption stands: from the left edge, indented, or in the middle.
enum class CaptionAlignment { Left, Centre };

// What a button of the window does when pressed: opens its document (bDoc8: the norm-hour
// viewer), launches the main window or ends the program.
enum class CourseClick { Document, Launch, Exit };

// One button of the contents window: its name, caption (the Russian source, "%1" standing for
// the year), document (empty for the buttons that open no document), place and action.
struct CourseButton {
    std::string name;
    std::string caption;
    std::string document;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    uint32_t color = kCourseNavy;
    CaptionAlignment alignment = CaptionAlignment::Left;
    int captionIndent = 0;  // pixels from the left edge, for a left-aligned caption
    CourseClick click = CourseClick::Document;
};

// Every button of the window, top to bottom: the document column, the launch button, the
// product descriptions, ordering, the price list and the exit button.
const std::vector<CourseButton>& CourseButtons();
const CourseButton* findCourseButton(std::string_view name);

// "Электронная версия \"Ценоскоп\"".
const std::string& CourseCaption();
// "Оглавление:".
const std::string& ContentsHeading();
// The cover picture's "Цены по состоянию\nна 2 августа 2011 года".
std::string CoverPriceDateText();
// The title of the folder chooser that asks for the distribution disc.
const std::string& DiscChooserTitle();
// A button's caption in the interface language (the table holds the Russian one), "%1" in it
// standing for the year ("Продукция %1 года").
std::string courseButtonCaption(const CourseButton& button);
// "Doc\Стоимость нормо-часа.pdf".
const std::string& NormHourDocument();

// The file-exists test: a file (not a folder) exists at the path.
bool fileExistsOnDisk(const std::filesystem::path& path);

// Whether the system names its drives with letters (where the original disc's folder can be).
#ifdef _WIN32
inline constexpr bool kDriveLetters = true;
#else
inline constexpr bool kDriveLetters = false;
#endif

// What ShowDocument needs of the operating system and the user.
struct DocumentPlatform {
    std::filesystem::path programFolder;
    std::function<bool(const std::filesystem::path&)> fileExists = fileExistsOnDisk;
    // Opens the file with its associated application; false when the operating system cannot.
    std::function<bool(const std::filesystem::path&)> openWithSystem;
    // Asks for the distribution disc: its drive ("D:") where there are drive letters, else the
    // folder it is mounted at; nothing when the user cancels.
    std::function<std::optional<std::filesystem::path>()> chooseDisc;
    // Shows the document in the program's own viewer, modally; false when this build has none or
    // it cannot read the file. Tried when the desktop has no program for the file.
    std::function<bool(const std::filesystem::path&)> openInOwnViewer;
    // Whether the question for the distribution disc's Acrobat Reader is asked when no viewer
    // opens the document: only where that disc can be (a system with drive letters).
    bool askForDisc = kDriveLetters;
    Dialogs dialogs;
};

// The document's path under the program folder ("Doc\X.pdf" → <folder>/Doc/X.pdf).
std::filesystem::path documentPath(const std::filesystem::path& programFolder,
                                   const std::string& name);

// Where the Acrobat Reader installer lies on the disc: the drive letter followed by
// ":\Distrib\Acrobat Reader 7 rus.exe", or on a system without drive letters the disc's
// folder followed by "/Distrib/Acrobat Reader 7 rus.exe".
std::filesystem::path acrobatInstallerPath(const std::filesystem::path& disc, bool driveLetters);

// The question asked when the operating system cannot open a document.
std::string AcrobatQuestion();

// The message when no viewer can show a document.
std::string NoViewerText(const std::filesystem::path& fullPath);

// Opens a document of the issue in the operating system's viewer for its type, else in the
// program's own, with its messages; the disc's question only where the disc can be, after both.
void ShowDocument(const DocumentPlatform& platform, const std::string& name);

// The program-wide operations the window's events use.
struct CourseActions {
    std::function<void()> createMainWindow;
    std::function<void()> hideContents;
    std::function<void()> showMainWindow;
    std::function<void()> openNormHourViewer;
    std::function<void()> quit;
    std::function<void(std::string_view)> trace;
    std::function<void()> closeTrace;
};

class CourseForm {
  public:
    CourseForm(DocumentPlatform platform, CourseActions actions);

    DocumentPlatform platform;
    CourseActions actions;

    // Set at start-up before the window exists; FormCreate changes it.
    std::string applicationTitle;
    std::string bDoc8Caption;
    Label L_version;
    Label L_MONTH;
    Label L_Year;
    bool visible = true;
    bool launched = false;

    void FormCreate();
    // The caption a button shows now: bDoc8's as creation set it, the others' from the table in
    // the interface language.
    std::string buttonCaption(const CourseButton& button) const;
    // The texts of the interface language: bDoc8's caption, the month, the application title.
    void retranslate();
    // A document button: opens its document (bDoc8 opens the norm-hour viewer).
    void documentButtonClick(std::string_view buttonName);
    void bDoc8Click();
    void bCenoskopClick();
    void SpeedButton1Click();
    void FormClose();
    // The close box: the window closes and, being the application's main window until the
    // launch, ends the program.
    void CloseBoxClick();
};

}  // namespace cenoskop
