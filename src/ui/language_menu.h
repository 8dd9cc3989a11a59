// The menu that picks the program's language: "中文" or "English", the one in use checked. The
// windows build their texts once, so a choice is kept in the settings file and takes effect
// when the program starts again; the user is told so in both languages.
#pragma once

class QMenu;
class QWidget;

namespace qm {

class Prompts;

// A menu titled "语言 / Language", owned by parent. Without prompts, the program's own message
// boxes tell the user.
QMenu* MakeLanguageMenu(QWidget* parent, Prompts* prompts = nullptr);

}  // namespace qm
