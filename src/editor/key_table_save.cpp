// The page "全部键": its changes written, by its own "保存" or in the form's save, and handed
// on when the unit is left.
#include <QStringList>

#include "editor/key_table_page.h"
#include "ini/file_encoding.h"
#include "ini/profile_file.h"
#include "rules/rules_io.h"
#include "rules/settings.h"
#include "ui/qt_text.h"
#include "ui/window_helpers.h"

namespace qm {

// Counts change entries across all sections. This is the number Save reports and the number that
// decides whether anything is written.
int KeyTablePage::PendingKeys() const {
    int count = 0;
    for (const auto& [section, edits] : edits_) count += static_cast<int>(edits.changes().size());
    return count;
}

TextList KeyTablePage::ChangedOutside() const {
    TextList keys;
    for (const auto& [section, edits] : edits_) {
        SectionKeys now;
        // Skips sections with no changes, and sections the file no longer yields.
        if (edits.empty() || !ReadRulesSectionKeys(section, now)) continue;
        // Each entry reads like "[E1] Strength".
        for (const Text& key : ChangedSince(edits.changes(), now)) keys.push_back("[" + section + "] " + key);
    }
    return keys;
}

void KeyTablePage::WriteEdits(RulesWriter& writer) {
    // Passes every section entry, including empty ones, to the writer.
    for (const auto& [section, edits] : edits_) PutKeyChanges(writer, section, edits.changes());
}

// Called after the form's save has written these edits. Refills only if the page has shown a
// section.
void KeyTablePage::EditsSaved() {
    edits_.clear();
    if (!path_.empty()) Fill();
}

void KeyTablePage::DropEdits() { edits_.clear(); }

void KeyTablePage::BeforeLeave() {
    if (leave) leave();
}

bool KeyTablePage::Save() {
    CommitOpenEdit();
    const int count = PendingKeys();
    // With nothing pending, the file is not touched, and this still counts as a success.
    if (count == 0) {
        services_.sounds->Play(Sound::Success);
        Say(tr("没有改动，文件未写入。"));
        return true;
    }
    // The existence test uses the file's own encoding.
    const bool utf8 = FileIsUtf8(RulesPath);
    // One missing section stops the whole save before anything is written, so a batch is written
    // completely or not at all.
    for (const auto& [section, edits] : edits_) {
        if (edits.empty() || ProfileSectionExists(RulesPath, utf8 ? GbkToUtf8(section) : section)) continue;
        services_.prompts->Message(
            tr("段落 [%1] 已不在规则文件中（可能被另一个程序删除），没有写入任何键。")
                .arg(GbkToQt(section)),
            PromptIcon::Warning);
        services_.sounds->Play(Sound::Failure);
        return false;
    }
    // Keys another program or window changed since the table showed them: the user decides.
    QStringList outside;
    for (const Text& key : ChangedOutside()) outside << GbkToQt(key);
    if (!outside.isEmpty() &&
        !services_.prompts->Question(
            tr("规则文件中这些键在表格显示之后已被改动（另一个程序或窗口）：%1\r\n\r\n"
               "保存会用表格中的值覆盖文件中的新值。是否覆盖？")
                .arg(outside.join(QStringLiteral(", "))),
            PromptIcon::Warning)) {
        Say(tr("没有保存：文件中的新值保留，表格中的修改还在。"));
        return false;
    }
    bool ok;
    {
        RulesWriter writer;
        WriteEdits(writer);
        ok = writer.Finish();
    }
    // On failure the edits are kept, and Fill redraws them over the file's current content.
    if (!ok) {
        ReportWriteFailure(services_, tr("保存失败！"));
        Say(tr("没有保存：写入失败，表格中的修改还在。"));
        Fill();
        return false;
    }
    // Cleared before Fill, so the table shows the saved values unmarked. count was taken before
    // clearing and gives the number in the message.
    edits_.clear();
    services_.sounds->Play(Sound::Success);
    Fill();
    if (saved) saved();
    Say(tr("已保存：写入 %n 个键。", nullptr, count));
    return true;
}

}  // namespace qm
