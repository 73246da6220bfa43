// The model list gModel of the selected used-vehicle make under the current filters.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The filters of a model list that filters nothing.
ModelFilterValues NoModelFilters();

// One model of a make's list: its ModelData cells (views into the table).
struct ListedModel {
    std::string_view name, id, group, vehicleClass, saleClass;
};

// The models of a make that pass the filters, in table order, each handed to `each`. A
// displacement that is not a whole number raises EConvertError once the models before it have
// been handed on.
void ForEachListedModel(std::string_view makeCode, const Table& ModelData,
                        const ModelFilterValues& f,
                        const std::function<void(const ListedModel&)>& each);

// The same as a list.
std::vector<ListedModel> ListModels(std::string_view makeCode, const Table& ModelData,
                                    const ModelFilterValues& f);

// The make code of the first ModelData row that carries this model id; nothing when none does.
std::optional<std::string_view> MakeOfModel(const Table& ModelData, std::string_view modelId);

// The model with this id as its make's list holds it: the make of the first ModelData row that
// carries the id, then the first row of that make's unfiltered list with the id. Nothing when
// no row carries the id; EConvertError as ListModels raises it for that make.
struct ModelOfMake {
    std::string makeCode;
    ListedModel model;
};
std::optional<ModelOfMake> FindListedModel(const Table& ModelData, std::string_view modelId);

// Rebuilds gModel: the caption row, then every ModelData row of the make that passes the
// filters, in table order. A displacement that is not a whole number raises EConvertError;
// the rows listed so far stay and the row count is left as it was.
void FillModelList(std::string_view makeCode, const Table& ModelData, const ModelFilterValues& f,
                   Grid& gModel);

}  // namespace cenoskop
