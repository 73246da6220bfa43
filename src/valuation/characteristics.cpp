/*
 * Builds the characteristics shown for a model from a ModelData row. A fixed table pairs columns
 * with captions and says how each cell becomes display text: as stored, or through the body-type,
 * engine-type or drive name look-ups. GetCharFromModel finds the model's row and lists each
 * present characteristic in table order. It fills the Kz and analog texts only when column 20
 * holds something other than empty or "0". gCharColumnWidths splits a grid width between the two
 * columns, and charTextsOf collects every caption and each distinct shown value over all rows.
 */
#include "characteristics.h"

#include <unordered_set>

#include "data/cp1251.h"
#include "data/filter_controls.h"
#include "data/trace_log.h"
#include "data/ui_text.h"
#include "vehicle_codes.h"

namespace cenoskop {

namespace {

enum class Shown { AsStored, BodyType, EngineType, Drive };

// One characteristic row: the ModelData column, its caption, whether "0" counts as absent,
// and how the cell is shown.
struct CharacteristicRow {
    int column;
    const char* caption;  // as printed; shown in the interface language
    // True for the masses and dimensions, where a "0" hides the row; in the other columns any
    // non-empty cell, "0" included, is listed.
    bool zeroMeansNone;
    Shown shown;
};

// In the order the grid lists them.
constexpr CharacteristicRow kCharacteristicRows[] = {
    {7, CS_TR("Characteristics", "Тип кузова:"), false, Shown::BodyType},
    {5, CS_TR("Characteristics", "Объем двигателя, см3:"), false, Shown::AsStored},
    {6, CS_TR("Characteristics", "Количество цилиндров:"), false, Shown::AsStored},
    {3, CS_TR("Characteristics", "Мощность двигателя, кВт:"), false, Shown::AsStored},
    {4, CS_TR("Characteristics", "Мощность двигателя, л.с.:"), false, Shown::AsStored},
    {8, CS_TR("Characteristics", "Тип двигателя:"), false, Shown::EngineType},
    {9, CS_TR("Characteristics", "Привод:"), false, Shown::Drive},
    {11, CS_TR("Characteristics", "Снаряженная масса, кг:"), true, Shown::AsStored},
    {12, CS_TR("Characteristics", "Максимальная разрешенная масса, кг:"), true, Shown::AsStored},
    {13, CS_TR("Characteristics", "Масло моторное:"), false, Shown::AsStored},
    {14, CS_TR("Characteristics", "Масло для МКПП:"), false, Shown::AsStored},
    {15, CS_TR("Characteristics", "Масло для АКПП:"), false, Shown::AsStored},
    {16, CS_TR("Characteristics", "Хладагент:"), false, Shown::AsStored},
    {21, CS_TR("Characteristics", "Длина, мм:"), true, Shown::AsStored},
    {22, CS_TR("Characteristics", "Ширина, мм:"), true, Shown::AsStored},
    {23, CS_TR("Characteristics", "Высота, мм:"), true, Shown::AsStored},
    {24, CS_TR("Characteristics", "Колесная база, мм:"), true, Shown::AsStored},
};

// Column 17 holds the model's comment, 19 the analog and 20 the Kz value; the Kz value decides
// whether the analog is shown at all.
constexpr int kCommentColumn = 17;
constexpr int kAnalogColumn = 19;
constexpr int kKzColumn = 20;

// Whether a model with this cell has the characteristic.
bool has(const CharacteristicRow& entry, std::string_view cell) {
    return !cell.empty() && !(entry.zeroMeansNone && cell == "0");
}

std::string shownValue(Shown shown, std::string_view cell) {
    switch (shown) {
        case Shown::BodyType:
            return shownVehicleType(BodyTypeName(cell));
        case Shown::EngineType:
            return shownVehicleType(EngineTypeName(cell));
        case Shown::Drive:
            return shownVehicleType(DriveName(cell));
        case Shown::AsStored:
            break;
    }
    return std::string(cell);
}

// The last row whose column 1 equals the id, or -1 when none does. Row -1 reads as empty cells.
int findModelRow(std::string_view modelId, const Table& ModelData) {
    // Does not stop at the first match, so when ids repeat the later row wins.
    int found = -1;
    for (int r = 0; r < ModelData.rowCount(); ++r) {
        if (ModelData.cell(r, 1) == modelId) found = r;
    }
    return found;
}

}  // namespace

CharResult GetCharFromModel(std::string_view modelId, const Table& ModelData) {
    TraceLog("procedure GetCharFromModel;");
    CharResult out;
    if (modelId.empty()) return out;

    // A model the table lacks reads as a row of empty cells: nothing to list, no Kz.
    const int row = findModelRow(modelId, ModelData);
    const auto cell = [&](int column) { return ModelData.cell(row, column); };

    for (const CharacteristicRow& entry : kCharacteristicRows) {
        const std::string_view value = cell(entry.column);
        if (!has(entry, value)) continue;
        out.rows.push_back(
            {uiText("Characteristics", entry.caption), shownValue(entry.shown, value)});
    }
    // A grid keeps at least one row: a model without characteristics shows one blank row.
    out.rowCount = out.rows.empty() ? 1 : static_cast<int>(out.rows.size());

    if (!cell(kCommentColumn).empty()) out.comment = std::string(cell(kCommentColumn));

    // The hint is cleared on every path past the empty-id check, while lKZValue and lKZAnalog are
    // set only when Kz is present.
    out.lKZAnalogHint = std::string();
    const std::string_view kz = cell(kKzColumn);
    if (kz.empty() || kz == "0") {
        // Without Kz the extract's Kz and analog labels are blanked, so it prints neither their
        // captions nor their values.
        out.lrKZ = out.QRLabel13 = out.lrKZA = out.QRLabel18 = std::string();
        return out;
    }
    const std::string& kzCaption = uiText("Characteristics", "Значение Кз: ");
    const std::string& analogCaption = uiText("Characteristics", "Аналог: ");
    const std::string analog(cell(kAnalogColumn));
    // Example: a Kz cell "1.2" with analog "X" gives lKZValue as the caption, two tabs and "1.2";
    // lrKZ "1.2"; lKZAnalog as the caption plus "X"; and "X" for both lrKZA and the hint.
    out.lKZValue = kzCaption + "\t\t" + std::string(kz);
    out.lrKZ = std::string(kz);
    out.QRLabel13 = kzCaption;
    out.lKZAnalog = analogCaption + analog;
    out.lKZAnalogHint = analog;
    out.lrKZA = analog;
    out.QRLabel18 = analogCaption;
    return out;
}

CharColumnWidths gCharColumnWidths(int gridWidth) {
    CharColumnWidths w{};
    // The caption column gets 100 plus half of what remains and the value column the rest less 5.
    // Example: gridWidth 300 gives caption (300-100)/2+100 = 200 and value 300-200-5 = 95.
    w.caption = (gridWidth - 100) / 2 + 100;
    w.value = gridWidth - w.caption - 5;
    return w;
}

CharTexts charTextsOf(const Table& ModelData) {
    CharTexts out;
    for (const CharacteristicRow& entry : kCharacteristicRows)
        out.captions.push_back(uiText("Characteristics", entry.caption));
    // Values are deduplicated over all rows and columns together, so a text found in two columns
    // appears once, in first-seen order; captions are listed whether or not any row has them.
    std::unordered_set<std::string> seen;
    for (int r = 0; r < ModelData.rowCount(); ++r) {
        for (const CharacteristicRow& entry : kCharacteristicRows) {
            const std::string_view cell = ModelData.cell(r, entry.column);
            if (!has(entry, cell)) continue;
            std::string value = shownValue(entry.shown, cell);
            if (seen.insert(value).second) out.values.push_back(std::move(value));
        }
    }
    return out;
}

}  // namespace cenoskop
