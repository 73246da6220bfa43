// The interface-language choice shown in the contents window and the main window: a caption
// ("Мова:") and a box of the three languages, each named in its own language. A choice goes to
// the form model's chooseLanguageItem; every open window follows the change.
#pragma once

#include <QWidget>
#include <optional>
#include <string>

#include "app/core/language_form.h"

class QComboBox;
class QLabel;

namespace cenoskop {

class LanguageChooser : public QWidget {
    Q_OBJECT
  public:
    explicit LanguageChooser(QWidget* parent = nullptr);
    QComboBox* box() const { return box_; }

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void showLanguage();
    QLabel* caption_ = nullptr;
    QComboBox* box_ = nullptr;
};

// What a choice does in the program: the language is applied to every open window and
// remembered in the user's own settings (QSettings, the user's configuration folder).
LanguageActions programLanguageActions();
// False when the settings cannot be written (a read-only home folder).
bool rememberLanguage(UiLanguage language);
// The language code remembered from an earlier run, if any.
std::optional<std::string> rememberedLanguage();

}  // namespace cenoskop
