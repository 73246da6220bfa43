#include "filter_controls.h"

#include "cp1251.h"

namespace cenoskop {

const std::string& AnyItemText() {
    static const std::string text = cp(u8"-- любой --");
    return text;
}

FilterControls::FilterControls() {
    for (const char8_t* item : {u8"-- любой --", u8"Седан", u8"Купе", u8"Хетчбек", u8"Универсал",
                                u8"Кабриолет", u8"Внедорожник", u8"Минивэн", u8"Пикап", u8"Родстер",
                                u8"Фургон", u8"Лифтбек", u8"Бортовой", u8"Грузовой бортовой",
                                u8"Седельный тягач", u8"Самосвал", u8"Микроавтобус", u8"Автобус"}) {
        e_FilterKuzov.items.push_back(cp(item));
    }
    for (const char8_t* item : {u8"-- любой --", u8"Бензин", u8"Дизель"}) {
        e_FilterEngine.items.push_back(cp(item));
    }
    e_FilterKuzov.selectItem(0);
    e_FilterEngine.selectItem(0);
    for (Label* l :
         {&L_FilterMarka, &L_FilterModel, &L_FilterKuzov, &L_FilterEngine, &L_FilterVolume,
          &L_FilterVolume1, &L_FilterVolume2, &L_FilterModel2, &L_FilterMarka2}) {
        PlainFilterCaption(*l);
    }
}

void HighlightFilterCaption(Label& label) {
    label.color = kFilterRed;
    label.bold = true;
}

void PlainFilterCaption(Label& label) {
    label.color = kNavy;
    label.bold = false;
}

namespace {
void setLook(Label& label, bool emphasised) {
    if (emphasised) {
        HighlightFilterCaption(label);
    } else {
        PlainFilterCaption(label);
    }
}
}  // namespace

void HighlightActiveFilters(FilterControls& f) {
    setLook(f.L_FilterMarka, !f.e_FilterMarkaOld.text.empty());
    setLook(f.L_FilterModel, !f.e_FilterModelOld.text.empty());
    setLook(f.L_FilterKuzov, f.e_FilterKuzov.text != AnyItemText());
    setLook(f.L_FilterEngine, f.e_FilterEngine.text != AnyItemText());
    const bool anyBound = f.e_Volume1.value != 0 || f.e_Volume2.value != 0;
    setLook(f.L_FilterVolume, anyBound);
    setLook(f.L_FilterVolume1, anyBound);
    setLook(f.L_FilterVolume2, f.e_Volume2.value != 0);
    setLook(f.L_FilterModel2, !f.e_FilterModel2.text.empty());
    setLook(f.L_FilterMarka2, !f.e_FilterMarka2.text.empty());
}

void ResetTypeAndVolumeFilters(FilterControls& f) {
    f.e_FilterKuzov.selectItem(0);
    f.e_FilterEngine.selectItem(0);
    f.e_Volume1.setValue(0);
    f.e_Volume2.setValue(0);
}

}  // namespace cenoskop
