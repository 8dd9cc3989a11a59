#include "ui/language.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <vector>

#include "files/program_paths.h"

namespace qm {

namespace {

// The translators this file installed, removed again when the language changes.
std::vector<QTranslator*>& Installed() {
    static std::vector<QTranslator*> translators;
    return translators;
}

}  // namespace

QString TranslationsDirectory() {
    return QString::fromStdString(DataFilePath("translations"));
}

bool ApplyLanguage(QApplication& app, Language language, const QString& folder) {
    for (QTranslator* translator : Installed()) {
        QApplication::removeTranslator(translator);
        delete translator;
    }
    Installed().clear();
    SetCurrentLanguage(language);

    bool loaded = true;
    auto install = [&](auto&& load) {
        auto* translator = new QTranslator(&app);
        if (!load(*translator)) {
            delete translator;
            loaded = false;
            return;
        }
        QApplication::installTranslator(translator);
        Installed().push_back(translator);
    };
    if (language == Language::Chinese) {
        const QLocale chinese(QLocale::Chinese, QLocale::China);
        QLocale::setDefault(chinese);
        install([&](QTranslator& t) {
            return t.load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        });
        return loaded;
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QStringList files =
        QDir(folder).entryList({QStringLiteral("*_en.qm")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) return false;
    for (const QString& file : files)
        install([&](QTranslator& t) { return t.load(file, folder); });
    return loaded;
}

}  // namespace qm
