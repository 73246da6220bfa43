// A small issue written into a temporary folder for tests that go through the files.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "data/cp1251.h"
#include "data/crypt.h"

namespace cenoskop::testing {

// The field counts of a ModelData (1.dat) and a CostData (2.dat) line.
inline constexpr int kModelFields = 26;
inline constexpr int kCostFields = 44;

// A plain data line (cp1251) of `count` fields, each ended by "#", from the given cells.
inline std::string plainLine(int count, const std::map<int, std::u8string>& cells) {
    std::string line;
    for (int c = 0; c < count; ++c) {
        const auto it = cells.find(c);
        if (it != cells.end()) line += cp(it->second);
        line += '#';
    }
    return line;
}

class TempIssue {
  public:
    TempIssue() {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() /
               ("cenoskop-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(dir_ / "Data");
    }
    ~TempIssue() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempIssue(const TempIssue&) = delete;
    TempIssue& operator=(const TempIssue&) = delete;

    // The folder that holds Data (what DataStore::folder points at).
    const std::filesystem::path& dir() const { return dir_; }

    // Writes Data/N.dat from plain records given in UTF-8 ("12#Audi#"), enciphered, CR LF.
    void write(int file, const std::vector<std::u8string>& plainUtf8) const {
        std::vector<std::string> lines;
        for (const auto& line : plainUtf8) lines.push_back(cp(line));
        writeCp1251(file, lines);
    }

    // The same from plain records already in cp1251.
    void writeCp1251(int file, const std::vector<std::string>& plain) const {
        std::string bytes;
        for (const auto& line : plain) bytes += CryptString(line) + "\r\n";
        writeRaw("Data/" + std::to_string(file) + ".dat", bytes);
    }

    // Writes any bytes to a file under the folder.
    void writeRaw(const std::string& relative, const std::string& bytes) const {
        std::filesystem::create_directories((dir_ / relative).parent_path());
        std::ofstream(dir_ / relative, std::ios::binary | std::ios::trunc) << bytes;
    }

  private:
    std::filesystem::path dir_;
};

// The small issue of the tests that go through the files: two makes (Audi, Богдан), the Audi
// A4 2.0 (model 101, priced, with its equipment group G1 and options) and A6 3.0 (102, no
// prices), and two lines of new vehicles.
inline void writeSmallIssue(const TempIssue& issue) {
    issue.write(0, {u8"1#Audi#", u8"35#Богдан#"});
    issue.write(1, {u8"1#101#A4 2.0#96#130#1984#4#C#Б#П#0#1400#1900#5W30###R134a#нет#G1###"
                    u8"4586#1772#1427#2808#2#",
                    u8"1#102#A6 3.0#160#218#2976#6#C#Б#П#0#1700#2200##########0####2#"});
    issue.write(2, {u8"101#15#30000#9000#8500#0###############################################",
                    u8"102#15#0#0#0#0###############################################"});
    issue.write(3, {u8"G1#ABS#Нов.#0#"});
    issue.write(4, {u8"101#ABS, ESP#"});
    issue.write(5, {u8"Audi#A4 2.0 TFSI, 4 дв. , ABS#40000#$#1#", u8"Автобусы#А092#0##3#"});
}

}  // namespace cenoskop::testing
