// The program's texts in the chosen language: Chinese is the source language of every text, an
// English translation (translations/*_en.qm, built from the .ts sources) replaces them.
#pragma once

#include <QString>

#include "rules/program_language.h"

class QApplication;

namespace qm {

// The folder of the compiled translations: "translations" beside the program's data.
QString TranslationsDirectory();

// Installs the translators of a language and makes it the current one: for Chinese, Qt's own
// Simplified Chinese (standard buttons 是 / 否, Chinese file dialogs) and no translation of
// ours; for English, every *_en.qm of the folder. Windows created afterwards speak it. False
// when a translation file could not be loaded (the program still runs, in the texts it has).
bool ApplyLanguage(QApplication& app, Language language,
                   const QString& folder = TranslationsDirectory());

}  // namespace qm
