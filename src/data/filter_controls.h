// The filter controls of both tabs of the main window and the looks of their caption labels.
#pragma once

#include <string>

#include "controls.h"

namespace cenoskop {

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
};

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
