#include "window_access.h"

#include <algorithm>

namespace cenoskop {

const std::vector<std::string_view>& MainWindowFocusOrder() {
    static const std::vector<std::string_view> order = {
        // The toolbar.
        "bPrint", "bComp", "bModif", "bExit",
        // The tabs.
        "qt_tabwidget_tabbar",
        // Used vehicles: the filters, the makes, the models, then the right-hand column from
        // the characteristics down to the prices by year, the note last.
        "e_FilterMarkaOld", "e_FilterModelOld", "e_FilterKuzov", "e_FilterEngine", "e_Volume1",
        "e_Volume2", "b_Clear1", "gMarka", "gModel", "gChar", "gCost", "memo_Comment",
        // New vehicles: the filters, the makes, the models.
        "e_FilterMarka2", "e_FilterModel2", "b_Clear2", "gNCMarka", "gNCModel",
        // The abbreviations panel on the right.
        "grid_Help"};
    return order;
}

const std::vector<std::string_view>& NormHourFocusOrder() {
    static const std::vector<std::string_view> order = {"lb_Region", "b_Hide", "b_Close", "pdf1"};
    return order;
}

std::string_view MainWindowFirstFocus() {
    return "e_FilterMarkaOld";
}

const std::vector<AccessibleText>& AccessibleTexts() {
    static const std::vector<AccessibleText> texts = {
        // Used vehicles.
        {"gMarka", u8"Марки", u8"Список марок подержанных ТС"},
        {"gModel", u8"Модели", u8"Модели выбранной марки"},
        {"gChar", u8"Характеристики", u8"Характеристики выбранной модели"},
        {"gCost", u8"Цены по годам выпуска", u8"Цены выбранной модели по годам выпуска"},
        {"e_Volume1", u8"Объём двигателя от", {}},
        {"e_Volume2", u8"Объём двигателя до", {}},
        {"lAVGProbeg", {}, u8"Среднегодовой нормативный пробег"},
        {"lKZValue", {}, u8"Значение коэффициента Кз"},
        {"lKZAnalog", {}, u8"Аналог модели"},
        {"lPriceNew", {}, u8"Приведенная цена нового ТС"},
        {"lBusGruz", {}, u8"Категория по пробегу"},
        // New vehicles.
        {"gNCMarka", u8"Марки новых ТС", {}},
        {"gNCModel", u8"Модели и цены новых ТС", {}},
        {"lModel", {}, u8"Выбранная модель"},
        {"lPrice", {}, u8"Цена выбранной модели"},
        {"e_SupplierInfo", {}, u8"Поставщик"},
        // The window around them.
        {"grid_Help", u8"Условные сокращения", {}},
        {"qt_toolbar_ext_button", u8"Другие кнопки панели", {}},
        // The correction window and the norm-hour viewer.
        {"gComp", u8"Корректировка стоимости по комплектности", {}},
        {"lb_Region", u8"Области", u8"Выбор области показывает её страницу"},
        {"pdf1", u8"Нормо-часы", u8"Документ с нормо-часами"}};
    return texts;
}

const AccessibleText* accessibleTextOf(std::string_view control) {
    const auto& texts = AccessibleTexts();
    const auto it = std::find_if(texts.begin(), texts.end(),
                                 [&](const AccessibleText& t) { return t.control == control; });
    return it == texts.end() ? nullptr : &*it;
}

const std::vector<ToolbarShortcut>& ToolbarShortcuts() {
    static const std::vector<ToolbarShortcut> keys = {
        {"bPrint", "Ctrl+P"}, {"bComp", "Ctrl+O"}, {"bModif", "Ctrl+M"}, {"bExit", {}}};
    return keys;
}

std::string toolbarHint(std::string_view caption, std::string_view shownKeys) {
    std::string hint(caption);
    if (!shownKeys.empty()) hint.append(" (").append(shownKeys).append(")");
    return hint;
}

}  // namespace cenoskop
