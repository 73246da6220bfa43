// The model list gModel of the selected used-vehicle make under the current filters.
#pragma once

#include <string>
#include <string_view>

#include "data/grid.h"
#include "data/table.h"

namespace cenoskop {

// Columns of gModel.
enum ModelColumn {
    kModelName = 0,      // shown
    kModelId = 1,        // hidden key: CostData, ObData, CompData references
    kModelGroup = 2,     // hidden key: equipment group
    kModelClass = 3,     // vehicle class code
    kModelSaleClass = 4  // sale class
};
inline constexpr int kModelColumns = 5;

// The filter values GetModelFromMarka applies, as the filter controls hold them.
struct ModelFilterValues {
    std::string model;   // e_FilterModelOld text
    std::string body;    // e_FilterKuzov text
    std::string engine;  // e_FilterEngine text
    int volumeFrom = 0;  // e_Volume1, 0 for no bound
    int volumeTo = 0;    // e_Volume2, 0 for no bound
};

// Rebuilds gModel: the caption row, then every ModelData row of the make that passes the
// filters, in table order. A displacement that is not a whole number raises EConvertError;
// the rows listed so far stay and the row count is left as it was.
void FillModelList(std::string_view makeCode, const Table& ModelData, const ModelFilterValues& f,
                   Grid& gModel);

}  // namespace cenoskop
