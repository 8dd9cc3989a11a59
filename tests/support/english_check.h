// A check for windows shown in English: no visible text of the window holds a Chinese (CJK)
// character, and every caption fits its control (CaptionsFit).
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace qmtest {

// True when a text holds a CJK character: ideographs, CJK and full-width punctuation
// ("，", "：", "〖"), kana and hangul.
bool HasCjk(const QString& text);

// True when no text of `root` and its children holds a CJK character and every caption fits.
// Looks at: window titles, tooltips, placeholder texts, labels, buttons, check and radio boxes,
// group box titles, tab texts, menu titles and action texts (also of menus that are children
// of `root`), header labels of tree and table views, and the items of combo boxes and lists.
// An item for which `isUnitName` says true is left out (unit names are data: a built-in
// Chinese name or a mod's own). Each problem is added to `problems` as
// "objectName: what \"text\"". Hidden widgets are checked too (a page not on screen now is
// on screen later).
bool EnglishOnly(QWidget* root, std::vector<std::string>* problems,
                 std::function<bool(const QString&)> isUnitName = {});

}  // namespace qmtest
