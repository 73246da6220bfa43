// Commands over the issue's files: pack, unpack, makes, new-makes.
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "cli.h"
#include "data/crypt.h"
#include "data/errors.h"
#include "data/file_writes.h"
#include "data/files.h"
#include "data/record_text.h"
#include "data/vin_table.h"

namespace cenoskop::cli {
namespace fs = std::filesystem;

namespace {

constexpr int kFileCount = 6;

// A file's name for a message (UTF-8).
std::string utf8Text(const fs::path& name) {
    const std::u8string u8 = name.u8string();
    return std::string(u8.begin(), u8.end());
}

// A source file opened for reading, its name matched as the program matches the issue's names
// (without regard to letter case). An error names the file.
struct SourceFile {
    fs::path path;
    std::unique_ptr<ReadOnlyFile> file;
    SourceFile(const fs::path& folder, const std::string& name)
        : path(resolveIssuePath(folder, name)) {
        try {
            file = std::make_unique<ReadOnlyFile>(path);
        } catch (const EInOutError& e) {
            throw CliError(path.string() + ": " + e.what());
        }
    }
};

// Reading errors in the middle of a file name it too.
template <typename Read>
void readingNamed(const fs::path& path, Read&& read) {
    try {
        read();
    } catch (const EInOutError& e) {
        throw CliError(path.string() + ": " + e.what());
    }
}

// A test stops the tool at the Nth step of writing its folder (CENOSKOP_KILL_AT_STEP=N), as a
// crash or a power cut would, to see the folder wholly old or wholly new afterwards.
void killAtStepWhenAsked() {
    const char* at = std::getenv("CENOSKOP_KILL_AT_STEP");
    if (!at) return;
    FolderUpdate::setStepHook([n = std::atoi(at), count = 0](const std::string&) mutable {
        if (++count != n) return;
#ifdef SIGKILL
        std::raise(SIGKILL);
#endif
        std::_Exit(137);
    });
}

// VINCode.dat goes along unchanged when the source has one, once it is known to hold the table
// the program starts from; it is copied a piece at a time.
void copyVinCodeFile(const fs::path& src, FolderUpdate& update) {
    const fs::path path = resolveIssuePath(src, "VINCode.dat");
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec))) return;
    try {
        readVinCodeFile(path);
    } catch (const Exception& e) {
        throw CliError(toUtf8(e.what()));
    }
    SourceFile source(src, "VINCode.dat");
    update.add("VINCode.dat", [&](FileSink& sink) {
        std::string piece(LineReader::kPiece, '\0');
        readingNamed(source.path, [&] {
            for (size_t n; (n = source.file->read(piece.data(), piece.size())) > 0;) {
                sink.write(std::string_view(piece).substr(0, n));
            }
        });
    });
}

std::pair<fs::path, fs::path> sourceAndDestination(const Options& o, const char* command) {
    if (o.positional().size() != 2) throw UsageError(std::string(command) + " SRC DST");
    const std::string& src = o.positional()[0];
    const std::string& dst = o.positional()[1];
    // The command's name goes before the message where the usage error is printed.
    if (src.empty()) throw UsageError("SRC is empty");
    if (dst.empty()) throw UsageError("DST is empty");
    return {src, dst};
}

// Whether the bytes are UTF-8 text: every sequence whole, shortest and below U+110000, no
// surrogate.
bool isUtf8(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const size_t n = lead < 0x80                   ? 1
                         : lead >= 0xC2 && lead < 0xE0 ? 2
                         : lead >= 0xE0 && lead < 0xF0 ? 3
                         : lead >= 0xF0 && lead < 0xF5 ? 4
                                                       : 0;
        if (n == 0 || i + n > bytes.size()) return false;
        uint32_t code = n == 1 ? lead : lead & (0x7F >> n);
        for (size_t k = 1; k < n; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = code << 6 | (next & 0x3F);
        }
        if ((n == 3 && (code < 0x800 || (code >= 0xD800 && code < 0xE000))) ||
            (n == 4 && (code < 0x10000 || code > 0x10FFFF))) {
            return false;
        }
        i += n;
    }
    return true;
}

// A line longer than the limit, for a message.
std::string tooLongText() {
    return "longer than " + std::to_string(LineReader::kLongestLine) +
           " bytes (64 KiB), the longest a line may be";
}

// The problems that check finds in the packed files, as the reason nothing was written: the
// first few with their files and lines, and how many more there are.
[[noreturn]] void refuseProblems(const fs::path& dst, const nlohmann::json& report) {
    constexpr size_t kShown = 10;
    const nlohmann::json& problems = report["problems"];
    std::string text = dst.string() + ": not packed, nothing was changed: the packed issue has " +
                       (problems.size() == 1 ? std::string("a problem")
                                             : std::to_string(problems.size()) + " problems") +
                       " the program would meet (cenoskop-cli check lists them all).";
    for (size_t k = 0; k < problems.size() && k < kShown; ++k) {
        const nlohmann::json& p = problems[k];
        text += "\n" + p["file"].get<std::string>() +
                (p["line"].get<int>() > 0 ? ", line " + std::to_string(p["line"].get<int>()) : "") +
                ": " + p["problem"].get<std::string>();
    }
    if (problems.size() > kShown) {
        text += "\n… " + std::to_string(problems.size() - kShown) + " more";
    }
    throw CliError(text);
}

nlohmann::json pack(Context& ctx) {
    const Options o(ctx.args, {}, {});
    const auto [src, dst] = sourceAndDestination(o, "pack");
    killAtStepWhenAsked();
    // Each file is converted and checked as it is written beside the destination, which
    // changes only once every file is whole and the whole issue passes the checks of check:
    // all or nothing.
    FolderUpdate update(dst);
    nlohmann::json counts = nlohmann::json::object();
    for (int f = 0; f < kFileCount; ++f) {
        const std::string name = std::to_string(f);
        SourceFile source(src, name + ".txt");
        const std::string shown = utf8Text(source.path.filename());
        int lineNo = 0;
        update.add(name + ".dat", [&](FileSink& sink) {
            LineReader lines(*source.file, false);
            std::string_view line;
            readingNamed(source.path, [&] {
                while (lines.next(line)) {
                    lineNo = lines.lineNumber();
                    const auto where = shown + ", line " + std::to_string(lineNo) + ": ";
                    if (lines.cutShort()) throw CliError(where + tooLongText());
                    // A byte-order mark, which some editors put before UTF-8 text, is no text.
                    if (lineNo == 1 && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
                    if (!isUtf8(line)) {
                        throw CliError(where +
                                       "not UTF-8 text (a file in cp1251 must be converted first)");
                    }
                    const auto plain = fromUtf8(line);
                    if (!plain) throw CliError(where + "a character that cp1251 lacks");
                    if (const std::string fault = recordTextFault(*plain); !fault.empty()) {
                        throw CliError(where + fault);
                    }
                    sink.write(CryptString(*plain));
                    sink.write("\r\n");
                }
            });
        });
        counts[name + ".dat"] = lineNo;
    }
    copyVinCodeFile(src, update);
    const nlohmann::json report = checkIssueFolder(update.stage());
    if (!report["ok"].get<bool>()) refuseProblems(dst, report);
    update.commit();
    return {{"files", counts}};
}

nlohmann::json unpack(Context& ctx) {
    const Options o(ctx.args, {}, {});
    const auto [src, dst] = sourceAndDestination(o, "unpack");
    killAtStepWhenAsked();
    FolderUpdate update(dst);
    nlohmann::json counts = nlohmann::json::object();
    for (int f = 0; f < kFileCount; ++f) {
        const std::string name = std::to_string(f);
        SourceFile source(src, name + ".dat");
        const std::string shown = utf8Text(source.path.filename());
        int lines = 0;
        update.add(name + ".txt", [&](FileSink& sink) {
            LineReader reader(*source.file, true, DataLineTag());
            std::string_view stored;
            std::string plain;
            readingNamed(source.path, [&] {
                while (reader.next(stored)) {
                    lines = reader.lineNumber();
                    const auto where = shown + ", line " + std::to_string(lines) + ": ";
                    if (reader.cutShort()) throw CliError(where + tooLongText());
                    try {
                        UnCryptLine(stored, plain);
                    } catch (const ECryptError& e) {
                        throw CliError(where + e.what());
                    }
                    // A record whose text would not pack back to it is refused, not written
                    // changed.
                    if (const std::string fault = recordTextFault(plain); !fault.empty()) {
                        throw CliError(where + fault + "; its text would not pack back to it");
                    }
                    sink.write(toUtf8(plain));
                    sink.write("\n");
                }
                // What a 0x1A hides from the program would be lost from the text.
                if (reader.endMarkHidesText()) {
                    throw CliError(shown + ", line " + std::to_string(reader.endMarkLine()) +
                                   ": byte 0x1A ends the file here; the " +
                                   std::to_string(reader.bytesAfterEndMark()) +
                                   " bytes after it would be lost");
                }
            });
        });
        counts[name + ".txt"] = lines;
    }
    copyVinCodeFile(src, update);
    update.commit();
    return {{"files", counts}};
}

nlohmann::json makes(Context& ctx) {
    const Options o(ctx.args, {"make-filter", "model-filter"}, {});
    if (!o.positional().empty()) throw UsageError("makes takes no positional arguments");
    LoadModels(ctx.store);
    nlohmann::json list = nlohmann::json::array();
    for (const ListedMake& m :
         ListMakes(ctx.store, o.text("make-filter"), o.text("model-filter"))) {
        list.push_back({{"name", js(m.name)}, {"code", js(m.code)}});
    }
    return {{"makes", list}};
}

nlohmann::json newMakes(Context& ctx) {
    const Options o(ctx.args, {"make-filter", "model-filter"}, {});
    if (!o.positional().empty()) throw UsageError("new-makes takes no positional arguments");
    nlohmann::json list = nlohmann::json::array();
    for (const std::string_view make :
         ListNewMakes(ctx.store, o.text("make-filter"), o.text("model-filter"))) {
        list.push_back(js(make));
    }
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
