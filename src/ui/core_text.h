// Core texts in the window's language: the core keeps its messages in Chinese (GBK) and marks
// them with QT_TRANSLATE_NOOP under a context; a window shows them through CoreText.
#pragma once

#include <QString>

#include "ini/gbk_text.h"
#include "ini/translatable.h"

namespace qm {

// A core text marked under `context`, as the window shows it: the text itself in Chinese, its
// translation in English (the text itself when the translation lacks it).
QString CoreText(const char* context, const Text& gbk);

// The same for the core functions that compose a text from marked pieces (templates,
// separators, messages); the result is GBK.
TextTranslator CoreTranslator();

}  // namespace qm
