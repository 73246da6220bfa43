/*
 * Reads the make and model filter texts, trying other keyboard layouts when the typed texts match
 * nothing. Maps combo box items to the form the interface language shows and fills the two combo
 * boxes with their items. Gives each filter caption an emphasised or plain look, depending on
 * whether its control holds a value other than the neutral one. HighlightActiveFilters relies on
 * AnyItemText and filterTextIs, so a combo box showing the neutral item in either form counts as
 * inactive.
 */
#include "filter_controls.h"

#include "cp1251.h"
#include "keyboard_layout.h"
#include "ui_text.h"

namespace cenoskop {

const std::string& AnyItemText() {
    // Built on the first call and converted once to cp1251, so the returned reference stays valid
    // for the rest of the run.
    static const std::string text = cp(u8"-- любой --");
    return text;
}

const std::string& shownVehicleType(const std::string& name) {
    return uiTextOf("VehicleTypes", name);
}

bool filterTextIs(std::string_view text, const std::string& item) {
    return text == item || text == shownVehicleType(item);
}

std::string shownFilterText(const ComboBox& box) {
    // Only a text exactly equal to an item is translated, and the loop stops at the first equal
    // item; a text that matches no item is returned unchanged.
    for (const std::string& item : box.items) {
        if (box.text == item) return shownVehicleType(item);
    }
    return box.text;
}

FilterReading readFilterTexts(
    const std::string& make, const std::string& model,
    const std::function<bool(const std::string&, const std::string&)>& matches) {
    // The fields are, in order: make, model, an empty note, then the typed texts. The typed texts
    // are kept so modelFilterText can later tell whether this reading still belongs to the edits'
    // texts.
    FilterReading typed{make, model, {}, make, model};
    // When both texts are empty, no other layout is tried and `matches` is not called again.
    if (matches(make, model) || (make.empty() && model.empty())) return typed;
    // The readings of both texts together: one layout was active while both were typed.
    const std::string both = make + model;
    // The layouts are chosen from the joined text, but each retyping is applied to make and model
    // separately. Both texts are therefore read on the same pair of layouts.
    for (const Retyping r : otherLayoutReadings(both)) {
        FilterReading other{
            retyped(make, r.from, r.to), retyped(model, r.from, r.to), {}, make, model};
        if (matches(other.make, other.model)) {
            other.note = layoutNote(other);
            return other;
        }
    }
    // During the loop, `matches` was last called with a retyped reading. This call makes the typed
    // texts the last ones it saw; its result is discarded.
    matches(make, model);  // what the lists show: the typed texts' empty result
    return typed;
}

const std::string& modelFilterText(const FilterReading& reading, const std::string& typedMake,
                                   const std::string& typedModel) {
    // If either edit has changed since the reading was made, the reading is stale. Example: a
    // reading made from ("ьфяв", "") against a typed make "ьфявф" returns the typed model. The
    // result refers to one of the arguments, so it must not outlive them.
    const bool current = reading.typedMake == typedMake && reading.typedModel == typedModel;
    return current ? reading.model : typedModel;
}

std::string layoutNote(const FilterReading& reading) {
    std::string shown = reading.make;
    // Joins with " / " only when both parts are present: ("mazda", "3") gives "mazda / 3",
    // ("mazda", "") gives "mazda", and ("", "3") gives "3".
    if (!reading.model.empty()) shown += (shown.empty() ? "" : " / ") + reading.model;
    return uiText("Filters", "Другая раскладка клавиатуры: ") + shown;
}

FilterControls::FilterControls() {
    // The items as printed; the window shows them in the interface language.
    for (const char* item :
         {CS_TR("VehicleTypes", "-- любой --"), CS_TR("VehicleTypes", "Седан"),
          CS_TR("VehicleTypes", "Купе"), CS_TR("VehicleTypes", "Хетчбек"),
          CS_TR("VehicleTypes", "Универсал"), CS_TR("VehicleTypes", "Кабриолет"),
          CS_TR("VehicleTypes", "Внедорожник"), CS_TR("VehicleTypes", "Минивэн"),
          CS_TR("VehicleTypes", "Пикап"), CS_TR("VehicleTypes", "Родстер"),
          CS_TR("VehicleTypes", "Фургон"), CS_TR("VehicleTypes", "Лифтбек"),
          CS_TR("VehicleTypes", "Бортовой"), CS_TR("VehicleTypes", "Грузовой бортовой"),
          CS_TR("VehicleTypes", "Седельный тягач"), CS_TR("VehicleTypes", "Самосвал"),
          CS_TR("VehicleTypes", "Микроавтобус"), CS_TR("VehicleTypes", "Автобус")}) {
        e_FilterKuzov.items.push_back(*fromUtf8(item));
    }
    for (const char* item : {CS_TR("VehicleTypes", "-- любой --"), CS_TR("VehicleTypes", "Бензин"),
                             CS_TR("VehicleTypes", "Дизель")}) {
        e_FilterEngine.items.push_back(*fromUtf8(item));
    }
    // Index 0 is the neutral item pushed first above, so both boxes start with no active filter,
    // and every caption starts plain.
    e_FilterKuzov.selectItem(0);
    e_FilterEngine.selectItem(0);
    for (const auto& [name, caption] : captions()) PlainFilterCaption(*caption);
}

// The pointers point into this object and stay valid only while it lives at the same address.
std::vector<std::pair<std::string_view, Label*>> FilterControls::captions() {
    return {{"L_FilterMarka", &L_FilterMarka},     {"L_FilterModel", &L_FilterModel},
            {"L_FilterKuzov", &L_FilterKuzov},     {"L_FilterEngine", &L_FilterEngine},
            {"L_FilterVolume", &L_FilterVolume},   {"L_FilterVolume1", &L_FilterVolume1},
            {"L_FilterVolume2", &L_FilterVolume2}, {"L_FilterModel2", &L_FilterModel2},
            {"L_FilterMarka2", &L_FilterMarka2}};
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
    // A make or model caption is emphasised as soon as its edit holds any text.
    setLook(f.L_FilterMarka, !f.e_FilterMarkaOld.text.empty());
    setLook(f.L_FilterModel, !f.e_FilterModelOld.text.empty());
    setLook(f.L_FilterKuzov, !filterTextIs(f.e_FilterKuzov.text, AnyItemText()));
    setLook(f.L_FilterEngine, !filterTextIs(f.e_FilterEngine.text, AnyItemText()));
    // Either volume bound emphasises the shared caption and the first bound's caption; the second
    // bound's caption follows only its own value. Example: bounds 1500 and 0 emphasise
    // L_FilterVolume and L_FilterVolume1 and leave L_FilterVolume2 plain.
    const bool anyBound = f.e_Volume1.value != 0 || f.e_Volume2.value != 0;
    setLook(f.L_FilterVolume, anyBound);
    setLook(f.L_FilterVolume1, anyBound);
    setLook(f.L_FilterVolume2, f.e_Volume2.value != 0);
    setLook(f.L_FilterModel2, !f.e_FilterModel2.text.empty());
    setLook(f.L_FilterMarka2, !f.e_FilterMarka2.text.empty());
}

void ResetTypeAndVolumeFilters(FilterControls& f) {
    // Index 0 is the neutral item, as placed first by the constructor.
    f.e_FilterKuzov.selectItem(0);
    f.e_FilterEngine.selectItem(0);
    f.e_Volume1.setValue(0);
    f.e_Volume2.setValue(0);
}

}  // namespace cenoskop
