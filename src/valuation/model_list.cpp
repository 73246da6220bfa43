#include "model_list.h"

#include "data/cp1251.h"
#include "data/filter_controls.h"
#include "data/numbers.h"
#include "data/ui_text.h"
#include "vehicle_codes.h"

namespace cenoskop {

namespace {
// A model without a displacement passes every lower bound up to this and no upper bound below.
constexpr int kUnknownDisplacement = 9999;
}  // namespace

void FillModelList(std::string_view makeCode, const Table& ModelData, const ModelFilterValues& f,
                   Grid& gModel) {
    gModel.clearCells();
    gModel.setCell(kModelName, 0, uiText("Valuation", "Модель ТС"));
    const std::string modelFilter = upperCase(f.model);
    const bool anyBody = filterTextIs(f.body, AnyItemText());
    const bool anyEngine = filterTextIs(f.engine, AnyItemText());
    int n = 0;
    for (int r = 0; r < ModelData.rowCount(); ++r) {
        if (ModelData.cell(r, 0) != makeCode) continue;
        const std::string_view volumeText = ModelData.cell(r, 5);
        // Converted before any filter, so a bad cell fails whatever the filters are.
        const int volume = volumeText.empty() ? kUnknownDisplacement : StrToInt(volumeText);
        if (!anyBody && !BodyTypeAccepts(f.body, ModelData.cell(r, 7))) continue;
        if (!anyEngine && !EngineTypeAccepts(f.engine, ModelData.cell(r, 8))) continue;
        if (!modelFilter.empty() && !upperBeginsWith(ModelData.cell(r, 2), modelFilter)) continue;
        if (f.volumeFrom != 0 && f.volumeFrom > volume) continue;
        if (f.volumeTo != 0 && f.volumeTo < volume) continue;
        ++n;
        gModel.setCell(kModelName, n, std::string(ModelData.cell(r, 2)));
        gModel.setCell(kModelId, n, std::string(ModelData.cell(r, 1)));
        gModel.setCell(kModelGroup, n, std::string(ModelData.cell(r, 18)));
        gModel.setCell(kModelClass, n, std::string(ModelData.cell(r, 10)));
        gModel.setCell(kModelSaleClass, n, std::string(ModelData.cell(r, 25)));
    }
    gModel.setRowCount(n + 1);
    if (gModel.rowCount() > 1) gModel.setFixedRows(1);
}

}  // namespace cenoskop
