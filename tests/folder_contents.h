// What a folder holds, to compare before and after an action or with a list written out: its
// names, its whole contents, or a snapshot of every entry (kind, size, bytes, time,
// permissions) for proof that nothing touched it. Plain std::filesystem: it builds for Windows.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace cenoskop::testing {

// The names of a folder's entries (not below them), sorted.
inline std::vector<std::string> entries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A folder's whole contents: each entry's name below it, with its bytes (a folder's as "/", any
// other entry that is no regular file as "?").
// None for a folder that is not there.
using Contents = std::map<std::string, std::string>;
inline Contents contentsOf(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    Contents c;
    if (!fs::exists(folder)) return c;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        // Joined with '/' on every system (MinGW's generic_string keeps the backslashes).
        std::string name;
        for (const fs::path& part : fs::relative(e.path(), folder))
            name += (name.empty() ? "" : "/") + part.string();
        if (e.is_directory()) {
            c[name] = "/";
        } else if (e.is_regular_file()) {
            std::ifstream in(e.path(), std::ios::binary);
            c[name].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        } else {
            c[name] = "?";  // a FIFO or a device is not opened
        }
    }
    return c;
}

struct EntryState {
    std::filesystem::file_type type = std::filesystem::file_type::none;
    std::uintmax_t size = 0;
    std::string bytes;  // of a regular file up to kReadBytesUpTo; a link's target
    std::filesystem::file_time_type modified;
    std::filesystem::perms permissions{};
    friend bool operator==(const EntryState&, const EntryState&) = default;
};

// Larger files (a sparse file of gigabytes) are compared by size and time only.
inline constexpr std::uintmax_t kReadBytesUpTo = std::uintmax_t{1} << 24;

using FolderSnapshot = std::map<std::string, EntryState>;

// Entries are taken as they are, links not followed, so that a FIFO is never opened and a link
// to a device never read.
inline FolderSnapshot snapshotOf(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    FolderSnapshot snap;
    if (!fs::exists(root)) return snap;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        EntryState s;
        const fs::file_status status = e.symlink_status();
        s.type = status.type();
        s.permissions = status.permissions();
        if (s.type == fs::file_type::symlink) {
            s.bytes = fs::read_symlink(e.path()).string();
        } else {
            s.modified = e.last_write_time();
        }
        if (s.type == fs::file_type::regular) {
            s.size = e.file_size();
            if (s.size <= kReadBytesUpTo) {
                std::ifstream in(e.path(), std::ios::binary);
                s.bytes.assign(std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>());
            }
        }
        snap[fs::relative(e.path(), root).string()] = std::move(s);
    }
    return snap;
}

// The names whose entry differs between two snapshots, for a readable failure.
inline std::vector<std::string> changedEntries(const FolderSnapshot& before,
                                               const FolderSnapshot& after) {
    std::vector<std::string> changed;
    for (const auto& [name, state] : before) {
        const auto it = after.find(name);
        if (it == after.end()) {
            changed.push_back(name + " (gone)");
        } else if (!(it->second == state)) {
            changed.push_back(name + " (changed)");
        }
    }
    for (const auto& [name, state] : after) {
        if (!before.count(name)) changed.push_back(name + " (new)");
    }
    return changed;
}

}  // namespace cenoskop::testing
