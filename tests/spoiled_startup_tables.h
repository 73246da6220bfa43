// The start-up table (VINCode.dat) spoiled in each way the program must refuse, with what is
// said about it: by the table's reader (the program's box, cenoskop-cli's messages) in each
// language, and by cenoskop-cli check. One table for every test that spoils it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace cenoskop::testing {

struct SpoiledStartupTable {
    const char* name;
    // The spoiled bytes made from a well-formed table of lines of ten characters and CR LF
    // (GoodIssue::vinCodeBytes); none where the file itself is spoiled instead.
    std::function<std::string(const std::string& good)> bytes = {};
    // What becomes of the well-formed file, where `bytes` is none.
    std::function<void(const std::filesystem::path& table)> spoil = {};
    // The reader's message, "@" for the table's path: Russian, Ukrainian, English.
    std::string ru, uk, en;
    // What check reports: the line (0: the file) and the problem; none where check reads the
    // file differently (a FIFO, a device).
    int checkLine = 0;
    std::string checkProblem = {};
};

// Ten characters and CR LF a line.
inline constexpr size_t kGoodLine = 12;

inline const std::vector<SpoiledStartupTable>& spoiledStartupTables() {
    namespace fs = std::filesystem;
    static const std::vector<SpoiledStartupTable> tables = {
        {.name = "missing",
         .spoil = [](const fs::path& table) { fs::remove(table); },
         .ru = "Не найден файл DATA\\VINCode.dat (@)",
         .uk = "Не знайдено файл DATA\\VINCode.dat (@)",
         .en = "File not found: DATA\\VINCode.dat (@)",
         .checkLine = 0,
         .checkProblem = "missing; the program does not start without it"},
        {.name = "empty",
         .bytes = [](const std::string&) { return std::string(); },
         .ru = "Файл @ повреждён: в нём меньше 90 строк (0)",
         .uk = "Файл @ пошкоджено: у ньому менше ніж 90 рядків (0)",
         .en = "File @ is damaged: it has fewer than 90 lines (0)",
         .checkLine = 1,
         .checkProblem =
             "the file ends after 0 lines, where the program reads 90; the program does not start"},
        {.name = "ten lines",
         .bytes = [](const std::string& good) { return good.substr(0, 10 * kGoodLine); },
         .ru = "Файл @ повреждён: в нём меньше 90 строк (10)",
         .uk = "Файл @ пошкоджено: у ньому менше ніж 90 рядків (10)",
         .en = "File @ is damaged: it has fewer than 90 lines (10)",
         .checkLine = 11,
         .checkProblem = "the file ends after 10 lines, where the program reads 90; the program "
                         "does not start"},
        {.name = "89 lines",
         .bytes = [](const std::string& good) { return good.substr(0, 89 * kGoodLine); },
         .ru = "Файл @ повреждён: в нём меньше 90 строк (89)",
         .uk = "Файл @ пошкоджено: у ньому менше ніж 90 рядків (89)",
         .en = "File @ is damaged: it has fewer than 90 lines (89)",
         .checkLine = 90,
         .checkProblem = "the file ends after 89 lines, where the program reads 90; the program "
                         "does not start"},
        {.name = "a line of 3 characters",
         .bytes =
             [](const std::string& good) {
                 return good.substr(0, 4 * kGoodLine) + "WVW\r\n" + good.substr(5 * kGoodLine);
             },
         .ru = "Файл @ повреждён: в строке 5 меньше 9 символов",
         .uk = "Файл @ пошкоджено: рядок 5 коротший за 9 символів",
         .en = "File @ is damaged: line 5 is shorter than 9 characters",
         .checkLine = 5,
         .checkProblem =
             "line of 3 characters, where the program takes 9; the program does not start"},
        // Group 2, line 1.
        {.name = "a line of 8 characters",
         .bytes =
             [](const std::string& good) {
                 return good.substr(0, 11 * kGoodLine) + "12345678\r\n" +
                        good.substr(12 * kGoodLine);
             },
         .ru = "Файл @ повреждён: в строке 12 меньше 9 символов",
         .uk = "Файл @ пошкоджено: рядок 12 коротший за 9 символів",
         .en = "File @ is damaged: line 12 is shorter than 9 characters",
         .checkLine = 12,
         .checkProblem =
             "line of 8 characters, where the program takes 9; the program does not start"},
#ifndef _WIN32
        // Neither is read: a FIFO could wait for ever, a device go on for ever.
        {.name = "a FIFO",
         .spoil =
             [](const fs::path& table) {
                 fs::remove(table);
                 ASSERT_EQ(::mkfifo(table.c_str(), 0644), 0);
             },
         .ru = "Не удаётся прочитать файл @: File access denied",
         .uk = "Не вдається прочитати файл @: Доступ до файлу заборонено",
         .en = "Cannot read the file @: File access denied"},
        {.name = "a device",
         .spoil =
             [](const fs::path& table) {
                 fs::remove(table);
                 fs::create_symlink("/dev/zero", table);
             },
         .ru = "Не удаётся прочитать файл @: File access denied",
         .uk = "Не вдається прочитати файл @: Доступ до файлу заборонено",
         .en = "Cannot read the file @: File access denied"},
#endif
    };
    return tables;
}

// Spoils the well-formed table at `table` (written from `good`) as the case says.
inline void spoilStartupTable(const SpoiledStartupTable& c, const std::filesystem::path& table,
                              const std::string& good) {
    if (c.bytes) {
        std::ofstream(table, std::ios::binary | std::ios::trunc) << c.bytes(good);
    } else {
        c.spoil(table);
    }
}

// `message` with each "@" replaced by the table's path.
inline std::string atTable(std::string message, const std::filesystem::path& table) {
    for (size_t at = 0; (at = message.find('@', at)) != std::string::npos;) {
        message.replace(at, 1, table.string());
        at += table.string().size();
    }
    return message;
}

}  // namespace cenoskop::testing
