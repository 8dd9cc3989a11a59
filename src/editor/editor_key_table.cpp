// The editor's page "全部键": opened from the unit form, it shows the same record. The form's
// unsaved values go into the table when it opens and the table's values of form keys go back
// into the form when it closes; a save of either writes the other's edits too.
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTreeWidget>

#include "editor/editor_window.h"
#include "editor/key_table_page.h"
#include "ui/controls.h"
#include "ui/qt_text.h"
#include "ui/window_globals.h"

namespace qm {

void EditorWindow::BuildKeyTablePage() {
    全部键页 = new KeyTablePage(services_);
    选择夹->addWidget(全部键页);
    按钮_全部键 = MakeControl<QPushButton>(编辑页, "按钮_全部键", tr("全部键"), 305, 333, 72, 22);
    connect(按钮_全部键, &QPushButton::clicked, this, &EditorWindow::OpenKeyTable);
    全部键页->leave = [this] { CloseKeyTable(); };
    全部键页->saved = [this] { ReloadAfterTableSave(); };
    全部键页->statusLine = [this](const QString& text) { 状态条1->showMessage(text); };
    elsewhere = 全部键页;
}

void EditorWindow::OpenKeyTable() {
    const Text id = LoadedId();
    if (id.empty()) {
        services_.sounds->Play(Sound::Failure);
        return;
    }
    HideOtherCountries();
    全部键页->OpenUnit(id, ChangedKeyValues());
    选择夹->setCurrentWidget(全部键页);
}

void EditorWindow::CloseKeyTable() {
    if (选择夹->currentWidget() != 全部键页) return;
    ShowKeyValues(全部键页->TakeUnitEdits([this](const Text& key) { return ShowsKey(key); }));
    选择夹->setCurrentWidget(编辑页);
}

void EditorWindow::ReloadAfterTableSave() {
    const QTreeWidgetItem* current = 单位列表框->currentItem();
    if (!current) return;
    const Text item = QtToGbk(current->text(0));
    if (!HoldsUnit(ItemId(item))) return;
    ResetUnitForm(ResetMode::Content);
    LoadUnit(CurrentCategory, item);
}

}  // namespace qm
