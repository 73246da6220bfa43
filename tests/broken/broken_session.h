// Writing a (spoiled) issue, opening the main window on it and a session of clicks and filter
// keystrokes on both tabs, as the Qt layer runs them: an error raised by one action is shown in
// the error box, and the next action goes ahead.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/core/main_form.h"
#include "data/cp1251.h"
#include "data/errors.h"
#include "good_issue.h"
#include "test_issue.h"

namespace cenoskop::testing {

// An error box the user saw: the action and the box's text (UTF-8).
struct Box {
    std::string step;
    std::string text;
    Box(std::string s, std::string t) : step(std::move(s)), text(std::move(t)) {}
    Box(std::string s, const char8_t* t)
        : step(std::move(s)), text(reinterpret_cast<const char*>(t)) {}
    friend bool operator==(const Box&, const Box&) = default;
    friend void PrintTo(const Box& b, std::ostream* os) { *os << b.step << ": " << b.text; }
};

inline std::optional<std::string> errorBoxOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Exception& e) {
        return toUtf8(errorBoxText(e.what()));
    }
    return std::nullopt;
}

// The main window's creation; the text of the error box it ends with, if any.
inline std::optional<std::string> createWindow(MainForm& form) {
    return errorBoxOf([&] { form.FormCreate(); });
}

// Clicks and keystrokes on both tabs. Returns the error boxes; `information`, when given, gets
// the texts (UTF-8) of the information boxes of this and every later action of the window.
inline std::vector<Box> runSession(MainForm& form,
                                   std::vector<std::string>* information = nullptr) {
    std::vector<Box> boxes;
    form.dialogs.information = [information](const std::string& text, const std::string&) {
        if (information) information->push_back(toUtf8(text));
    };
    UsedCarsForm& used = form.used;
    NewCarsForm& newCars = form.newCars;
    FilterControls& filters = form.filters;
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"make filter A", [&] { filters.e_FilterMarkaOld.setText("A"); }},
        {"make filter cleared", [&] { filters.e_FilterMarkaOld.setText(""); }},
        {"make 2", [&] { used.gMarka.clickRow(2); }},
        {"make 1", [&] { used.gMarka.clickRow(1); }},
        {"model 2", [&] { used.gModel.clickRow(2); }},
        {"options", [&] { form.bCompClick(); }},
        {"correction", [&] { form.bModifClick(); }},
        {"model filter A", [&] { filters.e_FilterModelOld.setText("A"); }},
        {"used filters cleared", [&] { used.b_Clear1Click(); }},
        {"new make filter А", [&] { filters.e_FilterMarka2.setText(cp(u8"А")); }},
        {"new model 2", [&] { newCars.gNCModel.clickRow(2); }},
        {"new filters cleared", [&] { newCars.b_Clear2Click(); }},
        {"new make 2", [&] { newCars.gNCMarka.clickRow(2); }},
    };
    for (const auto& [name, action] : steps) {
        if (auto box = errorBoxOf(action)) boxes.emplace_back(name, *box);
    }
    return boxes;
}

}  // namespace cenoskop::testing
