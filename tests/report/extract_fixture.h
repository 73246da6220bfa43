// Both tabs of the main window set up by hand for the extract: a used Audi with two priced years
// and two characteristics, options in ObData, and a new Audi whose description lists codes.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/cp1251.h"
#include "report/report_form.h"

namespace cenoskop::report_testing {

// Appends one Table line for each given text, in order, each passed through cp.
inline Table tableOf(const std::vector<std::u8string>& plainLines) {
    Table t;
    for (const auto& l : plainLines) t.appendLine(cp(l));
    return t;
}

// What the message boxes were asked and answered.
struct BoxLog {
    // The value every confirm call returns; set it to false to make the question be declined.
    bool answer = true;
    int questions = 0;
    std::string questionText, questionCaption;
    std::vector<std::pair<std::string, std::string>> informed;
    // Both callbacks capture this, so the BoxLog must outlive the Dialogs it returns.
    Dialogs dialogs() {
        Dialogs d;
        d.confirm = [this](const std::string& text, const std::string& caption) {
            ++questions;
            questionText = text;
            questionCaption = caption;
            return answer;
        };
        d.information = [this](const std::string& text, const std::string& caption) {
            informed.emplace_back(text, caption);
        };
        return d;
    }
};

struct ExtractFixture {
    ExtractFixture() {
        // A fixed clock makes each report's date the same on every run.
        rep.clock = [] { return Date{2024, 5, 17}; };
        // Lines are an id and a text ended by '#'. Id 101, the model chosen below, has two lines.
        store.ObData = tableOf({u8"101#ABS, ESP#", u8"102#AC#", u8"101#AC (климат)#",
                                u8"103#склад, акция#", u8"104#нечто (x)#"});
        // setCell takes the column first and the row second. Row 0 is the fixed header, so the
        // single data row is row 1.
        used.gMarka.setCell(0, 1, "Audi");
        used.gMarka.setCell(1, 1, "1");
        used.gMarka.setRowCount(2);
        used.gMarka.setFixedRows(1);
        used.gMarka.setSelectionSilently(1);
        setModel("101");
        // Each row holds four cells, starting with the year. These become grid rows 1 and 2, and
        // selecting row 2 picks 2007.
        const std::vector<std::string> years[] = {{"2008", "9000", "8370", "45"},
                                                  {"2007", "8500", "7900", "60"}};
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < 4; ++c) used.gCost.setCell(c, r + 1, years[r][c]);
        }
        used.gCost.setRowCount(3);
        used.gCost.setFixedRows(1);
        used.gCost.setSelectionSilently(2);
        // gChar has no fixed row, so both rows 0 and 1 are data.
        used.gChar.setCell(0, 0, cp(u8"Тип кузова:"));
        used.gChar.setCell(1, 0, cp(u8"Седан"));
        used.gChar.setCell(0, 1, cp(u8"Длина, мм:"));
        used.gChar.setCell(1, 1, "4586");
        used.gChar.setRowCount(2);
        used.extract.lrAVG = "15";
        setNew("Audi", cp(u8"A4 1.8, седан, 4 дв. , ABS, ESP, нечто"), cp(u8"Audi A4 1.8"),
               "31650 EUR", cp(u8"Ауди Центр"));
    }

    // Changes only the model row's id; its name stays "A4 2.0".
    void setModel(const std::string& id) {
        used.gModel.setCell(0, 1, "A4 2.0");
        used.gModel.setCell(1, 1, id);
        used.gModel.setRowCount(2);
        used.gModel.setFixedRows(1);
        used.gModel.setSelectionSilently(1);
    }

    // The supplier appears twice: after a fixed prefix in the caption, and on its own as the hint.
    void setNew(const std::string& make, const std::string& cell0, const std::string& model,
                const std::string& price, const std::string& supplier) {
        newCars.gNCMarka.setCell(0, 1, make);
        newCars.gNCMarka.setRowCount(2);
        newCars.gNCMarka.setSelectionSilently(1);
        newCars.gNCModel.setCell(0, 1, cell0);
        newCars.gNCModel.setRowCount(2);
        newCars.gNCModel.setSelectionSilently(1);
        newCars.lModel.caption = model;
        newCars.lPrice.caption = price;
        newCars.e_SupplierInfo.caption = cp(u8"Поставщик информации: ") + supplier;
        newCars.e_SupplierInfo.hint = supplier;
    }

    // Each call builds fresh Dialogs from boxes, so answers and logs gather in one BoxLog.
    std::optional<Report> print(int page) {
        return bPrintClick(rep, used, newCars, page, store, boxes.dialogs());
    }

    DataStore store;
    FilterControls filters;
    // Declared after store and filters, so the two forms are constructed after the members they
    // take.
    UsedCarsForm used{store, filters};
    NewCarsForm newCars{store, filters};
    ReportForm rep;
    BoxLog boxes;
};

}  // namespace cenoskop::report_testing
