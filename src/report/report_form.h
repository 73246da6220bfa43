// The report form TfRep without widgets: the labels and memos of both extracts, which keep the
// texts last written into them for the whole run, and the extract button's handler.
//
// bPrintClick      reads                                   writes
// ---------------  --------------------------------------  ------------------------------------
// used vehicles    gMarka, gModel, gCost selected rows,    lrModel, lrYear, lrPred, lrProd,
//                  every row of gChar, the answer to the   lrProb, QRC, QRV; returns QR with the
//                  options question, ObData, the captions   captions the valuation left in
//                  the valuation wrote (UsedCarsForm::     `extract`
//                  extract)
// new vehicles     gNCMarka, gNCModel selected rows,       QRMemo1, QRMemo2 (texts, colour),
//                  lModel, lPrice, e_SupplierInfo's hint   L_SupplierInfo, lrModelNC, lrNCProd;
//                                                          returns QRNC, or nothing without a
//                                                          price
//
// The trace line "procedure bPrintClick" is written when the handler starts. A used vehicle
// without any priced year (the price grid shows its caption row only) is refused with a message
// rather than printed with the caption row's texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/controls.h"
#include "data/data_store.h"
#include "data/date.h"
#include "equipment/comp_form.h"
#include "newcars/new_cars_form.h"
#include "page_model.h"
#include "report_memo.h"
#include "valuation/price_table.h"
#include "valuation/used_cars_form.h"

namespace cenoskop {

// QR, the used-vehicle extract: the labels and memos the extract writes. Its labels lrAVG, lrKZ,
// lrKZA, lrCN and QRLabel13/15/18 are written by the valuation (UsedExtractCaptions).
struct UsedExtractLabels {
    std::string lrModel;  // model: the make's name, a space, the model's name
    std::string lrYear;   // year of manufacture of the selected price row
    std::string lrPred;   // asking price of that row (Pred: цена предложения)
    std::string lrProd;   // sale price of that row (Prod: цена продажи)
    std::string lrProb;   // expected mileage of that row (Prob: пробег)
    ReportMemo QRC;       // characteristics' captions, then the options
    ReportMemo QRV;       // characteristics' values, level with their captions
};

// QRNC, the new-vehicle extract.
struct NewExtractLabels {
    std::string lrModelNC;       // model: the text of lModel
    std::string lrNCProd;        // price: the text of lPrice
    std::string L_SupplierInfo;  // supplier: the name in e_SupplierInfo's hint
    ReportMemo QRMemo1;          // abbreviations: codes
    ReportMemo QRMemo2;          // abbreviations: descriptions
};

struct ReportForm : UsedExtractLabels, NewExtractLabels {
    // The date the page header prints.
    Clock clock = systemToday;
};

// What the used-vehicle extract prints of a model: the make's and the model's names as their
// lists show them, the model's identifier (its options), the year row chosen in the price
// table, the characteristics row by row as gChar holds them, and the captions the
// characteristics and the valuation wrote.
// The equipment ticked as fitted in the correction window, as the extract prints it after the
// options (or the characteristics): each item with its amount level with it, the sum and the
// asking price corrected by it.
struct ExtractCorrection {
    std::vector<FittedItem> items;
    int32_t sum = 0;
    int32_t price = 0;
};
// The ticks of the correction window; nothing while no item is ticked.
std::optional<ExtractCorrection> extractCorrectionOf(const CompForm& comp);

struct UsedExtractSource {
    std::string makeName;
    std::string modelName;
    std::string modelId;
    std::optional<PriceRow> year;  // none without a priced year
    std::vector<CharRow> characteristics;
    UsedExtractCaptions captions;
    std::optional<ExtractCorrection> correction;  // none: the extract as without a correction
};

// The source of a model's extract as the used-vehicle tab shows it once the model is chosen
// from its make's unfiltered list, valued on `today` outside the developer view: the year row
// whose year is `year`, or the first year row without one; no year row when `year` names none
// or the model has no priced year. Raises what the characteristics and the valuation raise.
UsedExtractSource UsedExtractOf(const DataStore& store, const ModelOfMake& model,
                                std::string_view makeName, Date today,
                                const std::optional<std::string>& year);

// What the new-vehicle extract prints of a model row: the make selected in gNCMarka, the row's
// text in gNCModel (a long description split) and the labels under the list.
struct NewExtractSource {
    std::string make;
    std::string modelText;
    std::string lModel;    // the group (or the make) and the description
    std::string lPrice;    // "" for a model without a price
    std::string supplier;  // the supplier's name (e_SupplierInfo's hint)
};

// The used-vehicle extract of `source`: refused with NoPricedYearText without a year row; the
// options question decides whether the model's options follow the characteristics. Writes the
// form's labels and memos.
std::optional<Report> UsedExtract(ReportForm& rep, const UsedExtractSource& source,
                                  const DataStore& store, const Dialogs& dialogs);

// The new-vehicle extract of `source`; nothing for a model without a price, though the
// abbreviations and the supplier are written into the form all the same.
std::optional<Report> NewExtract(ReportForm& rep, const NewExtractSource& source);

// The same extracts dated `today` without a report form, as a form that has printed nothing
// before prints them (the form's memos keep their texts from one extract to the next).
std::optional<Report> UsedExtractReport(const UsedExtractSource& source, const DataStore& store,
                                        const Dialogs& dialogs, Date today);
std::optional<Report> NewExtractReport(const NewExtractSource& source, Date today);

// The extract of the active tab (0 used vehicles, 1 new vehicles), to be shown in the preview;
// nothing when there is none to show. The used-vehicle extract carries `correction`.
std::optional<Report> bPrintClick(ReportForm& rep, const UsedCarsForm& used,
                                  const NewCarsForm& newCars, int activePage,
                                  const DataStore& store, const Dialogs& dialogs,
                                  const std::optional<ExtractCorrection>& correction = {});

// The reports as the form's labels and memos stand now.
Report reportQR(const ReportForm& rep, const UsedExtractCaptions& captions);
Report reportQRNC(const ReportForm& rep);

// The options of a model for the extract: the descriptions of every ObData row of the model, in
// table order, each with its "\n\r" separator; empty when there is none.
std::string extractOptionsText(const DataStore& store, std::string_view modelId);

// The part of a new-vehicle description whose codes the abbreviations list: after "дв. " and the
// one character following it, trimmed; the whole text when it has no "дв. ".
std::string abbreviationSource(std::string_view description);

// The vehicle groups of the new-vehicle list whose extract prints no visible abbreviations.
const std::vector<std::string>& WhiteAbbreviationGroups();

const std::string& OptionsQuestionText();  // "Вы желаете включить в выписку опции модификации?"
const std::string& OptionsQuestionCaption();  // "Опции модификации"
const std::string& NoPricedYearText();        // the refusal without a priced year
// The correction's lines: "   Корректировка стоимости по комплектности:" (three leading spaces
// as the other headings), "Сумма корректировок:", "Цена предложения с учетом комплектности:".
const std::string& CorrectionHeadingText();
const std::string& CorrectionSumCaption();
const std::string& CorrectionPriceCaption();
// Said before the preview of an extract that runs onto a further page.
const std::string& ExtractOverPageText();

class TextMeasure;

// What is said before an extract is printed or saved when its lines run past one page (nothing
// is dropped: the memos go on on the next page); nothing when it fits on one.
std::optional<std::string> pastOnePageWarning(const Report& report, const TextMeasure& measure);

}  // namespace cenoskop
