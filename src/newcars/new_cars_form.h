// The form model of the new-vehicle tab "Новые ТС": the make list gNCMarka, the model list
// gNCModel, the labels under it and the tab's two filter boxes (held in the shared
// FilterControls). No widgets: the Qt layer forwards events here and paints from the state.
//
// Who reads and writes what:
//
//   event / procedure        reads                                    writes
//   ------------------------ ---------------------------------------- ----------------------------
//   CreateNewCarsLists       Data\5.dat, both filter texts            NCData, gNCMarka, gNCModel,
//     (window creation)                                               the three labels
//   GetNCModelFromMarka      NCData, gNCMarka's selected make,        gNCModel: cells, rows,
//                            e_FilterModel2                           heights, fixed row
//   GetPriceFromNC           gNCModel's selected row (cells 0-3)      lModel, lPrice,
//                                                                     e_SupplierInfo (text, hint,
//                                                                     size)
//   gNCModelClick            GetPriceFromNC's text, the heading rows  lModel (group + description)
//                            above the selection, gNCMarka's make
//   gNCMarkaClick            RestoringSelection (does nothing while   gNCModel (rebuilt, row 1
//                            it is on)                                selected), the labels
//   e_FilterMarka2Change,    both filter texts, Data\5.dat,           filter captions, NCData,
//   e_FilterModel2Change     gNCMarka's selected make                 gNCMarka (fixed row),
//                                                                     then as gNCMarkaClick
//   b_Clear2Click            -                                        both filter texts (each
//                                                                     change runs its reaction)
//   gNCMarkaKeyUp /          -                                        as the click of that list
//   gNCModelKeyUp
//   *KeyPress (Enter)        -                                        nothing (returns the
//                                                                     control taking the focus)
//   gNCModelDrawCell         the cell's text                          nothing (returns the look)
//
// Trace lines on entry: "procedure GetNCModelFromMarka;", "procedure GetPriceFromNC;" and
// "procedure gNCModelDrawCell" (every cell painted); GetNC writes its own; CreateNewCarsLists
// writes each step's bare name after it.
//
// Nested reactions: selecting a row of a grid from code runs that grid's click reaction when the
// selected row changes, and setting a filter box's text from code runs its change reaction when
// the text changes. So a filter change runs GetNC, whose re-selection of the previous make may
// run gNCMarkaClick (a no-op while RestoringSelection is on, a full rebuild when it falls back to
// row 1), and gNCMarkaClick's selection of model row 1 may run gNCModelClick before its own call.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/controls.h"
#include "data/data_store.h"
#include "data/filter_controls.h"
#include "data/grid.h"
#include "nc_model_cell.h"

namespace cenoskop {

// The controls of the tab that the Enter key moves the focus between.
enum class NCFocus { e_FilterMarka2, e_FilterModel2, gNCMarka, gNCModel };
// The control's name, which its widget carries.
std::string_view focusName(NCFocus control);

class NewCarsForm {
  public:
    NewCarsForm(DataStore& store, FilterControls& filters);
    ~NewCarsForm();
    NewCarsForm(const NewCarsForm&) = delete;
    NewCarsForm& operator=(const NewCarsForm&) = delete;

    // Steps 10 to 12 of the main window's creation: GetNC, GetNCModelFromMarka and
    // GetPriceFromNC, each followed by its bare name in the trace log.
    void CreateNewCarsLists();

    // Fills gNCModel with the models of the make selected in gNCMarka that pass the model filter.
    void GetNCModelFromMarka();
    // GetNC with the make and model texts as typed, or read on another keyboard layout when
    // those match nothing (filters.newReading, the note L_LayoutNote2).
    void GetNCFiltered();
    // Shows the selected model in lModel, lPrice and e_SupplierInfo; returns lModel's text.
    std::string GetPriceFromNC();

    void gNCMarkaClick();
    void gNCModelClick();
    // The interface language changed: the list captions and the supplier's caption are written
    // again in it; the selections stay.
    void Retranslate();
    void gNCMarkaKeyUp() { gNCMarkaClick(); }
    void gNCModelKeyUp() { gNCModelClick(); }
    // Character keys: Enter (13) returns the control that gets the focus (each filter box and
    // its list lead to each other), any other key nothing.
    std::optional<NCFocus> e_FilterMarka2KeyPress(char key) const;
    std::optional<NCFocus> e_FilterModel2KeyPress(char key) const;
    std::optional<NCFocus> gNCMarkaKeyPress(char key) const;
    std::optional<NCFocus> gNCModelKeyPress(char key) const;
    // A change of the text of e_FilterMarka2 or e_FilterModel2 (typed or set from code).
    void e_FilterMarka2Change();
    void e_FilterModel2Change() { e_FilterMarka2Change(); }
    void b_Clear2Click();
    // How one cell of gNCModel is painted.
    NCModelCellPaint gNCModelDrawCell(int column, int row,
                                      int fontCharHeight = kNCModelFontCharHeight,
                                      bool selected = false) const;

    // Controls.
    Grid gNCMarka{2, 2};  // row 0 "Марка ТС", one make per row
    Grid gNCModel{3, 2};  // row 0 "Модель ТС"; cells: description, price, currency, supplier code
    Label lModel;
    Label lPrice;
    Label e_SupplierInfo;  // its hint is the supplier's name alone
    // e_SupplierInfo's size, set with each price; until then the box keeps its laid-out size.
    int e_SupplierInfoWidth = 0;
    int e_SupplierInfoHeight = 0;
    bool e_SupplierInfoSized() const { return e_SupplierInfoWidth > 0; }
    int Panel2Width = 597;  // the panel under the model list

    DataStore& store;
    FilterControls& filters;
};

}  // namespace cenoskop
