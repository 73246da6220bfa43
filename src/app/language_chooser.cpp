#include "language_chooser.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QSignalBlocker>
#include <memory>

#include "app/core/language_form.h"
#include "i18n/catalogues.h"
#include "translated.h"

namespace cenoskop {

namespace {

const QString kLanguageKey = QStringLiteral("interface/language");

// The user's own settings file (cenoskop/cenoskop.ini in the configuration folder).
std::unique_ptr<QSettings> userSettings() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("cenoskop"), QStringLiteral("cenoskop"));
}

}  // namespace

void rememberLanguage(UiLanguage language) {
    const std::string_view code = languageCode(language);
    userSettings()->setValue(kLanguageKey,
                             QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size())));
}

std::optional<std::string> rememberedLanguage() {
    const QVariant value = userSettings()->value(kLanguageKey);
    if (!value.isValid()) return std::nullopt;
    return value.toString().toStdString();
}

LanguageActions programLanguageActions() {
    return {applyLanguage, rememberLanguage};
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
        box_->addItem(QString::fromStdString(languageAutonym(l)));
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
