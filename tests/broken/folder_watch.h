// Proof that nothing touched an issue's folder: the snapshot of every entry (folder_contents.h)
// to compare before and after, and an inotify watch that sees any file opened for writing (even
// when nothing was written), created, deleted, renamed or changed in its attributes.
#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "folder_contents.h"

namespace cenoskop::testing {

class WriteWatch {
  public:
    // Watches `root` and every folder under it.
    explicit WriteWatch(const std::filesystem::path& root) {
        fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd_ < 0) return;
        watch(root);
        std::error_code ec;
        for (const auto& e : std::filesystem::recursive_directory_iterator(root, ec)) {
            if (e.is_directory()) watch(e.path());
        }
    }
    ~WriteWatch() {
        if (fd_ >= 0) ::close(fd_);
    }
    WriteWatch(const WriteWatch&) = delete;
    WriteWatch& operator=(const WriteWatch&) = delete;

    bool active() const { return fd_ >= 0 && !folders_.empty(); }

    // What happened since the watch began: "Data/1.dat: opened for writing" …
    std::vector<std::string> events() {
        std::vector<std::string> seen;
        alignas(inotify_event) char buf[8192];
        for (;;) {
            const ssize_t n = ::read(fd_, buf, sizeof buf);
            if (n <= 0) break;
            for (ssize_t at = 0; at < n;) {
                const auto* ev = reinterpret_cast<const inotify_event*>(buf + at);
                std::string name = folders_[ev->wd];
                if (ev->len > 0) name += std::string("/") + ev->name;
                seen.push_back(name + ": " + kind(ev->mask));
                at += static_cast<ssize_t>(sizeof(inotify_event) + ev->len);
            }
        }
        return seen;
    }

  private:
    static constexpr uint32_t kMask = IN_CLOSE_WRITE | IN_MODIFY | IN_CREATE | IN_DELETE |
                                      IN_MOVED_FROM | IN_MOVED_TO | IN_ATTRIB | IN_DELETE_SELF;

    void watch(const std::filesystem::path& folder) {
        const int wd = inotify_add_watch(fd_, folder.c_str(), kMask);
        if (wd >= 0) folders_[wd] = folder.filename().string();
    }

    static std::string kind(uint32_t mask) {
        if (mask & IN_CLOSE_WRITE) return "opened for writing";
        if (mask & IN_MODIFY) return "written";
        if (mask & IN_CREATE) return "created";
        if (mask & (IN_DELETE | IN_DELETE_SELF)) return "deleted";
        if (mask & (IN_MOVED_FROM | IN_MOVED_TO)) return "renamed";
        if (mask & IN_ATTRIB) return "attributes changed";
        return "event " + std::to_string(mask);
    }

    int fd_ = -1;
    std::map<int, std::string> folders_;
};

}  // namespace cenoskop::testing
