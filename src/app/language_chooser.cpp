#include "language_chooser.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QSignalBlocker>
#include <cstdio>
#include <memory>

#include "app/core/language_form.h"
#include "data/trace_log.h"
#include "i18n/catalogues.h"
#include "message_boxes.h"
#include "qt/qt_text.h"
#include "translated.h"

namespace cenoskop {

namespace {

const QString kLanguageKey = QStringLiteral("interface/language");

// Where the user's settings file is (cenoskop/cenoskop.ini in the configuration folder), found
// without opening it: a probe for a name no file has gives the folder.
QString settingsPath() {
    const QSettings probe(QSettings::IniFormat, QSettings::UserScope,
                          QStringLiteral(".cenoskop-settings-folder"));
    return QFileInfo(probe.fileName()).absolutePath() + QStringLiteral("/cenoskop/cenoskop.ini");
}

// The user's own settings file; none when something other than a regular file stands in its
// place (a FIFO would keep the program waiting for ever before its first window, a device
// could feed it without end). The program then starts with the defaults and says so once.
std::unique_ptr<QSettings> userSettings() {
    const QString path = settingsPath();
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        static bool said = false;
        if (!said) {
            said = true;
            const char* const why = " is not a regular file; the defaults are used";
            TraceLog("settings file " + fromQs(path) + why);
            std::fprintf(stderr, "cenoskop: settings file %s%s\n", utf8Of(path).c_str(), why);
        }
        return nullptr;
    }
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

}  // namespace

bool rememberLanguage(UiLanguage language) {
    const auto settings = userSettings();
    if (!settings) return false;
    const std::string_view code = languageCode(language);
    settings->setValue(kLanguageKey,
                       QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size())));
    settings->sync();
    return settings->status() == QSettings::NoError;
}

std::optional<std::string> rememberedLanguage() {
    const auto settings = userSettings();
    if (!settings) return std::nullopt;
    const QVariant value = settings->value(kLanguageKey);
    if (!value.isValid()) return std::nullopt;
    return utf8Of(value.toString());
}

LanguageActions programLanguageActions() {
    return {applyLanguage, rememberLanguage, [](const std::string& message) {
                informationBox(QApplication::activeWindow(),
                               message + "\n" + fromQs(settingsPath()));
            }};
}

LanguageChooser::LanguageChooser(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("languageChooser"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(4);
    caption_ = new QLabel(this);
    caption_->setObjectName(QStringLiteral("L_Language"));
    caption_->setTextFormat(Qt::PlainText);
    setTrText(caption_, trKey("Language", "Язык:"));
    box_ = new QComboBox(this);
    box_->setObjectName(QStringLiteral("e_Language"));
    for (const UiLanguage l : LanguageItems()) {
        box_->addItem(qsUtf8(languageAutonym(l)));
    }
    caption_->setBuddy(box_);
    layout->addWidget(caption_);
    layout->addWidget(box_);
    showLanguage();
    connect(box_, &QComboBox::activated, this,
            [](int index) { chooseLanguageItem(index, programLanguageActions()); });
}

void LanguageChooser::showLanguage() {
    const QSignalBlocker block(box_);
    box_->setCurrentIndex(languageItemIndex(uiLanguage()));
}

void LanguageChooser::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslateTexts(this);
        showLanguage();
    }
}

}  // namespace cenoskop
