#include "editor/qt_lists.h"

#include <deque>
#include <utility>

#include "ui/qt_text.h"

namespace qm {

QStringList QtListOf(const TextList& list) {
    struct Converted {
        TextList source;
        QStringList items;
    };
    // The category lists, the weapons, prerequisites and countries of one build, with room for
    // the build before it.
    static std::deque<Converted> kept;
    for (auto it = kept.begin(); it != kept.end(); ++it) {
        if (it->source != list) continue;
        if (it != kept.begin()) {
            Converted found = std::move(*it);
            kept.erase(it);
            kept.push_front(std::move(found));
        }
        return kept.front().items;
    }
    QStringList items;
    items.reserve(static_cast<qsizetype>(list.size()));
    for (const Text& item : list) items.push_back(GbkToQt(item));
    kept.push_front(Converted{list, std::move(items)});
    if (kept.size() > 16) kept.pop_back();
    return kept.front().items;
}

}  // namespace qm
