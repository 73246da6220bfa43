// The filter controls of both tabs of the main window and the looks of their caption labels.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "controls.h"

namespace cenoskop {

// The make and model texts a list is filtered with: as typed, or, when those match nothing, as
// the same keys give on another keyboard layout ("ьфяв" read as "mazd"); `note` then says so.
struct FilterReading {
    std::string make;
    std::string model;
    std::string note;                   // empty when the texts are read as typed
    std::string typedMake, typedModel;  // the texts as typed that were read
};

// The model text to filter with: the reading's when it was made from these typed texts, else the
// typed model text itself.
const std::string& modelFilterText(const FilterReading& reading, const std::string& typedMake,
                                   const std::string& typedModel);

// The texts as typed when `matches` (whether a list filtered with a make and a model text has an
// entry) holds for them or no other reading matches; else the first reading on another layout
// that matches. Empty texts are read as typed.
FilterReading readFilterTexts(
    const std::string& make, const std::string& model,
    const std::function<bool(const std::string&, const std::string&)>& matches);
// The note of a reading on another layout, in the interface language.
std::string layoutNote(const FilterReading& reading);

struct FilterControls {
    FilterControls();

    // Used vehicles.
    Edit e_FilterMarkaOld;
    Edit e_FilterModelOld;
    ComboBox e_FilterKuzov;   // "-- любой --" and the body types
    ComboBox e_FilterEngine;  // "-- любой --", "Бензин", "Дизель"
    SpinBox e_Volume1;
    SpinBox e_Volume2;
    // New vehicles.
    Edit e_FilterMarka2;
    Edit e_FilterModel2;

    // Caption labels.
    Label L_FilterMarka, L_FilterModel, L_FilterKuzov, L_FilterEngine;
    Label L_FilterVolume, L_FilterVolume1, L_FilterVolume2;
    Label L_FilterModel2, L_FilterMarka2;
    // Every caption label with its control's name, used tab first.
    std::vector<std::pair<std::string_view, Label*>> captions();

    // How each tab's make and model texts were read, and the note the tab shows when they were
    // read on another keyboard layout.
    FilterReading usedReading, newReading;
    Label L_LayoutNote, L_LayoutNote2;
};

// A body, engine or drive type the program names (an item of the combo boxes, a characteristic
// it names from a code), held as printed, in the interface language.
const std::string& shownVehicleType(const std::string& name);
// Whether a combo box text stands for an item: the item as printed, or as the interface
// language shows it. A filter compares the data with the item, never with the shown text.
bool filterTextIs(std::string_view text, const std::string& item);
// The combo box's text as the window shows it: an item in the interface language, a text typed
// by hand as typed.
std::string shownFilterText(const ComboBox& box);

// The neutral item of the two combo boxes: "-- любой --".
const std::string& AnyItemText();

// Emphasised look: red $2020FF (0xFF2020 as RGB), bold.
void HighlightFilterCaption(Label& label);
// Plain look: navy, regular.
void PlainFilterCaption(Label& label);
// Gives every filter caption of both tabs its emphasised or plain look.
void HighlightActiveFilters(FilterControls& f);
// Body type and engine type back to "-- любой --" (no reaction), both bounds to 0 (a bound that
// changes runs its own change reaction).
void ResetTypeAndVolumeFilters(FilterControls& f);

}  // namespace cenoskop
