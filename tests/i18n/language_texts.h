// The texts that show which language speaks, in each of the program's languages: the windows'
// (the language window tests) and cenoskop-cli's (its --lang test). The extract's model caption
// is the same text in both.
#pragma once

#include <array>

#include "data/ui_text.h"

namespace cenoskop::testing {

struct LanguageTexts {
    UiLanguage language;
    // The main window and the windows it opens.
    const char* printButton;
    const char* usedTab;
    const char* makeCaption;
    const char* bodyItem;  // the body type box's text with the issue's "Седельный тягач" chosen
    const char* contentsHeading;
    const char* facingPages;  // Qt's print preview, as corrected
    const char* qtCancel;
    const char* viewerTitle;
    const char* correctionTitle;
    const char* question;  // the extract's options question
    const char* previewTitle;
    std::array<const char*, 6> results;  // the result labels' and notes' captions
    // The extract, in the window and from cenoskop-cli.
    const char* extractModelCaption;
    const char* extractSource;  // the footer's source caption
    const char* extractDate;    // the extract's date of 17 May 2024, none: the system's form
    const char* issueDate;      // the issue's price date in the extract's captions
    // cenoskop-cli's answers.
    const char* option;          // "TSR" expanded
    const char* characteristic;  // the engine type's caption among the characteristics
};

// In the order the language tests switch through them.
inline constexpr LanguageTexts kLanguageTexts[] = {
    {.language = UiLanguage::Ukrainian,
     .printButton = "Отримати витяг",
     .usedTab = "Вживані КТЗ",
     .makeCaption = "Марка КТЗ",
     .bodyItem = "Сідловий тягач",
     .contentsHeading = "Зміст:",
     .facingPages = "Показати розвороти",
     .qtCancel = "Скасувати",
     .viewerTitle = "Вартість нормо-години ремонтно-відновлювальних робіт",
     .correctionTitle = "Коригування вартості за комплектністю",
     .question = "Додати до витягу опції модифікації?",
     .previewTitle = "Попередній перегляд",
     .results = {"Значення Кз:", "Аналог:", "Приведена Цн:", "Категорія за пробігом:",
                 "Інша розкладка клавіатури:", "Постачальник інформації:"},
     .extractModelCaption = "Модель КТЗ:",
     .extractSource = "Джерело інформації:",
     .extractDate = "17.05.2024",
     .issueDate = "на 02.08.2011",
     .option = "Подвійний люк",
     .characteristic = "Тип двигуна:"},
    {.language = UiLanguage::English,
     .printButton = "Get extract",
     .usedTab = "Used vehicles",
     .makeCaption = "Vehicle make",
     .bodyItem = "Tractor unit",
     .contentsHeading = "Contents:",
     .facingPages = "Show facing pages",
     .qtCancel = "Cancel",
     .viewerTitle = "Labour rates per standard hour for repair and restoration work",
     .correctionTitle = "Value adjustment for equipment",
     .question = "Include the version options in the extract?",
     .previewTitle = "Print preview",
     .results = {"Kz value:", "Comparable model:", "Adjusted new price:", "Mileage category:",
                 "Other keyboard layout:", "Information supplier:"},
     .extractModelCaption = "Model:",
     .extractSource = "Source:",
     .extractDate = "17 May 2024",
     .issueDate = "on 2 August 2011",
     .option = "Twin sunroof",
     .characteristic = "Engine type:"},
    {.language = UiLanguage::Russian,
     .printButton = "Получить выписку",
     .usedTab = "Подержанные ТС",
     .makeCaption = "Марка ТС",
     .bodyItem = "Седельный тягач",
     .contentsHeading = "Оглавление:",
     .facingPages = "Показать развороты",
     .qtCancel = "Отмена",
     .viewerTitle = "Стоимость нормо-часа ремонтно-восстановительных работ",
     .correctionTitle = "Корректировка стоимости по комплектности",
     .question = "Вы желаете включить в выписку опции модификации?",
     .previewTitle = "Предварительный просмотр",
     .results = {"Значение Кз:", "Аналог:", "Приведенная Цн:", "Категория по пробегу:",
                 "Другая раскладка клавиатуры:", "Поставщик информации:"},
     .extractModelCaption = "Модель ТС:",
     .extractSource = "Источник информации:",
     .extractDate = nullptr,
     .issueDate = "на 02.08.2011",
     .option = "Двойной люк",
     .characteristic = "Тип двигателя:"},
};

inline const LanguageTexts& languageTexts(UiLanguage language) {
    for (const LanguageTexts& t : kLanguageTexts) {
        if (t.language == language) return t;
    }
    return kLanguageTexts[0];
}

}  // namespace cenoskop::testing
