// The used-vehicle tab of the main window, without widgets: the make and model lists, the
// characteristics and price grids, the result labels, the comment, the filter reactions.
//
// Event            reads                                   writes (in this order)
// ---------------  --------------------------------------  ------------------------------------
// FormCreate       Data\0.dat … 4.dat, filters             LabelClear, ModelData, gMarka (row 1
//                                                          selected, no click), CostData,
//                                                          CompData, ObData, gModel, gChar,
//                                                          gCost; no make click
// gMarkaClick      gMarka selected code, ModelData,        LabelClear; gModel; gChar, memo,
//                  CostData, filters, clock                Kz labels; gCost, price labels;
//                                                          gChar shown and gModel row 1 selected
//                                                          (→ gModelClick when the row changes),
//                                                          or gChar hidden without models
// gModelClick      gModel selected row, gMarka code        LabelClear; gChar, memo, Kz labels;
//                                                          gCost, price labels; gChar row 0 and
//                                                          gCost row 1 (row 0 without prices)
// gMarkaKeyUp      —                                       gMarkaClick
// gModelKeyUp      —                                       gModelClick
// …KeyPress Enter  —                                       returns the control to focus
// gModelSelectCell gModel cell, measured width             gModel hint and its switch, hint
//                                                          timing; never refuses
// e_FilterMarkaOldChange   ResetTypeAndVolumeFilters (a bound that was not 0 runs its
//                          e_VolumeNChange inside), HighlightActiveFilters, GetMarka (may
//                          re-select the make → gMarkaClick), gMarkaClick
// e_FilterModelOldChange   GetMarka, ResetTypeAndVolumeFilters, HighlightActiveFilters,
//                          gMarkaClick
// e_FilterKuzovClick, e_FilterEngineChange, e_Volume1Change, e_Volume2Change
//                          HighlightActiveFilters, gMarkaClick
// b_Clear1Click    empties the two texts (each runs its change reaction when it was not empty),
//                  item 0 of both combo boxes (no reaction), both bounds to 0 (each runs its
//                  change reaction when it was not 0), plain body and engine captions,
//                  gMarkaClick
//
// The selected row of gCost is the vehicle's year and asking price; the equipment correction
// and the extract read it from gCost. The extract captions wait in `extract`.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "characteristics.h"
#include "data/controls.h"
#include "data/data_store.h"
#include "data/date.h"
#include "data/filter_controls.h"
#include "data/grid.h"
#include "model_list.h"
#include "price_table.h"

namespace cenoskop {

// Captions of the used-vehicle extract written by the characteristics and the valuation.
struct UsedExtractCaptions {
    std::string lrKZ;       // Kz value
    std::string QRLabel13;  // "Значение Кз: " or ""
    std::string lrKZA;      // Kz analogue
    std::string QRLabel18;  // "Аналог: " or ""
    std::string lrAVG;      // normative annual mileage
    std::string lrCN;       // reduced new price as stored
    std::string QRLabel15;  // "Приведенная Цн: " or ""
};

// The extract captions a computation wrote into `captions`; those it left unwritten keep
// their text.
void WriteExtractCaptions(const CharResult& r, UsedExtractCaptions& captions);
void WriteExtractCaptions(const PriceResult& r, UsedExtractCaptions& captions);

// The controls the Enter key moves the focus between.
enum class UsedFocus { gMarka, gModel, e_FilterMarkaOld, e_FilterModelOld };
// The control's name, which its widget carries.
std::string_view focusName(UsedFocus control);

class UsedCarsForm {
  public:
    // Wires the reactions of the lists and of the used-vehicle filter controls.
    UsedCarsForm(DataStore& store, FilterControls& filters);
    UsedCarsForm(const UsedCarsForm&) = delete;
    // The make and model lists' column widths as designed: the name columns shown, the key
    // columns hidden (the developer view shows the make code, the model identifier and the
    // equipment group). Set at creation and again when the window
    // is first shown.
    void setListColumnWidths();
    UsedCarsForm& operator=(const UsedCarsForm&) = delete;

    // Controls.
    Grid gMarka{2};
    Grid gModel{kModelColumns};
    Grid gChar{2, 15};
    Grid gCost{5};
    Label lAVGProbeg, lBusGruz, lKZAnalog, lKZValue, lPriceNew;
    Memo memo_Comment;
    UsedExtractCaptions extract;

    // Client widths of the grids in pixels, as the window reports them (its design widths
    // until the grids are shown).
    int gModelWidth = 0;
    int gCharWidth = 0;
    int gCostWidth = 0;
    // The price grid's height inside its frame and the least height of a year row; the view
    // keeps them up to date (0: not known, the rows keep their designed height). The rows keep
    // their designed height while every year fits, and otherwise shrink, the heading with them,
    // until they do, never below the least row.
    int gCostInnerHeight = 0;
    int gCostLeastRowHeight = 0;

    // Set for good by the main window's developer gesture.
    bool developerView = false;
    // Told after every make or model click and every change of gCost's selected row: the
    // selected model or year may be another one.
    std::function<void()> onSelectionChanged;
    // Today's date, read once per valuation.
    Clock clock = systemToday;
    Dialogs dialogs;
    // Width of a text in gModel's font; the view supplies it. Without one, an estimate of
    // the bold 8-point face is used.
    std::function<int(const std::string&)> measureText;
    // The application's hint timing, in milliseconds (gModelSelectCell sets it).
    int hintPause = 500;
    int hintHidePause = 2500;

    DataStore& store;
    FilterControls& filters;

    // The used-vehicle part of the main window's creation: LabelClear, GetModel, GetMarka,
    // GetCost, GetComp, GetOb, GetModelFromMarka, GetCharFromModel, GetPriceFromCost. After each
    // returns, `afterStep` receives its bare name (the main window traces it there). An error
    // ends the sequence; what the completed steps filled stays.
    void FormCreate(const std::function<void(const char*)>& afterStep = {});

    // Procedures.
    void LabelClear();
    void GetMarka();
    void GetModelFromMarka();
    void GetCharFromModel();
    void GetPriceFromCost();
    // The interface language changed: the captions and the texts the program names are written
    // again in it, for the same make, model and year.
    void Retranslate();
    void gCharResize();
    void gCostResize();
    // The grids' resize events with their new (outer) widths.
    void gModelResize(int width);
    void gCharResize(int width);
    void gCostResize(int width);
    // The same with the grid's height inside its frame and the least height of a year row.
    void gCostResize(int width, int innerHeight, int leastRowHeight);
    // The year rows fitted to gCostInnerHeight, as above.
    void fitCostRows();
    // What the view sizes to once the issue is read: every caption and every value gChar may
    // show, which its face must fit, and the most priced years of any model, which gCost shows
    // without scrolling.
    CharTexts gCharTexts() const;
    int gCostRowsNeeded() const;

    // Event handlers.
    void gMarkaClick();
    void gModelClick();
    void gMarkaKeyUp() { gMarkaClick(); }
    void gModelKeyUp() { gModelClick(); }
    // A character key pressed in the control: Enter ('\r') returns the control that gets the
    // focus, any other key nothing.
    std::optional<UsedFocus> gMarkaKeyPress(char key) const;
    std::optional<UsedFocus> gModelKeyPress(char key) const;
    std::optional<UsedFocus> e_FilterMarkaOldKeyPress(char key) const;
    std::optional<UsedFocus> e_FilterModelOldKeyPress(char key) const;
    // A cell of gModel about to be selected; its text measures `textWidth` pixels in the grid's
    // font and the grid is `gridWidth` wide. Always lets the selection go ahead.
    bool gModelSelectCell(int column, int row, int textWidth, int gridWidth);
    void e_FilterMarkaOldChange();
    void e_FilterModelOldChange();
    void e_FilterKuzovClick();
    void e_FilterEngineChange();
    void e_Volume1Change();
    void e_Volume2Change();
    void b_Clear1Click();

    // What the user does to the two combo boxes: choosing an item raises the box's reaction;
    // typing into the body-type box raises nothing, typing into the engine box raises its change.
    // Choosing the engine item whose text the box already shows records the item, nothing more.
    void chooseKuzovItem(int index);
    void typeKuzovText(std::string text);
    void chooseEngineItem(int index);
    void typeEngineText(std::string text);
    // A new text in a displacement box, typed, stepped or emptied: its value is the whole number
    // the text holds, 0 for a text that is not a whole number.
    void typeVolume1Text(const std::string& text);
    void typeVolume2Text(const std::string& text);

    // The model selected in gModel under the make selected in gMarka (views into the grids).
    ModelOfMake selectedModel() const;

  private:
    void selectionChanged();
    ModelFilterValues filterValues() const;
    int measuredWidth(const std::string& text) const;
};

}  // namespace cenoskop
