#include "command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <utility>
#include <vector>

#include "cenoskop_version.h"
#include "data/issue.h"
#include "data/ui_text.h"
#include "qt/qt_text.h"

namespace cenoskop {
namespace {

const QString kProgram = QStringLiteral("cenoskop");

// One option of the program: how it reads and what it sets. A new option is one more entry.
struct OptionRule {
    QCommandLineOption option;
    // Takes the option's value ("" for a flag) into the start options; returns what is wrong
    // with the value, or "" when it is right.
    QString (*apply)(StartOptions& options, const QString& value);
};

const std::vector<OptionRule>& optionRules() {
    static const std::vector<OptionRule> rules = {
        {QCommandLineOption(QStringLiteral("exit-after-show"),
                            QStringLiteral("Open the main window at once, print how long the start "
                                           "took and exit (a smoke run).")),
         [](StartOptions& o, const QString&) {
             o.exitAfterShow = true;
             return QString();
         }},
        {QCommandLineOption(QStringLiteral("lang"),
                            QStringLiteral("The interface language for this run: uk (Ukrainian), "
                                           "ru (the printed guide's Russian) or en (English)."),
                            QStringLiteral("uk|ru|en")),
         [](StartOptions& o, const QString& value) {
             const std::string code = utf8Of(value);
             if (code.size() != 2 || !languageOfCode(code))
                 return QStringLiteral("takes uk, ru or en");
             o.language = code;
             return QString();
         }},
    };
    return rules;
}

// The options QApplication reads itself (a desktop's session restore starts a program with
// -session ID), accepted here and left to it; hidden from the help. The name and whether the
// option takes a value.
const std::vector<std::pair<const char*, bool>>& qtOptions() {
    static const std::vector<std::pair<const char*, bool>> options = {
        {"platform", true},     {"platformpluginpath", true}, {"platformtheme", true},
        {"plugin", true},       {"qwindowgeometry", true},    {"qwindowicon", true},
        {"qwindowtitle", true}, {"reverse", false},           {"session", true},
        {"style", true},        {"stylesheet", true},         {"widgetcount", false},
        {"display", true},
    };
    return options;
}

// An unknown option as it was typed: with its one or two dashes.
QString typedOption(const QStringList& arguments, const QString& name) {
    for (const QString& a : arguments.mid(1)) {
        for (const QString& dashes : {QStringLiteral("--"), QStringLiteral("-")}) {
            if (a == dashes + name || a.startsWith(dashes + name + u'=')) return dashes + name;
        }
    }
    return QStringLiteral("-") + name;
}

QString usageError(const QString& what) {
    return kProgram + QStringLiteral(": ") + what + QStringLiteral("\nTry '") + kProgram +
           QStringLiteral(" --help' for more information.\n");
}

}  // namespace

QStringList argumentList(int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

CommandLine readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's own options are single-dash words (-platform, -session).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("The desktop edition of the price guide for motor vehicles sold in Ukraine, "
                       "issue No. %1.\nOpens the contents window on the issue beside the program "
                       "(its Data and Doc folders).")
            .arg(IssueNumber));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version(QStringLiteral("version"),
                                     QStringLiteral("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    for (const OptionRule& rule : optionRules()) parser.addOption(rule.option);
    for (const auto& [name, valued] : qtOptions()) {
        QCommandLineOption option(QString::fromLatin1(name), QString(),
                                  valued ? QStringLiteral("value") : QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    CommandLine result;
    const auto fail = [&](const QString& what) {
        result.outcome = CommandLine::Outcome::UsageError;
        result.text = usageError(what);
        return result;
    };
    if (!parser.parse(arguments)) {
        // An unknown option is named as it was typed; any other error in Qt's words, which
        // name the argument ("Missing value after '--x'.").
        if (!parser.unknownOptionNames().isEmpty()) {
            return fail(QStringLiteral("unknown option '%1'")
                            .arg(typedOption(arguments, parser.unknownOptionNames().constFirst())));
        }
        QString what = parser.errorText();
        if (what.endsWith(u'.')) what.chop(1);
        if (!what.isEmpty()) what[0] = what[0].toLower();
        return fail(what);
    }
    if (parser.isSet(help)) {
        // Without an application object Qt writes a placeholder for the program's name.
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), kProgram);
        result.outcome = CommandLine::Outcome::Help;
        result.text = text + QLatin1Char('\n') + qsUtf8(supportText(utf8Of(kProgram)));
        return result;
    }
    if (parser.isSet(version)) {
        result.outcome = CommandLine::Outcome::Version;
        result.text = qsUtf8(versionText(utf8Of(kProgram)));
        return result;
    }
    if (!parser.positionalArguments().isEmpty()) {
        return fail(
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments()[0]));
    }
    for (const OptionRule& rule : optionRules()) {
        if (!parser.isSet(rule.option)) continue;
        const QString value =
            rule.option.valueName().isEmpty() ? QString() : parser.value(rule.option);
        const QString wrong = rule.apply(result.options, value);
        if (!wrong.isEmpty()) {
            return fail(QStringLiteral("--%1: %2").arg(rule.option.names().constLast(), wrong));
        }
    }
    return result;
}

}  // namespace cenoskop
