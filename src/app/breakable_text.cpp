#include "breakable_text.h"

namespace cenoskop {

QString breakableText(const QString& text) {
    const auto breaksLine = [](QChar c) { return c.isSpace() || c == QChar(0x200B); };
    // Most texts have no long word: returned as they are, without a copy.
    qsizetype run = 0;
    bool longWord = false;
    for (const QChar c : text) {
        run = breaksLine(c) ? 0 : run + 1;
        if (run > kLongWord) {
            longWord = true;
            break;
        }
    }
    if (!longWord) return text;

    QString out;
    out.reserve(text.size() + text.size() / kBreakEvery + 1);
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = start;
        while (end < text.size() && !breaksLine(text[end])) ++end;
        const qsizetype length = end - start;
        if (length <= kLongWord) {
            out.append(QStringView(text).mid(start, length));
        } else {
            for (qsizetype at = start; at < end; at += kBreakEvery) {
                if (at > start) out.append(QChar(0x200B));
                out.append(QStringView(text).mid(at, std::min<qsizetype>(kBreakEvery, end - at)));
            }
        }
        // The space or line break that ended the run, if any.
        if (end < text.size()) out.append(text[end]);
        start = end + 1;
    }
    return out;
}

}  // namespace cenoskop
