// The language of quillmere-ini: the locale's (LC_ALL, LC_MESSAGES, LANG). Its own usage and
// errors are English; in an English locale the core's Chinese messages (the check's) are
// printed in English from the program's compiled translations, and units are named as the
// English windows name them.
#pragma once

#include "ini/gbk_text.h"
#include "ini/translatable.h"

namespace qmcli {

// Makes the locale's language the current one and, for English, loads the translations of the
// core's texts. Called once at start.
void UseLocaleLanguage();

// A core text marked under `context` in the current language (GBK): the text itself in
// Chinese, or when the translations lack it.
qm::Text CoreText(const char* context, const qm::Text& gbk);

}  // namespace qmcli
