// The technical characteristics of a used-vehicle model: the rows of gChar, the comment, the
// Kz value with its analogue, and the matching captions of the extract. Computed from the
// model id and ModelData alone; the form model writes the result into its controls.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/table.h"

namespace cenoskop {

struct CharRow {
    std::string caption;  // gChar column 0
    std::string value;    // gChar column 1
};

// What GetCharFromModel writes. An empty optional is a control the computation leaves as it
// was (LabelClear has emptied it before); a present one is written, "" included.
struct CharResult {
    int rowCount = 30;                   // row count gChar is left with
    std::vector<CharRow> rows;           // rows 0, 1, … of gChar
    std::optional<std::string> comment;  // memo_Comment
    std::optional<std::string> lKZValue;
    std::optional<std::string> lKZAnalog;
    std::optional<std::string> lKZAnalogHint;
    std::optional<std::string> lrKZ, QRLabel13, lrKZA, QRLabel18;  // extract captions
};

// The characteristics of the model with this id (the last ModelData row that carries it).
// An empty id writes nothing but the emptied grid of 30 rows. An id that ModelData lacks (or an
// empty ModelData) shows no characteristic and no Kz, never another model's figures.
// Writes the trace line "procedure GetCharFromModel;".
CharResult GetCharFromModel(std::string_view modelId, const Table& ModelData);

struct CharColumnWidths {
    int caption;
    int value;
};

// Column widths of gChar for a grid this wide.
CharColumnWidths gCharColumnWidths(int gridWidth);

// Every text gChar can show for the models of this table, each once: the captions, and the
// values as shown (coded cells through their tables), in the order first met.
struct CharTexts {
    std::vector<std::string> captions;
    std::vector<std::string> values;
};
CharTexts charTextsOf(const Table& ModelData);

}  // namespace cenoskop
