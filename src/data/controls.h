// Widget-free state of the simple controls of the windows: labels, edit boxes, combo boxes,
// spin boxes and memos. Form models hold these; the Qt layer shows them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cenoskop {

// Colours as 0xRRGGBB.
inline constexpr uint32_t kNavy = 0x000080;
inline constexpr uint32_t kFilterRed = 0xFF2020;

// A colour of the desktop's scheme, which the view looks up where a control has no colour of
// its own: the hint background (the ground of the lists and notes), the window text, the
// selection's background and its text.
enum class SchemeColour { HintBackground, WindowText, Selection, SelectedText };
// A colour as a control shows it: a fixed one (0xRRGGBB) or the desktop's.
using ShownColour = std::variant<uint32_t, SchemeColour>;

struct Label {
    std::string caption;
    std::string hint;
    bool showHint = false;
    uint32_t color = 0x000000;
    bool bold = false;
};

// The hint a control (a label, a grid) shows: its hint while its switch is on, none otherwise.
template <typename Control>
std::string_view shownHint(const Control& control) {
    return control.showHint ? std::string_view(control.hint) : std::string_view();
}

struct Memo {
    std::string text;
};

// A text box. Setting the text from code runs the change reaction when the text changes.
struct Edit {
    std::string text;
    std::function<void()> onChange;
    void setText(std::string value) {
        if (value == text) return;
        text = std::move(value);
        if (onChange) onChange();
    }
};

// An editable combo box: its text, its items and the item index (-1 when the text was typed).
struct ComboBox {
    std::string text;
    std::vector<std::string> items;
    int itemIndex = -1;
    // Selecting an item from code raises no reaction.
    void selectItem(int index) {
        itemIndex = index;
        text = index >= 0 && index < static_cast<int>(items.size()) ? items[index] : std::string();
    }
};

// A spin box of whole numbers. Setting its value from code runs the change reaction when the
// value changes.
struct SpinBox {
    int value = 0;
    int minimum = 0;
    int maximum = 99999;
    std::function<void()> onChange;
    void setValue(int v) {
        if (v == value) return;
        value = v;
        if (onChange) onChange();
    }
};

// The key a key handler receives for Enter.
inline constexpr char kEnter = '\r';

// Where a key moves the focus among a tab's filter boxes and the lists they filter: Enter moves
// it to `to` (from a box to its list, from a list back to its box); another key moves nothing.
template <typename Focus>
std::optional<Focus> focusOnEnter(char key, Focus to) {
    if (key == kEnter) return to;
    return std::nullopt;
}

// The name of a control the focus moves to, which its widget carries: `names` holds the names
// of the focus enumeration's controls in its order.
template <typename Focus, size_t N>
std::string_view focusNameIn(Focus control, const std::array<std::string_view, N>& names) {
    const auto index = static_cast<size_t>(control);
    return index < N ? names[index] : std::string_view();
}

}  // namespace cenoskop

namespace cenoskop {

// The modal boxes a form model may raise; the Qt layer fills these in, tests record them.
// An empty caption stands for the application title.
struct Dialogs {
    // An information box with an OK button.
    std::function<void(const std::string& text, const std::string& caption)> information;
    // A question box with Yes and No; true for Yes.
    std::function<bool(const std::string& text, const std::string& caption)> confirm;

    void inform(const std::string& text, const std::string& caption = {}) const {
        if (information) information(text, caption);
    }
    bool ask(const std::string& text, const std::string& caption = {}) const {
        return confirm ? confirm(text, caption) : false;
    }
};

}  // namespace cenoskop
