/*
 * Shows one section of the rules file as an editable four-column table and keeps value edits,
 * added keys and deleted keys as unsaved SectionEdits in edits_, one entry per section, found
 * case-insensitively. path_ is a stack of section names that starts at the unit's section.
 * OpenSection pushes onto it and Back pops it; each move first commits any open cell editor and
 * then rebuilds the table with Fill. Fill re-reads the file and lays the shown section's pending
 * edits over its rows. Fill sets filling_ so that the itemChanged signals raised by its own
 * inserts are not taken as user edits. Values that name existing sections act as links, opened by
 * a double-click or the context menu.
 */
#include "editor/key_table_page.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QBrush>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

#include "ini/file_encoding.h"
#include "rules/key_descriptions.h"
#include "ini/line_scan.h"
#include "rules/settings.h"
#include "ui/controls.h"
#include "ui/core_text.h"
#include "ui/qt_text.h"

namespace qm {

namespace {

// A second data role on the key cell: true for a duplicate row, which the table shows read-only.
// Qt::UserRole on the same cell holds the key text.
constexpr int kDuplicateRole = Qt::UserRole + 1;
const QColor kChangedBackground(255, 236, 160);
const QColor kDuplicateText(140, 140, 140);
const QColor kDuplicateBackground(236, 236, 236);
const QColor kSectionLink(0, 70, 170);
// Translated under KeyTablePage's context, so it shares the page's translations.
QString DuplicateNote() { return KeyTablePage::tr("重复（不生效）"); }

// Every cell is selectable and enabled. Fill passes editable only for the value cell of a
// non-duplicate row, so no other cell can be edited.
QTableWidgetItem* Cell(const QString& text, bool editable) {
    auto* item = new QTableWidgetItem(text);
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (editable) flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    return item;
}

}  // namespace

KeyTablePage::KeyTablePage(const Services& services, QWidget* parent)
    : QWidget(parent), services_(services) {
    setObjectName(QStringLiteral("全部键页"));
    按钮_返回 = MakeControl<QPushButton>(this, "按钮_返回", tr("返回"), 5, 4, 60, 22);
    标签_段落路径 = MakeControl<QLabel>(this, "标签_段落路径", 72, 4, 698, 22);
    表格_全部键 = MakeControl<QTableWidget>(this, "表格_全部键", 5, 30, 766, 296);
    // The column count must be set before the widths below. The description column stretches to
    // fill the remaining width.
    表格_全部键->setColumnCount(4);
    表格_全部键->setHorizontalHeaderLabels({tr("键"), tr("值"),
                                            tr("注释"), tr("说明")});
    表格_全部键->setColumnWidth(kKey, 170);
    表格_全部键->setColumnWidth(kValue, 190);
    表格_全部键->setColumnWidth(kComment, 190);
    表格_全部键->horizontalHeader()->setStretchLastSection(true);
    表格_全部键->verticalHeader()->setDefaultSectionSize(20);
    // With single-row selection, currentRow is the one row that 删除键 acts on.
    表格_全部键->setSelectionBehavior(QAbstractItemView::SelectRows);
    表格_全部键->setSelectionMode(QAbstractItemView::SingleSelection);
    // A double-click opens the section a value names; F2, typing or a click on the selected
    // value edits it.
    表格_全部键->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
    // Makes the view emit customContextMenuRequested, handled by ShowContextMenu, instead of
    // showing no menu.
    表格_全部键->setContextMenuPolicy(Qt::CustomContextMenu);

    编辑框_新键名 = MakeControl<QLineEdit>(this, "编辑框_新键名", 5, 333, 130, 22);
    编辑框_新键名->setPlaceholderText(tr("新键名"));
    编辑框_新键值 = MakeControl<QLineEdit>(this, "编辑框_新键值", 140, 333, 170, 22);
    编辑框_新键值->setPlaceholderText(tr("值"));
    按钮_添加键 = MakeControl<QPushButton>(this, "按钮_添加键", tr("添加键"), 315, 333, 72, 22);
    按钮_删除键 = MakeControl<QPushButton>(this, "按钮_删除键", tr("删除键"), 392, 333, 72, 22);
    按钮_保存全部键 = MakeControl<QPushButton>(this, "按钮_保存全部键", tr("保存"), 699, 333, 72, 22);

    connect(按钮_返回, &QPushButton::clicked, this, [this] { Back(); });
    connect(按钮_添加键, &QPushButton::clicked, this, [this] { AddClicked(); });
    connect(按钮_删除键, &QPushButton::clicked, this, [this] { DeleteClicked(); });
    connect(按钮_保存全部键, &QPushButton::clicked, this, [this] { Save(); });
    // itemChanged also fires for changes made in code, so ValueEdited checks filling_ and blocks
    // signals when it restyles a cell.
    connect(表格_全部键, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) { ValueEdited(item); });
    connect(表格_全部键, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int column) { RowDoubleClicked(row, column); });
    connect(表格_全部键, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { ShowContextMenu(pos); });
}

// ---------------------------------------------------------------------------------------------
// The path

void KeyTablePage::OpenUnit(const Text& id, const std::vector<std::pair<Text, Text>>& formEdits) {
    // Opening a different unit drops every pending edit. Reopening the same unit, in any letter
    // case, keeps them.
    if (!EqualsNoCase(id, unit_)) edits_.clear();
    unit_ = id;
    path_ = {id};
    // The first Fill loads shown_, so each of the form's values can be sorted into a change of a
    // live key or a new key.
    Fill();
    if (formEdits.empty()) return;
    SectionEdits& edits = EditsOf(id);
    for (const auto& [key, value] : formEdits) {
        // A key live in the section becomes a set; a key that is not live becomes an addition.
        if (shown_.Live(key)) edits.Set(key, value, shown_);
        else edits.Add(key, value, shown_);
    }
    // A second Fill shows the merged edits.
    Fill();
}

std::vector<std::pair<Text, Text>> KeyTablePage::TakeUnitEdits(
    const std::function<bool(const Text&)>& wanted) {
    // A value still being typed is committed first, so it is among the changes handed over.
    CommitOpenEdit();
    std::vector<std::pair<Text, Text>> taken;
    SectionEdits* edits = nullptr;
    // EditsOf appends a section only when no entry matches it case-insensitively, so at most one
    // entry matches here.
    for (auto& [section, e] : edits_)
        if (EqualsNoCase(section, unit_)) edits = &e;
    if (!edits) return taken;
    // Iterates a copy, because Forget may change the edits while the loop runs.
    const std::vector<KeyChange> changes = edits->changes();
    for (const KeyChange& c : changes) {
        // Deletions are never handed to the form. A taken change is forgotten here, so the page
        // and the form do not both hold it.
        if (c.kind == KeyChangeKind::Delete || !wanted(c.key)) continue;
        taken.emplace_back(c.key, c.value);
        edits->Forget(c.key);
    }
    return taken;
}

void KeyTablePage::OpenSection(const Text& section) {
    // Committing before the push matters: ValueEdited records the typed value under path_.back(),
    // which must still be the section it was typed in.
    CommitOpenEdit();
    path_.push_back(section);
    Fill();
}

void KeyTablePage::Back() {
    CommitOpenEdit();
    // Back never empties path_. At the unit's section it calls leave instead of popping.
    if (path_.size() > 1) {
        path_.pop_back();
        Fill();
        return;
    }
    if (leave) leave();
}

// ---------------------------------------------------------------------------------------------
// The table

SectionEdits& KeyTablePage::EditsOf(const Text& section) {
    // A section with no entry gets an empty one appended. Entries can therefore be empty, which
    // Save and ChangedOutside skip.
    for (auto& [name, edits] : edits_)
        if (EqualsNoCase(name, section)) return edits;
    edits_.emplace_back(section, SectionEdits());
    return edits_.back().second;
}

// The read-only lookup, which never adds an entry.
const SectionEdits* KeyTablePage::FindEdits(const Text& section) const {
    for (const auto& [name, edits] : edits_)
        if (EqualsNoCase(name, section)) return &edits;
    return nullptr;
}

void KeyTablePage::Fill() {
    // Stays true for the whole rebuild, so that each setItem's itemChanged is ignored by
    // ValueEdited.
    filling_ = true;
    QStringList names;
    for (const Text& section : path_) names << GbkToQt(section);
    const Text section = path_.empty() ? Text() : path_.back();
    Text text;
    // A failed read leaves text empty, so the section is parsed from nothing.
    if (!ReadFileAsGbk(RulesPath, text)) text.clear();
    shown_ = ReadSectionKeys(text, section);
    // Read from the same text as shown_. SectionsNamedBy checks link targets against it.
    sections_ = SectionNamesOf(text);
    // For example, a path of E1 then M60 shows "E1 → M60" followed by M60's header line, or a note
    // that the section is missing.
    QString where = names.join(QStringLiteral(" → "));
    if (!shown_.found) where += tr("（规则文件中没有这个段落）");
    else where += tr("    （第 %1 行）").arg(shown_.headerLine);
    标签_段落路径->setText(where);

    const SectionEdits* edits = FindEdits(section);
    // clearContents alone keeps the rows; setRowCount(0) removes them before the rebuild.
    表格_全部键->clearContents();
    表格_全部键->setRowCount(0);
    QStringList lines;
    // The key cell keeps the raw key under Qt::UserRole for RowKey, and keeps !editable under
    // kDuplicateRole for RowIsDuplicate.
    auto addRow = [&](const Text& key, const Text& value, const QString& comment, bool editable) {
        const int row = 表格_全部键->rowCount();
        表格_全部键->insertRow(row);
        auto* keyItem = Cell(GbkToQt(key), false);
        keyItem->setData(Qt::UserRole, GbkToQt(key));
        keyItem->setData(kDuplicateRole, !editable);
        表格_全部键->setItem(row, kKey, keyItem);
        表格_全部键->setItem(row, kValue, Cell(GbkToQt(value), editable));
        表格_全部键->setItem(row, kComment, Cell(comment, false));
        表格_全部键->setItem(row, kDescription, Cell(CoreText(kKeyDescriptionContext, KeyDescription(key)), false));
        return row;
    };
    for (const SectionKeyRow& r : shown_.rows) {
        // Only the live row of a key takes its pending change; duplicate rows always show the
        // file's value.
        const KeyChange* change = !r.duplicate && edits ? edits->Find(r.key) : nullptr;
        // A pending deletion hides the live row until the save.
        if (change && change->kind == KeyChangeKind::Delete) continue;
        QString comment = GbkToQt(r.comment);
        // For example, the comment "x" on a duplicate becomes "重复（不生效） x"; an empty comment
        // becomes the note alone.
        if (r.duplicate) comment = comment.isEmpty() ? DuplicateNote() : DuplicateNote() + QLatin1Char(' ') + comment;
        const int row = addRow(r.key, change ? change->value : r.value, comment, !r.duplicate);
        // The vertical header shows each row's line in the file; added rows show 新 instead.
        lines << QString::number(r.line);
        if (change) MarkChanged(表格_全部键->item(row, kValue), true);
        if (!r.duplicate) {
            // A value that names sections of the file says so.
            QStringList named;
            for (const Text& name : SectionsNamedBy(row)) named << GbkToQt(name);
            if (named.isEmpty()) continue;
            QTableWidgetItem* value = 表格_全部键->item(row, kValue);
            value->setForeground(kSectionLink);
            value->setToolTip(tr("双击或右键打开段落 %1").arg(named.join(tr("、"))));
            continue;
        }
        // readLine > 0 means the section the program reads has this key at that line. Otherwise
        // the row lies in a duplicate section that lacks the key.
        const QString tip = r.readLine > 0
            ? tr("重复（不生效）：程序读第 %1 行。").arg(r.readLine)
            : tr("重复段落（不生效）：程序只读第 %1 行的段落，其中没有这个键。").arg(shown_.headerLine);
        // Greys all four columns of the duplicate row.
        for (int column = 0; column < 4; ++column) {
            QTableWidgetItem* item = 表格_全部键->item(row, column);
            item->setForeground(kDuplicateText);
            item->setBackground(kDuplicateBackground);
            item->setToolTip(tip);
        }
    }
    // Pending additions follow the file's rows, in the order they were added.
    if (edits) {
        for (const KeyChange& c : edits->changes()) {
            if (c.kind != KeyChangeKind::Add) continue;
            const int row = addRow(c.key, c.value, tr("（新增，未保存）"), true);
            lines << tr("新");
            MarkChanged(表格_全部键->item(row, kValue), true);
        }
    }
    // Set once every row exists, so each label lands on its row.
    表格_全部键->setVerticalHeaderLabels(lines);
    filling_ = false;
}

void KeyTablePage::CommitOpenEdit() {
    // Finds the line edit that the delegate opened in the viewport. commitData and closeEditor are
    // protected slots of QAbstractItemView, so they can only be reached through the meta-object
    // system. The commit fires itemChanged, and ValueEdited records the value.
    for (QLineEdit* box : 表格_全部键->viewport()->findChildren<QLineEdit*>()) {
        if (!box->isVisible()) continue;
        // The view's own slots: the value goes into the cell, then the box closes.
        QMetaObject::invokeMethod(表格_全部键, "commitData", Q_ARG(QWidget*, box));
        QMetaObject::invokeMethod(表格_全部键, "closeEditor", Q_ARG(QWidget*, box),
                                  Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    }
}

void KeyTablePage::MarkChanged(QTableWidgetItem* valueItem, bool changed) {
    // An empty QBrush restores the default background.
    valueItem->setBackground(changed ? QBrush(kChangedBackground) : QBrush());
    QFont font = valueItem->font();
    font.setBold(changed);
    valueItem->setFont(font);
}

Text KeyTablePage::RowKey(int row) const {
    const QTableWidgetItem* item = 表格_全部键->item(row, kKey);
    // A missing cell gives an empty key.
    return item ? QtToGbk(item->data(Qt::UserRole).toString()) : Text();
}

bool KeyTablePage::RowIsDuplicate(int row) const {
    const QTableWidgetItem* item = 表格_全部键->item(row, kKey);
    // A missing cell counts as a duplicate, so it is treated as read-only.
    return !item || item->data(kDuplicateRole).toBool();
}

void KeyTablePage::ValueEdited(QTableWidgetItem* item) {
    // Ignores Fill's own inserts, columns other than the value column, and the case of no section
    // shown.
    if (filling_ || item->column() != kValue || path_.empty()) return;
    const int row = item->row();
    if (RowIsDuplicate(row)) return;  // read-only; a change cannot come from the user
    const Text key = RowKey(row);
    const Text value = QtToGbk(item->text());
    const Text section = path_.back();
    // A refused value is put back to what the table showed before: the pending change's value,
    // else the file's live value, else an empty text. Signals are blocked so the restore does not
    // call this method again.
    if (!Acceptable(key, &value)) {
        const KeyChange* change = FindEdits(section) ? FindEdits(section)->Find(key) : nullptr;
        const SectionKeyRow* live = shown_.Live(key);
        const QSignalBlocker block(表格_全部键);
        item->setText(GbkToQt(change ? change->value : live ? live->value : Text()));
        return;
    }
    SectionEdits& edits = EditsOf(section);
    edits.Set(key, value, shown_);
    const QSignalBlocker block(表格_全部键);
    // Highlights the cell only if a change for the key remains after Set.
    MarkChanged(item, edits.Find(key) != nullptr);
}

bool KeyTablePage::Acceptable(const Text& key, const Text* value) const {
    QString problem;
    switch (CheckKeyChange(path_.empty() ? Text("X") : path_.back(), key, value)) {
        case KeyProblem::None: return true;
        case KeyProblem::EmptyName: problem = tr("请输入键名。"); break;
        case KeyProblem::BadName:
            problem = tr("键名不能含有“=”或“[”，也不能以“;”开头。");
            break;
        case KeyProblem::LineBreak: problem = tr("键名和值不能含有换行。"); break;
        case KeyProblem::Other: problem = tr("键名或值含有不能写入文件的字符。"); break;
    }
    // The problem text is placed before "没有做任何修改", saying that nothing was changed.
    services_.prompts->Message(tr("%1没有做任何修改。").arg(problem), PromptIcon::Warning);
    return false;
}

void KeyTablePage::AddClicked() {
    // Keys can only be added to a section the file has; otherwise the click does nothing, with no
    // message.
    if (path_.empty() || !shown_.found) return;
    // The name is trimmed; the value is kept exactly as typed.
    const Text key = Text(TrimBlanks(QtToGbk(编辑框_新键名->text())));
    const Text value = QtToGbk(编辑框_新键值->text());
    if (!Acceptable(key, &value)) return;
    const Text section = path_.back();
    const SectionEdits* edits = FindEdits(section);
    const KeyChange* change = edits ? edits->Find(key) : nullptr;
    const bool deleted = change && change->kind == KeyChangeKind::Delete;
    const SectionKeyRow* present = shown_.Any(key);
    // Refused when the file holds the key in any row, duplicates included, unless the key is
    // pending deletion, or when it is already a pending addition. For example, a deleted key typed
    // again as a new key is accepted.
    if ((present && !deleted) || (change && change->kind == KeyChangeKind::Add)) {
        const QString where = present ? tr("（第 %1 行）").arg(present->line)
                                      : tr("（刚添加，未保存）");
        services_.prompts->Message(
            tr("段落 [%1] 中已经有键 %2%3，不能再添加。要修改它，请编辑它的值。")
                .arg(GbkToQt(section), GbkToQt(present ? present->key : change->key), where),
            PromptIcon::Warning);
        return;
    }
    // Fill shows the new key as the last row, marked as changed.
    EditsOf(section).Add(key, value, shown_);
    编辑框_新键名->clear();
    编辑框_新键值->clear();
    Fill();
    Say(tr("已添加键 %1，按“保存”写入文件。").arg(GbkToQt(key)));
}

void KeyTablePage::DeleteClicked() {
    const int row = 表格_全部键->currentRow();
    if (row < 0 || path_.empty()) {
        services_.prompts->Message(tr("请先选择要删除的键。"), PromptIcon::Information);
        return;
    }
    const Text key = RowKey(row);
    // Duplicate rows cannot be deleted; only the live row of a key can.
    if (RowIsDuplicate(row)) {
        services_.prompts->Message(
            tr("这一行是重复的键，程序不读它，不能在这里删除。"), PromptIcon::Information);
        return;
    }
    if (!services_.prompts->Question(tr("确定要删除键 %1 吗？").arg(GbkToQt(key)),
                                     PromptIcon::Question))
        return;
    // Recorded against the shown section. Fill then hides the row until the save.
    EditsOf(path_.back()).Delete(key, shown_);
    Fill();
    Say(tr("已删除键 %1，按“保存”写入文件。").arg(GbkToQt(key)));
}

// ---------------------------------------------------------------------------------------------
// Sections the values name

TextList KeyTablePage::SectionsNamedBy(int row) const {
    TextList sections;
    const QTableWidgetItem* item = 表格_全部键->item(row, kValue);
    if (!item) return sections;
    // Reads the cell's current text, so a pending value also links. For example, "W1, W2,Self",
    // shown in section Self with only W1 in the file, gives {"W1"}.
    for (const Text& piece : SplitText(QtToGbk(item->text()), ",")) {
        const Text name = TrimBlanks(piece);
        // Empty pieces, and the section currently shown, are never links.
        if (name.empty() || (!path_.empty() && EqualsNoCase(name, path_.back()))) continue;
        // sections_ holds names in MatchName's form, so each piece is compared in that form.
        if (sections_.count(MatchName(name))) sections.push_back(name);
    }
    return sections;
}

QMenu* KeyTablePage::SectionMenu(int row) {
    auto* menu = new QMenu(this);
    // The menu deletes itself after it closes. Each action captures the section name by value.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const Text& section : SectionsNamedBy(row)) {
        menu->addAction(tr("打开段落 %1").arg(GbkToQt(section)), this,
                        [this, section] { OpenSection(section); });
    }
    return menu;
}

void KeyTablePage::ShowContextMenu(const QPoint& pos) {
    const int row = 表格_全部键->rowAt(pos.y());
    if (row < 0) return;
    QMenu* menu = SectionMenu(row);
    // An empty menu is never shown, so it never closes; it is deleted here instead.
    if (menu->isEmpty()) {
        delete menu;
        return;
    }
    menu->popup(表格_全部键->viewport()->mapToGlobal(pos));
}

void KeyTablePage::RowDoubleClicked(int row, int column) {
    const TextList sections = SectionsNamedBy(row);
    // A link takes priority over editing; the first named section opens.
    if (!sections.empty()) {
        OpenSection(sections.front());
        return;
    }
    QTableWidgetItem* value = 表格_全部键->item(row, kValue);
    // A double-click is not one of the view's edit triggers, so editing an editable value is
    // started here explicitly.
    if (column == kValue && value && (value->flags() & Qt::ItemIsEditable)) 表格_全部键->editItem(value);
}

void KeyTablePage::Say(const QString& text) const {
    // Does nothing when no status callback is set.
    if (statusLine) statusLine(text);
}

}  // namespace qm
