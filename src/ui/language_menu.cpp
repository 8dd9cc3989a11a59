#include "ui/language_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include <memory>
#include <utility>

#include "rules/program_language.h"
#include "rules/settings.h"
#include "ui/qt_services.h"
#include "ui/qt_text.h"

namespace qm {

namespace {

// The menu's texts are the same in every language: a user who cannot read the current one
// still finds the way back.
const QString kTitle = QStringLiteral("语言 / Language");
const QString kRestartNote = QStringLiteral(
    "语言将在 Quillmere 下次启动时切换。\nThe language changes when Quillmere starts again.");
const QString kNotSaved = QStringLiteral(
    "无法保存语言设置，没有改动。\n文件：%1\n\n"
    "The language choice could not be saved; nothing changed.\nFile: %1");

Prompts& OwnPrompts() {
    static QtPrompts prompts;
    return prompts;
}

}  // namespace

QMenu* MakeLanguageMenu(QWidget* parent, Prompts* prompts) {
    auto* menu = new QMenu(kTitle, parent);
    menu->setObjectName(QStringLiteral("语言菜单"));
    auto* group = new QActionGroup(menu);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    // The language the next start will speak: the running one until the user picks another.
    auto chosen = std::make_shared<Language>(CurrentLanguage());
    const std::pair<Language, QString> entries[] = {{Language::Chinese, QStringLiteral("中文")},
                                                    {Language::English, QStringLiteral("English")}};
    for (const auto& [language, caption] : entries) {
        QAction* entry = menu->addAction(caption);
        entry->setCheckable(true);
        entry->setChecked(language == *chosen);
        group->addAction(entry);
        QObject::connect(entry, &QAction::triggered, menu, [group, entry, language, chosen, prompts] {
            if (language == *chosen) return;
            Prompts& tell = prompts ? *prompts : OwnPrompts();
            if (!RememberLanguage(language)) {
                // The check goes back to the language that stays chosen.
                for (QAction* other : group->actions()) other->setChecked(other != entry);
                tell.Message(kNotSaved.arg(PathToQt(SettingsFilePath())), PromptIcon::Warning, kTitle);
                return;
            }
            *chosen = language;
            tell.Message(kRestartNote, PromptIcon::Information, kTitle);
        });
    }
    return menu;
}

}  // namespace qm
