#include "catalogues.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <map>
#include <memory>
#include <vector>

#include "qt/qt_text.h"

namespace cenoskop {

namespace {

const QString kOwnFolder = QStringLiteral(":/i18n");

// The catalogue files of a language, in the order they are installed: a later one is searched
// first, so our corrections of Qt's texts go after Qt's catalogue and ours last.
struct CatalogueFile {
    QString name;
    QString folder;
};

std::vector<CatalogueFile> catalogueFiles(UiLanguage language) {
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    switch (language) {
        case UiLanguage::Ukrainian:
            return {{QStringLiteral("qtbase_uk"), qtFolder},
                    {QStringLiteral("qtbase_fixes_uk"), kOwnFolder},
                    {QStringLiteral("cenoskop_uk"), kOwnFolder}};
        case UiLanguage::Russian:
            return {{QStringLiteral("qtbase_ru"), qtFolder},
                    {QStringLiteral("qtbase_fixes_ru"), kOwnFolder}};
        case UiLanguage::English:
            return {{QStringLiteral("cenoskop_en"), kOwnFolder}};
    }
    return {};
}

// The program's own catalogue of a language, loaded once.
const QTranslator* ownTranslator(UiLanguage language) {
    static std::map<UiLanguage, std::unique_ptr<QTranslator>> loaded;
    auto& slot = loaded[language];
    if (!slot) {
        slot = std::make_unique<QTranslator>();
        const QString file = ownCatalogue(language);
        // A catalogue that does not load translates nothing: the Russian sources show.
        if (!file.isEmpty()) static_cast<void>(slot->load(file));
    }
    return slot.get();
}

}  // namespace

QString ownCatalogue(UiLanguage language) {
    switch (language) {
        case UiLanguage::Ukrainian:
            return kOwnFolder + QStringLiteral("/cenoskop_uk.qm");
        case UiLanguage::English:
            return kOwnFolder + QStringLiteral("/cenoskop_en.qm");
        case UiLanguage::Russian:
            break;
    }
    return {};
}

void applyLanguage(UiLanguage language) {
    static std::vector<std::unique_ptr<QTranslator>> installed;
    // The core asks the application, which answers with whatever is installed when a text is
    // first needed: after the installation below.
    setUiLanguage(language, [](const char* context, const char* source) {
        return utf8Of(QCoreApplication::translate(context, source));
    });
    for (auto& t : installed) QCoreApplication::removeTranslator(t.get());
    installed.clear();
    for (const CatalogueFile& file : catalogueFiles(language)) {
        auto t = std::make_unique<QTranslator>();
        if (t->load(file.name, file.folder) && QCoreApplication::installTranslator(t.get())) {
            installed.push_back(std::move(t));
        }
    }
}

void useCatalogueWithoutApplication(UiLanguage language) {
    const QTranslator* t = ownTranslator(language);
    setUiLanguage(language, [t](const char* context, const char* source) {
        return utf8Of(t->translate(context, source));
    });
}

QString translatedText(UiLanguage language, const char* context, const char* source) {
    const QString text = ownTranslator(language)->translate(context, source);
    return text.isEmpty() ? qsUtf8(source) : text;
}

}  // namespace cenoskop
