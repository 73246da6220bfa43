/*
 * Holds the windows' keyboard and screen-reader tables as function-local statics, each built on
 * its first call and kept for the program's life. The returned references, and the string_views in
 * them that point at literals, therefore stay valid. The focus orders list control names in the
 * order Tab visits them. accessibleTextOf looks a control up in AccessibleTexts, and toolbarHint
 * builds a button's hint from its caption and key text.
 */
#include "window_access.h"

#include <algorithm>

#include "data/ui_text.h"

namespace cenoskop {

// The toolbar comes first, then the tab bar, then each tab's controls in screen order, and the
// help list last.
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

// The region list comes first, then b_Hide and b_Close, then the document pdf1.
const std::vector<std::string_view>& NormHourFocusOrder() {
    static const std::vector<std::string_view> order = {"lb_Region", "b_Hide", "b_Close", "pdf1"};
    return order;
}

// The same name opens the used-vehicle part of MainWindowFocusOrder.
std::string_view MainWindowFirstFocus() {
    return "e_FilterMarkaOld";
}

// A {} field is an empty view, so the control keeps its own name or gets no description. Each
// control should appear only once, because accessibleTextOf returns the first match.
const std::vector<AccessibleText>& AccessibleTexts() {
    static const std::vector<AccessibleText> texts = {
        // Used vehicles.
        {"gMarka", CS_TR("Access", "Марки"), CS_TR("Access", "Список марок подержанных ТС")},
        {"gModel", CS_TR("Access", "Модели"), CS_TR("Access", "Модели выбранной марки")},
        {"gChar", CS_TR("Access", "Характеристики"),
         CS_TR("Access", "Характеристики выбранной модели")},
        {"gCost", CS_TR("Access", "Цены по годам выпуска"),
         CS_TR("Access", "Цены выбранной модели по годам выпуска")},
        {"e_Volume1", CS_TR("Access", "Объём двигателя от"), {}},
        {"e_Volume2", CS_TR("Access", "Объём двигателя до"), {}},
        {"lAVGProbeg", {}, CS_TR("Access", "Среднегодовой нормативный пробег")},
        {"lKZValue", {}, CS_TR("Access", "Значение коэффициента Кз")},
        {"lKZAnalog", {}, CS_TR("Access", "Аналог модели")},
        {"lPriceNew", {}, CS_TR("Access", "Приведенная цена нового ТС")},
        {"lBusGruz", {}, CS_TR("Access", "Категория по пробегу")},
        {"lPriceComp", {}, CS_TR("Access", "Цена предложения с учетом комплектности")},
        // New vehicles.
        {"gNCMarka", CS_TR("Access", "Марки новых ТС"), {}},
        {"gNCModel", CS_TR("Access", "Модели и цены новых ТС"), {}},
        {"lModel", {}, CS_TR("Access", "Выбранная модель")},
        {"lPrice", {}, CS_TR("Access", "Цена выбранной модели")},
        {"e_SupplierInfo", {}, CS_TR("Access", "Поставщик")},
        // The window around them.
        {"grid_Help", CS_TR("Access", "Список условных сокращений"), {}},
        {"qt_toolbar_ext_button", CS_TR("Access", "Другие кнопки панели"), {}},
        // The correction window and the norm-hour viewer.
        {"gComp", CS_TR("Access", "Корректировка стоимости по комплектности"), {}},
        {"lCompSum", {}, CS_TR("Access", "Сумма корректировок")},
        {"lCompPrice", {}, CS_TR("Access", "Цена предложения с учетом комплектности")},
        {"lCompSaleNote", {}, CS_TR("Access", "Цена продажи")},
        {"lb_Region", CS_TR("Access", "Области"),
         CS_TR("Access", "Выбор области показывает её страницу")},
        {"pdf1", CS_TR("Access", "Нормо-часы"), CS_TR("Access", "Документ с нормо-часами")}};
    return texts;
}

const AccessibleText* accessibleTextOf(std::string_view control) {
    const auto& texts = AccessibleTexts();
    // This is a linear search from the front. The returned pointer refers into the static table
    // and stays valid.
    const auto it = std::find_if(texts.begin(), texts.end(),
                                 [&](const AccessibleText& t) { return t.control == control; });
    return it == texts.end() ? nullptr : &*it;
}

std::string toolbarHint(std::string_view caption, std::string_view shownKeys) {
    std::string hint(caption);
    // For example, "Print" with "Ctrl+P" gives "Print (Ctrl+P)", and empty keys leave the caption
    // alone.
    if (!shownKeys.empty()) hint.append(" (").append(shownKeys).append(")");
    return hint;
}

}  // namespace cenoskop
