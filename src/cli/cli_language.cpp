#include "cli/cli_language.h"

#include <QString>
#include <QTranslator>

#include <vector>

#include "rules/program_language.h"
#include "files/program_paths.h"

namespace qmcli {

namespace {

// The loaded translations. Kept to the end of the program and never destroyed: nothing is
// left to translate by then, and Qt's own clean-up at exit stays out of the way.
std::vector<QTranslator*>& Translators() {
    static auto* translators = new std::vector<QTranslator*>;
    return *translators;
}

}  // namespace

void UseLocaleLanguage() {
    const qm::Language language = qm::LocaleLanguage();
    qm::SetCurrentLanguage(language);
    if (language != qm::Language::English) return;
    // The core's texts: the same compiled translations the windows load.
    const QString folder = QString::fromStdString(qm::DataFilePath("translations"));
    for (const char* name : {"rules_en", "gamedata_en", "catalogue_en"}) {
        auto* translator = new QTranslator;
        if (translator->load(QString::fromLatin1(name), folder))
            Translators().push_back(translator);
        else
            delete translator;
    }
}

qm::Text CoreText(const char* context, const qm::Text& gbk) {
    if (gbk.empty() || Translators().empty()) return gbk;
    const std::string utf8 = qm::GbkToUtf8(gbk);
    for (const QTranslator* translator : Translators()) {
        const QString text = translator->translate(context, utf8.c_str());
        if (!text.isEmpty()) return qm::Utf8ToGbk(text.toStdString());
    }
    return gbk;
}

}  // namespace qmcli
