// A small issue without a single fault, kept as plain records so that a test can spoil one cell,
// line or byte before writing it: two makes, three models with prices, equipment items, options
// and new-vehicle rows, every file with the field count of the real issue.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/cp1251.h"
#include "data/crypt.h"
#include "test_issue.h"

namespace cenoskop::testing {

struct GoodIssue {
    // Plain records (cp1251) of 0.dat … 5.dat, fields ended by "#".
    std::array<std::vector<std::string>, 6> lines;

    GoodIssue() {
        lines[0] = {cp(u8"1#Audi#"), cp(u8"35#Богдан#")};
        lines[1] = {
            model({{0, u8"1"},
                   {1, u8"101"},
                   {2, u8"A4 1.8 T MT"},
                   {5, u8"1781"},
                   {10, u8"4"},
                   {17, u8"Комментарий"},
                   {18, u8"G1"},
                   {25, u8"2"}}),
            model({{0, u8"1"},
                   {1, u8"102"},
                   {2, u8"A6 2.4 AT"},
                   {5, u8""},
                   {10, u8"5"},
                   {18, u8"G1"},
                   {20, u8"1.05"},
                   {25, u8"3"}}),
            model({{0, u8"35"},
                   {1, u8"3501"},
                   {2, u8"А092"},
                   {5, u8"4750"},
                   {10, u8"15"},
                   {25, u8"1"}}),
        };
        lines[2] = {
            cost({{0, u8"101"}, {1, u8"15"}, {2, u8"30000"}, {3, u8"9000"}, {4, u8"8500"}}),
            cost({{0, u8"102"},
                  {1, u8"17.5"},
                  {2, u8"0"},
                  {5, u8"14000"},
                  {6, u8"0"},
                  {7, u8"12000"}}),
            cost({{0, u8"3501"}, {1, u8"40"}, {2, u8""}, {4, u8"12000"}, {6, u8"9000"}}),
        };
        lines[3] = {cp(u8"G1#Оборудование#Примечание#Нов.#"), cp(u8"G1#SR#электро#1200#"),
                    cp(u8"G1#CAM##S#"), cp(u8"G1##&101#5%#")};
        lines[4] = {cp(u8"101#ABS, ESP#"), cp(u8"102#SR (электро), CAM#"), cp(u8"101#XEN#")};
        lines[5] = {cp(u8"Audi#A4::#0#EUR#17#"), cp(u8"Audi#A4 2.0 TFSI#40000#EUR#17#"),
                    cp(u8"Автобусы#::Городские#0##3#"), cp(u8"Автобусы#Богдан А092#350000#грн#3#")};
    }

    // Replaces field `column` of line `line` (both from 0) of file `file`.
    GoodIssue& setCell(int file, int line, int column, std::string_view text) {
        std::string& l = lines[file][line];
        size_t start = 0;
        for (int c = 0; c < column; ++c) start = l.find('#', start) + 1;
        const size_t end = l.find('#', start);
        l.replace(start, end - start, text);
        return *this;
    }

    // The enciphered bytes of one file, CR LF after every line.
    std::string bytes(int file) const {
        std::string out;
        for (const auto& l : lines[file]) out += CryptString(l) + "\r\n";
        return out;
    }

    // A well-formed start-up table (Data/VINCode.dat): 90 lines of ten characters.
    static std::string vinCodeBytes() {
        std::string out;
        for (int line = 0; line < 90; ++line)
            out += "WVWZZZ1JZ" + std::to_string(line % 10) + "\r\n";
        return out;
    }

    // Writes all six files and the start-up table into the issue's Data folder.
    void writeTo(const TempIssue& issue) const {
        for (int f = 0; f < 6; ++f) issue.writeRaw("Data/" + std::to_string(f) + ".dat", bytes(f));
        issue.writeRaw("Data/VINCode.dat", vinCodeBytes());
    }

  private:
    static std::string model(const std::map<int, std::u8string>& cells) {
        return plainLine(kModelFields, cells);
    }
    static std::string cost(const std::map<int, std::u8string>& cells) {
        return plainLine(kCostFields, cells);
    }
};

// The bytes of the six files as written; nullopt leaves the file out.
using FileBytes = std::array<std::optional<std::string>, 6>;

inline FileBytes bytesOf(const GoodIssue& g) {
    FileBytes files;
    for (int f = 0; f < 6; ++f) files[f] = g.bytes(f);
    return files;
}

// Writes the files that are there, and the start-up table; with none, not even the Data folder.
inline void writeFiles(const TempIssue& issue, const FileBytes& files) {
    std::error_code ec;
    std::filesystem::remove_all(issue.dir() / "Data", ec);
    for (int f = 0; f < 6; ++f) {
        if (files[f]) issue.writeRaw("Data/" + std::to_string(f) + ".dat", *files[f]);
    }
    if (std::filesystem::exists(issue.dir() / "Data")) {
        issue.writeRaw("Data/VINCode.dat", GoodIssue::vinCodeBytes());
    }
}

}  // namespace cenoskop::testing
