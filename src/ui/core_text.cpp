#include "ui/core_text.h"

#include <QCoreApplication>

#include "rules/program_language.h"
#include "ui/qt_text.h"

namespace qm {

QString CoreText(const char* context, const Text& gbk) {
    if (CurrentLanguage() == Language::Chinese || gbk.empty()) return GbkToQt(gbk);
    return QCoreApplication::translate(context, GbkToUtf8(gbk).c_str());
}

TextTranslator CoreTranslator() {
    if (CurrentLanguage() == Language::Chinese) return {};
    return [](const char* context, const Text& gbk) { return QtToGbk(CoreText(context, gbk)); };
}

}  // namespace qm
