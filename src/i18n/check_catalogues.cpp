// The catalogues' check, run by the build and by CTest: every message of the program's catalogues
// and of the corrections of Qt's own is finished, none is a text the sources no longer have, and
// no Ukrainian translation is the Russian source left as it was, unless the text is the same in
// both languages. The catalogues are read as XML, whatever Qt Linguist writes between a source
// and its translation (a translator's comment, a disambiguation, locations).
//
//   check_catalogues [--same-in-uk LIST] [--catalogue TREE.ts LUPDATED.ts]... [--qt-fixes
//   FIX.ts]...
//
// TREE.ts is a catalogue as the tree holds it, LUPDATED.ts a copy of it that lupdate brought up
// to date with the sources (a new text arrives unfinished, a dropped one is left out). LIST holds
// the Russian texts a Ukrainian translation may repeat, one a line without the spaces at either
// end and without a mnemonic's "&" ("#" starts a comment). Prints
// one line per fault and exits with 1 if there is any.
#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QStringList>
#include <QTextStream>
#include <QXmlStreamReader>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

struct Message {
    QString context;
    QString source;
    QString comment;           // the disambiguation, part of the message's identity
    QString type;              // "", "unfinished", "vanished" or "obsolete"
    QStringList translations;  // one, or the plural forms
    qint64 line = 0;

    QString key() const { return context + QChar(4) + source + QChar(4) + comment; }
};

struct Catalogue {
    QString language;
    QString sourceLanguage;
    std::vector<Message> messages;
};

class Faults {
  public:
    void add(const QString& text) {
        QTextStream(stderr) << text << '\n';
        ++count_;
    }
    void add(const QString& file, const Message& m, const QString& what) {
        add(QStringLiteral("%1:%2: %3: \"%4\": %5")
                .arg(file)
                .arg(m.line)
                .arg(m.context, m.source, what));
    }
    int count() const { return count_; }

  private:
    int count_ = 0;
};

std::optional<Catalogue> read(const QString& path, Faults& faults) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        faults.add(QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    Catalogue cat;
    QXmlStreamReader xml(&file);
    QString context;
    std::optional<Message> message;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            if (xml.isEndElement() && xml.name() == QLatin1String("message") && message) {
                cat.messages.push_back(*message);
                message.reset();
            }
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            cat.language = xml.attributes().value(QLatin1String("language")).toString();
            cat.sourceLanguage = xml.attributes().value(QLatin1String("sourcelanguage")).toString();
        } else if (name == QLatin1String("name") && !message) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message{};
            message->context = context;
            message->line = xml.lineNumber();
        } else if (message && name == QLatin1String("source")) {
            message->source = xml.readElementText();
        } else if (message && name == QLatin1String("comment")) {
            message->comment = xml.readElementText();
        } else if (message && name == QLatin1String("translation")) {
            message->type = xml.attributes().value(QLatin1String("type")).toString();
            // The text itself, or its plural forms.
            QString text;
            QStringList forms;
            while (!xml.atEnd()) {
                const auto token = xml.readNext();
                if (token == QXmlStreamReader::Characters) {
                    text += xml.text();
                } else if (token == QXmlStreamReader::StartElement &&
                           xml.name() == QLatin1String("numerusform")) {
                    forms.push_back(xml.readElementText());
                } else if (token == QXmlStreamReader::EndElement &&
                           xml.name() == QLatin1String("translation")) {
                    break;
                }
            }
            message->translations = forms.isEmpty() ? QStringList{text} : forms;
        }
    }
    if (xml.hasError()) {
        faults.add(QStringLiteral("%1:%2: not a catalogue: %3")
                       .arg(path)
                       .arg(xml.lineNumber())
                       .arg(xml.errorString()));
        return std::nullopt;
    }
    if (cat.messages.empty()) faults.add(QStringLiteral("%1: no message at all").arg(path));
    return cat;
}

// Faults every catalogue can have: an entry left unfinished, one the sources dropped, an empty
// translation.
void checkEntries(const QString& path, const Catalogue& cat, Faults& faults) {
    for (const Message& m : cat.messages) {
        if (m.type == QLatin1String("unfinished")) {
            faults.add(path, m, QStringLiteral("unfinished translation"));
        } else if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete")) {
            faults.add(path, m,
                       QStringLiteral("the sources no longer have this text (%1)").arg(m.type));
        } else {
            for (const QString& t : m.translations) {
                if (t.isEmpty()) {
                    faults.add(path, m, QStringLiteral("empty translation"));
                    break;
                }
            }
        }
    }
}

// A text as the list writes it: without the spaces at either end and without the mnemonic
// marker of a menu or button ("&Файл" is listed as "Файл"; "&&" stands for "&").
QString listedForm(const QString& source) {
    QString text = source.trimmed();
    text.replace(QLatin1String("&&"), QString(QChar(1)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(1), QLatin1Char('&'));
    return text;
}

QSet<QString> readList(const QString& path, Faults& faults) {
    QSet<QString> list;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        faults.add(QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString()));
        return list;
    }
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        list.insert(line.trimmed());
    }
    return list;
}

void checkCatalogue(const QString& tree, const QString& updated, const QSet<QString>& sameInUk,
                    Faults& faults) {
    const auto held = read(tree, faults);
    const auto current = read(updated, faults);
    if (!held || !current) return;
    checkEntries(tree, *held, faults);
    // A text of the sources that the catalogue lacks arrives unfinished in the updated copy.
    QSet<QString> inSources;
    for (const Message& m : current->messages) {
        inSources.insert(m.key());
        if (m.type == QLatin1String("unfinished")) {
            faults.add(tree, m, QStringLiteral("a text of the sources without a translation"));
        }
    }
    // A finished entry of the catalogue that the sources no longer have.
    for (const Message& m : held->messages) {
        if (m.type.isEmpty() && !inSources.contains(m.key())) {
            faults.add(tree, m, QStringLiteral("the sources no longer have this text"));
        }
    }
    // Russian left in the Ukrainian catalogue.
    if (held->language == QLatin1String("uk") && held->sourceLanguage == QLatin1String("ru")) {
        for (const Message& m : held->messages) {
            if (m.type.isEmpty() && m.translations.contains(m.source) &&
                !sameInUk.contains(listedForm(m.source))) {
                faults.add(tree, m,
                           QStringLiteral("the Ukrainian is the Russian source (translate it, or "
                                          "list the text as the same in both languages)"));
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    Faults faults;
    QString sameList;
    std::vector<std::pair<QString, QString>> catalogues;
    QStringList fixes;
    bool usage = false;
    for (qsizetype i = 0; i < args.size() && !usage; ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--same-in-uk") && i + 1 < args.size()) {
            sameList = args[++i];
        } else if (a == QLatin1String("--catalogue") && i + 2 < args.size()) {
            catalogues.emplace_back(args[i + 1], args[i + 2]);
            i += 2;
        } else if (a == QLatin1String("--qt-fixes") && i + 1 < args.size()) {
            fixes.push_back(args[++i]);
        } else {
            usage = true;
        }
    }
    if (usage || (catalogues.empty() && fixes.isEmpty())) {
        std::fprintf(stderr,
                     "usage: check_catalogues [--same-in-uk LIST] [--catalogue TREE.ts "
                     "LUPDATED.ts]... [--qt-fixes FIX.ts]...\n");
        return 2;
    }
    const QSet<QString> sameInUk =
        sameList.isEmpty() ? QSet<QString>{} : readList(sameList, faults);
    for (const auto& [tree, updated] : catalogues) checkCatalogue(tree, updated, sameInUk, faults);
    for (const QString& f : fixes) {
        if (const auto cat = read(f, faults)) checkEntries(f, *cat, faults);
    }
    return faults.count() == 0 ? 0 : 1;
}
