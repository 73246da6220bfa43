#include "keyboard_layout.h"

#include <algorithm>
#include <array>

#include "cp1251.h"

namespace cenoskop {

namespace {

// The characters of the keys, in the same key order on each layout: the letter rows and the
// key left of 1, then the same with Shift. Written in UTF-8, converted once.
struct LayoutKeys {
    const char* plain;
    const char* shifted;
};

constexpr LayoutKeys kLatin{"`qwertyuiop[]asdfghjkl;'zxcvbnm,./",
                            "~QWERTYUIOP{}ASDFGHJKL:\"ZXCVBNM<>?"};
constexpr LayoutKeys kRussian{"ёйцукенгшщзхъфывапролджэячсмитьбю.",
                              "ЁЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮ,"};
constexpr LayoutKeys kUkrainian{"'йцукенгшщзхїфівапролджєячсмитьбю.",
                                "ʼЙЦУКЕНГШЩЗХЇФІВАПРОЛДЖЄЯЧСМИТЬБЮ,"};

// The cp1251 characters of a layout's keys, plain keys then shifted ones; a character the code
// page lacks is 0 (no key types it).
std::vector<char> keysOf(const LayoutKeys& keys) {
    std::vector<char> out;
    for (const char* row : {keys.plain, keys.shifted}) {
        std::string_view rest(row);
        while (!rest.empty()) {
            // One UTF-8 character at a time.
            size_t length = 1;
            const auto lead = static_cast<unsigned char>(rest.front());
            if (lead >= 0xF0)
                length = 4;
            else if (lead >= 0xE0)
                length = 3;
            else if (lead >= 0xC0)
                length = 2;
            const auto c = fromUtf8(rest.substr(0, length));
            out.push_back(c && c->size() == 1 ? (*c)[0] : '\0');
            rest.remove_prefix(length);
        }
    }
    return out;
}

const std::vector<char>& keys(KeyboardLayout layout) {
    static const std::array<std::vector<char>, 3> all = {keysOf(kLatin), keysOf(kRussian),
                                                         keysOf(kUkrainian)};
    return all[static_cast<size_t>(layout)];
}

// Whether the layout types a letter of the text that the other two do not.
bool typedOn(std::string_view text, KeyboardLayout layout) {
    const auto& own = keys(layout);
    for (const char c : text) {
        if (c == '\0' || std::find(own.begin(), own.end(), c) == own.end()) continue;
        bool elsewhere = true;
        for (const KeyboardLayout other :
             {KeyboardLayout::Latin, KeyboardLayout::Russian, KeyboardLayout::Ukrainian}) {
            if (other == layout) continue;
            const auto& k = keys(other);
            if (std::find(k.begin(), k.end(), c) == k.end()) elsewhere = false;
        }
        if (!elsewhere) return true;
    }
    return false;
}

}  // namespace

std::string retyped(std::string_view text, KeyboardLayout from, KeyboardLayout to) {
    const auto& source = keys(from);
    const auto& target = keys(to);
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto at = std::find(source.begin(), source.end(), c);
        const char mapped =
            at == source.end() || c == '\0' ? c : target[static_cast<size_t>(at - source.begin())];
        out += mapped == '\0' ? c : mapped;
    }
    return out;
}

std::vector<Retyping> otherLayoutReadings(std::string_view text) {
    std::vector<Retyping> readings;
    std::vector<std::string> seen{std::string(text)};
    const KeyboardLayout all[] = {KeyboardLayout::Latin, KeyboardLayout::Russian,
                                  KeyboardLayout::Ukrainian};
    for (const KeyboardLayout from : all) {
        if (!typedOn(text, from)) continue;
        for (const KeyboardLayout to : all) {
            if (to == from) continue;
            std::string reading = retyped(text, from, to);
            if (std::find(seen.begin(), seen.end(), reading) != seen.end()) continue;
            seen.push_back(std::move(reading));
            readings.push_back({from, to});
        }
    }
    return readings;
}

}  // namespace cenoskop
