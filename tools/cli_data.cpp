// Commands over the files: pack, unpack, makes, new-makes.
#include <filesystem>

#include "cli.h"
#include "data/crypt.h"
#include "data/errors.h"
#include "data/file_writes.h"
#include "data/files.h"
#include "data/record_text.h"

namespace cenoskop::cli {
namespace fs = std::filesystem;

namespace {

constexpr int kFileCount = 6;

std::string fileText(const fs::path& path) {
    try {
        return readWholeFile(path);
    } catch (const EInOutError& e) {
        throw CliError(path.string() + ": " + e.what());
    }
}

// VINCode.dat goes along unchanged when the source has one.
void copyVinCodeFile(const fs::path& src, FolderUpdate& update) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(src / "VINCode.dat", ec))) {
        update.add("VINCode.dat", fileText(src / "VINCode.dat"));
    }
}

nlohmann::json pack(Context& ctx) {
    const Options o(ctx.args, {}, {});
    if (o.positional().size() != 2) throw UsageError("pack SRC DST");
    const fs::path src = o.positional()[0], dst = o.positional()[1];
    // Everything is converted and checked before anything is written: all or nothing.
    FolderUpdate update(dst);
    nlohmann::json counts = nlohmann::json::object();
    for (int f = 0; f < kFileCount; ++f) {
        const std::string name = std::to_string(f);
        std::string packed;
        int lineNo = 0;
        forEachTextLine(fileText(src / (name + ".txt")), [&](std::string_view line) {
            ++lineNo;
            const auto where = name + ".txt, line " + std::to_string(lineNo) + ": ";
            const auto plain = fromUtf8(line);
            if (!plain) throw CliError(where + "a character that cp1251 lacks");
            if (const std::string fault = recordTextFault(*plain); !fault.empty()) {
                throw CliError(where + fault);
            }
            packed += CryptString(*plain) + "\r\n";
        });
        counts[name + ".dat"] = lineNo;
        update.add(name + ".dat", std::move(packed));
    }
    copyVinCodeFile(src, update);
    update.commit();
    return {{"files", counts}};
}

nlohmann::json unpack(Context& ctx) {
    const Options o(ctx.args, {}, {});
    if (o.positional().size() != 2) throw UsageError("unpack SRC DST");
    const fs::path src = o.positional()[0], dst = o.positional()[1];
    FolderUpdate update(dst);
    nlohmann::json counts = nlohmann::json::object();
    for (int f = 0; f < kFileCount; ++f) {
        const std::string name = std::to_string(f);
        std::string text, plain;
        int lines = 0;
        forEachStoredLine(fileText(src / (name + ".dat")), [&](std::string_view stored) {
            ++lines;
            UnCryptString(std::string(stored), plain);
            // A record whose text would not pack back to it is refused, not written changed.
            if (const std::string fault = recordTextFault(plain); !fault.empty()) {
                throw CliError(name + ".dat, line " + std::to_string(lines) + ": " + fault +
                               "; its text would not pack back to it");
            }
            text += toUtf8(plain) + "\n";
        });
        counts[name + ".txt"] = lines;
        update.add(name + ".txt", std::move(text));
    }
    copyVinCodeFile(src, update);
    update.commit();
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
