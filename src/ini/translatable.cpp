/*
 * Runs core texts through an optional translator and fills %1 to %9 in GBK templates.
 */
#include "ini/translatable.h"

namespace qm {

Text TranslatedText(const TextTranslator& translate, const char* context, const Text& text) {
    return translate ? translate(context, text) : text;
}

Text FillPlaceholders(const Text& pattern, const std::vector<Text>& args) {
    Text out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        // Double-byte characters are copied whole, so only a real "%" starts a placeholder.
        const size_t n = CharLength(pattern, i);
        // With args {"a"}, "%1%2" gives "a%2": a placeholder with no argument, or a "%" not
        // followed by a digit, is copied as it is.
        if (n == 1 && pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const size_t index = static_cast<size_t>(pattern[i + 1] - '1');
            if (index < args.size()) {
                out += args[index];
                ++i;
                continue;
            }
        }
        out.append(pattern, i, n);
        // Skips the rest of a double-byte character.
        i += n - 1;
    }
    return out;
}

}  // namespace qm
