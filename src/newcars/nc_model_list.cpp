/*
 * Builds the model-list rows of one make from the table, finds the group heading above a row, and
 * makes the price labels of a chosen row.
 */
#include "nc_model_list.h"

#include "data/cp1251.h"
#include "data/ui_text.h"
#include "nc_model_cell.h"
#include "suppliers.h"

namespace cenoskop {

std::vector<NCModelRow> ListNCModels(const Table& NCData, std::string_view make,
                                     const std::string& modelFilter) {
    const std::string filter = upperCase(modelFilter);
    std::vector<NCModelRow> rows;
    for (int r = 0; r < NCData.rowCount(); ++r) {
        if (NCData.cell(r, 0) != make) continue;
        const std::string_view description = NCData.cell(r, 1);
        // An empty filter lists every row of the make; otherwise the description must begin with
        // the upper-cased filter.
        if (!filter.empty() && !upperBeginsWith(description, filter)) continue;
        NCModelRow row{std::string(description), NCData.cell(r, 2), NCData.cell(r, 3),
                       NCData.cell(r, 4)};
        if (description.size() > kNCDescriptionLineLength) {
            row.text = SplitNCDescription(description);
            // Every row listed so far takes the new default height.
            for (NCModelRow& above : rows) above.height = kNCSplitRowHeight;
            row.height = kNCSplitRowHeight;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string NCModelGroup(int row, std::string_view make,
                         const std::function<const std::string&(int)>& cellText) {
    // Row 0 is never checked. The nearest heading above loses its last two characters, so
    // "Sedan::" gives "Sedan"; a bare "::" ends the search and the make is returned.
    for (int r = row - 1; r >= 1; --r) {
        const std::string& text = cellText(r);
        if (text.find("::") == std::string::npos) continue;
        if (text.size() > 2) return text.substr(0, text.size() - 2);
        break;
    }
    return std::string(make);
}

const std::string& NCSupplierPrefix() {
    return uiText("NewCars", "Поставщик информации: ");
}

NCPriceLabels NCPriceLabelsOf(std::string_view cellText, std::string_view price,
                              std::string_view currency, std::string_view supplierCode) {
    NCPriceLabels labels;
    labels.lModel = RejoinNCDescription(cellText);
    // A price of "0" leaves the row unpriced: only the model label is filled.
    if (price == "0") return labels;
    labels.priced = true;
    labels.lPrice = std::string(price) + " " + std::string(currency);
    labels.supplier = GetSupplierFromCode(supplierCode);
    labels.e_SupplierInfo = NCSupplierPrefix() + labels.supplier;
    return labels;
}

}  // namespace cenoskop
