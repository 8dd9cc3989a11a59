// Marks a text of the core that the windows show in the chosen language. The core keeps the
// Chinese text; the marker only lets the translation tools collect it under its context, and
// the window layer looks the translation up (QCoreApplication::translate(context, text)).
// Spelled as Qt spells it, token for token, so the two definitions agree.
#pragma once

#include <functional>
#include <vector>

#include "ini/gbk_text.h"

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace qm {

// A marked text (GBK, as the core holds it) in the language shown, as GBK; the texts a
// translation does not cover come back as they are. An empty function leaves every text as
// it is, so the core composes Chinese unless a window or the command line passes one.
using TextTranslator = std::function<Text(const char* context, const Text& gbk)>;

// text through translate, or text itself when translate is empty.
Text TranslatedText(const TextTranslator& translate, const char* context, const Text& text);

// A template with %1, %2, ... (up to %9) filled in one pass: a filled-in value that holds
// "%2" itself stays as it is.
Text FillPlaceholders(const Text& pattern, const std::vector<Text>& values);

}  // namespace qm
