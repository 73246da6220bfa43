// Commands over the files: pack, unpack, makes, new-makes.
#include <filesystem>
#include <fstream>

#include "cli.h"
#include "data/crypt.h"
#include "data/errors.h"
#include "data/files.h"

namespace cenoskop::cli {
namespace fs = std::filesystem;

namespace {

constexpr int kFileCount = 6;

std::string fileText(const fs::path& path) {
    try {
        return readWholeFile(path);
    } catch (const EInOutError& e) {
        throw Exception(path.string() + ": " + e.what());
    }
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    if (!out) throw Exception(path.string() + ": cannot be written");
}

// Lines of a text file: LF or CR LF ends a line; a final line break starts no further line.
std::vector<std::string> textLines(const std::string& text) {
    std::vector<std::string> lines;
    forEachStoredLine(text, [&](std::string_view l) { lines.emplace_back(l); });
    return lines;
}

nlohmann::json pack(Context& ctx) {
    const Options o(ctx.args, {}, {});
    if (o.positional().size() != 2) throw UsageError("pack SRC DST");
    const fs::path src = o.positional()[0], dst = o.positional()[1];
    // Everything is converted and checked before anything is written: all or nothing.
    std::vector<std::string> packed(kFileCount);
    nlohmann::json counts = nlohmann::json::object();
    for (int f = 0; f < kFileCount; ++f) {
        const std::string name = std::to_string(f);
        const auto lines = textLines(fileText(src / (name + ".txt")));
        int lineNo = 0;
        for (const auto& line : lines) {
            ++lineNo;
            const auto where = name + ".txt, line " + std::to_string(lineNo) + ": ";
            const auto plain = fromUtf8(line);
            if (!plain) throw Exception(where + "a character that cp1251 lacks");
            for (size_t p = 0; p < plain->size(); ++p) {
                if (cipherForbidsPlainByte(static_cast<unsigned char>((*plain)[p]), p + 1)) {
                    throw Exception(where + "a character that cannot be enciphered at position " +
                                    std::to_string(p + 1));
                }
            }
            packed[f] += CryptString(*plain) + "\r\n";
        }
        counts[name + ".dat"] = lines.size();
    }
    fs::create_directories(dst);
    for (int f = 0; f < kFileCount; ++f) writeFile(dst / (std::to_string(f) + ".dat"), packed[f]);
    if (fs::exists(src / "VINCode.dat")) {
        fs::copy_file(src / "VINCode.dat", dst / "VINCode.dat", fs::copy_options::overwrite_existing);
    }
    return {{"files", counts}};
}

nlohmann::json unpack(Context& ctx) {
    const Options o(ctx.args, {}, {});
    if (o.positional().size() != 2) throw UsageError("unpack SRC DST");
    const fs::path src = o.positional()[0], dst = o.positional()[1];
    std::vector<std::string> texts(kFileCount);
    nlohmann::json counts = nlohmann::json::object();
    for (int f = 0; f < kFileCount; ++f) {
        const std::string name = std::to_string(f);
        std::string plain;
        int lines = 0;
        forEachStoredLine(fileText(src / (name + ".dat")), [&](std::string_view stored) {
            ++lines;
            UnCryptString(std::string(stored), plain);
            texts[f] += toUtf8(plain) + "\n";
        });
        counts[name + ".txt"] = lines;
    }
    fs::create_directories(dst);
    for (int f = 0; f < kFileCount; ++f) writeFile(dst / (std::to_string(f) + ".txt"), texts[f]);
    if (fs::exists(src / "VINCode.dat")) {
        fs::copy_file(src / "VINCode.dat", dst / "VINCode.dat", fs::copy_options::overwrite_existing);
    }
    return {{"files", counts}};
}

nlohmann::json makes(Context& ctx) {
    const Options o(ctx.args, {"make-filter", "model-filter"}, {});
    if (!o.positional().empty()) throw UsageError("makes takes no positional arguments");
    Grid gModel(5), gMarka(2);
    GetModel(ctx.store, gModel);
    GetMarka(ctx.store, o.text("make-filter"), o.text("model-filter"), gMarka);
    nlohmann::json list = nlohmann::json::array();
    for (int r = 1; r < gMarka.rowCount(); ++r) {
        list.push_back({{"name", js(gMarka.cell(0, r))}, {"code", js(gMarka.cell(1, r))}});
    }
    return {{"makes", list}};
}

nlohmann::json newMakes(Context& ctx) {
    const Options o(ctx.args, {"make-filter", "model-filter"}, {});
    if (!o.positional().empty()) throw UsageError("new-makes takes no positional arguments");
    Grid gNCMarka(1);
    GetNC(ctx.store, o.text("make-filter"), o.text("model-filter"), gNCMarka);
    nlohmann::json list = nlohmann::json::array();
    for (int r = 1; r < gNCMarka.rowCount(); ++r) list.push_back(js(gNCMarka.cell(0, r)));
    return {{"makes", list}};
}

const Registrar registrar({
    {"pack", "SRC DST", pack},
    {"unpack", "SRC DST", unpack},
    {"makes", "[--make-filter T] [--model-filter T]", makes},
    {"new-makes", "[--make-filter T] [--model-filter T]", newMakes},
});

}  // namespace

}  // namespace cenoskop::cli
