// A tiny issue in a temporary folder: Data/0.dat … Data/5.dat, each line enciphered and ended
// by CR LF, for the tests that go through the new-vehicle price list file.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "data/cp1251.h"
#include "data/crypt.h"

namespace cenoskop::newcars_testing {

class NCIssue {
  public:
    NCIssue() {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() /
               ("cenoskop-nc-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_ / "Data");
        for (int f = 0; f < 5; ++f) writeRaw(f, "");
    }
    ~NCIssue() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    NCIssue(const NCIssue&) = delete;
    NCIssue& operator=(const NCIssue&) = delete;

    const std::filesystem::path& dir() const { return dir_; }

    // Data/5.dat from plain records in UTF-8 ("Audi#A4#45000#USD#17#").
    void writePriceList(const std::vector<std::u8string>& records) const {
        std::string bytes;
        for (const auto& r : records) bytes += CryptString(cp(r)) + "\r\n";
        writeRaw(5, bytes);
    }
    void writeRaw(int file, const std::string& bytes) const {
        std::ofstream(path(file), std::ios::binary | std::ios::trunc) << bytes;
    }
    std::filesystem::path path(int file) const {
        return dir_ / "Data" / (std::to_string(file) + ".dat");
    }

  private:
    std::filesystem::path dir_;
};

}  // namespace cenoskop::newcars_testing
