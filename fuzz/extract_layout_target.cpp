// Extracts with any texts: the layout must print every character of the texts that grow, break
// no word that fits a line, keep every line inside its label and band, set no two lines on top
// of each other, and cost no more than the text's length.
//
// Byte 0 chooses the extract (even: used vehicle, odd: new vehicle); byte 1 how many times the
// model text repeats (1 to 256 times, for long words and many lines cheaply); the rest, cut at
// byte 0x00, is the model text, then the memo lines of the left and the right memo, cut at LF.
// Widths come from a fixed table of advances per byte, some of them zero.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz_targets.h"
#include "report/extract_check.h"
#include "report/page_layout.h"
#include "report/page_model.h"

namespace cenoskop::fuzz {
namespace {

constexpr size_t kMaxModelText = 1 << 18;

// Advances from 0 to 0.2 mm per point; the bytes whose advance is 0 make lines of any length.
class ByteMeasure : public TextMeasure {
  public:
    double textWidth(const ReportFont& font, std::string_view text) const override {
        unsigned units = 0;
        for (const char c : text) units += (static_cast<unsigned char>(c) * 37u) % 11u;
        return units * 0.02 * font.pointSize;
    }
    double lineHeight(const ReportFont& font) const override { return 0.39 * font.pointSize; }
    std::string shortDate(const Date&) const override { return "02.08.2011"; }
};

std::vector<std::string> split(std::string_view text, char at) {
    std::vector<std::string> parts;
    size_t from = 0;
    while (from <= text.size()) {
        const size_t end = std::min(text.find(at, from), text.size());
        parts.emplace_back(text.substr(from, end - from));
        from = end + 1;
    }
    return parts;
}

// Texts whose box does not grow may lose lines below their height; every other text prints whole.
bool mayDrop(const std::string& name) {
    return name == "QRV" || name == "QRMemo1" || name == "QRMemo2";
}

}  // namespace

int ExtractLayout(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const bool used = data[0] % 2 == 0;
    const size_t repeat = 1 + data[1];
    const std::vector<std::string> fields =
        split(std::string_view(reinterpret_cast<const char*>(data + 2), size - 2), '\0');
    std::string model;
    for (size_t i = 0; i < repeat && model.size() < kMaxModelText; ++i) model += fields[0];
    const std::vector<std::string> left =
        fields.size() > 1 ? split(fields[1], '\n') : std::vector<std::string>{};
    const std::vector<std::string> right =
        fields.size() > 2 ? split(fields[2], '\n') : std::vector<std::string>{};
    Report report;
    if (used) {
        UsedExtractValues v;
        v.lrModel = model;
        v.lrYear = "2007";
        v.lrPred = "8500";
        v.lrProd = "7900";
        v.lrProb = "60";
        v.lrAVG = "15";
        v.QRC = left;
        v.QRV = right;
        v.today = {2011, 8, 2};
        report = buildQR(v);
    } else {
        NewExtractValues v;
        v.lrModelNC = model;
        v.lrNCProd = "96500 $";
        v.L_SupplierInfo = "Supplier";
        v.QRMemo1 = left;
        v.QRMemo2 = right;
        v.today = {2011, 8, 2};
        report = buildQRNC(v);
    }
    const ByteMeasure measure;
    const LaidOutReport pages = layoutReport(report, measure);
    require(!pages.pages.empty(), "at least one page");
    for (const LayoutProblem& p : checkLayout(report, pages, measure)) {
        if (p.kind == LayoutProblemKind::Dropped && mayDrop(p.text)) continue;
        std::fprintf(stderr, "%s: %s %s page %zu: %s\n", layoutProblemName(p.kind), p.text.c_str(),
                     p.other.c_str(), p.page + 1, p.detail.c_str());
        switch (p.kind) {
            case LayoutProblemKind::Dropped:
                broken("a growing text prints whole");
            case LayoutProblemKind::BrokenWord:
                broken("no word that fits a line is broken");
            case LayoutProblemKind::Outside:
                broken("every line inside its label and its band");
            case LayoutProblemKind::Overlap:
                broken("no two lines on top of each other");
        }
    }
    // The rows under the model text stand below its last line.
    const std::string below = used ? "capYear" : "capNCProd";
    const std::string name = used ? "lrModel" : "lrModelNC";
    const PlacedText* last = nullptr;
    size_t lastPage = 0;
    for (size_t p = 0; p < pages.pages.size(); ++p) {
        for (const PlacedText& t : pages.pages[p].texts) {
            if (t.name == name) {
                last = &t;
                lastPage = p;
            }
            if (t.name == below && last) {
                require(p > lastPage || t.y >= last->y + last->lineHeight - 1e-6,
                        "the rows below the model text stand below it");
            }
        }
    }
    return 0;
}

}  // namespace cenoskop::fuzz
