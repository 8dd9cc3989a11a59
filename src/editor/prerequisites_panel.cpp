#include "editor/prerequisites_panel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "catalogue/catalogues.h"
#include "editor/page_controls.h"
#include "editor/form_texts.h"
#include "ui/controls.h"
#include "ui/qt_text.h"

namespace qm {

void PrerequisitesPanel::BuildPrerequisites(QWidget* page) {
    FieldLabel(page, "标签_生产前提", tr("生产前提："), 218, 63, 16);
    编辑框_生产前提 = MakeControl<QLineEdit>(page, "编辑框_生产前提", 218, 63, 281, 16);
    编辑框_生产前提->setReadOnly(true);
    编辑框_前提说明 = MakeControl<QPlainTextEdit>(page, "编辑框_前提说明", 218, 78, 281, 35);
    编辑框_前提说明->setReadOnly(true);
    FieldLabel(page, "标签_前提单位", tr("前提单位："), 218, 119, 20);
    组合框_前提选择 = DropDownList(page, "组合框_前提选择", 218, 119, 281, 20);
    按钮_增加前提 = MakeControl<QPushButton>(page, "按钮_增加前提", tr("增加该前提"), 505, 119, 114, 22);
    组合框_要删除项目 = DropDownList(page, "组合框_要删除项目", 505, 62, 114, 20);
    组合框_要删除项目->addItem(tr("选择要删除的..."));
    组合框_要删除项目->setCurrentIndex(0);
    组合框_要删除项目->setEnabled(false);
    按钮_删除前提 = MakeControl<QPushButton>(page, "按钮_删除前提", tr("删除选中"), 505, 90, 114, 22);
    按钮_删除前提->setEnabled(false);

    QObject::connect(按钮_增加前提, &QPushButton::clicked, page, [this] { AddPrerequisiteClicked(); });
    QObject::connect(按钮_删除前提, &QPushButton::clicked, page, [this] { DeletePrerequisiteClicked(); });
}

Text PrerequisitesPanel::PrerequisiteName(const Text& id) const {
    return qm::PrerequisiteName(catalogues_.BuildingList, id);
}

void PrerequisitesPanel::ShowPrerequisites() {
    static const Text kUnknown = Gbk("未知");
    QStringList names;
    QStringList items;
    for (const Text& piece : ListPieces(QtToGbk(编辑框_生产前提->text()))) {
        const Text name = PrerequisiteName(piece);
        // An ID no building has shows the word for unknown in the program's language.
        const bool unknown = name == kUnknown;
        names.push_back(unknown ? tr("未知") : GbkToQt(name));
        items.push_back(unknown ? GbkToQt(piece + "-") + tr("未知") : GbkToQt(piece + "-" + name));
    }
    编辑框_前提说明->setPlainText(names.join(QLatin1Char(',')));
    组合框_要删除项目->clear();
    AppendItems(组合框_要删除项目, items);
}

void PrerequisitesPanel::UpdateDeleteControls() {
    const bool any = 组合框_要删除项目->count() > 0;
    组合框_要删除项目->setEnabled(any);
    按钮_删除前提->setEnabled(any);
}

void PrerequisitesPanel::ClearPrerequisites() {
    组合框_前提选择->setCurrentIndex(-1);
    编辑框_前提说明->clear();
    编辑框_生产前提->clear();
    组合框_要删除项目->clear();
}

void PrerequisitesPanel::EnablePrerequisites() {
    编辑框_前提说明->setEnabled(true);
    编辑框_生产前提->setEnabled(true);
}

void PrerequisitesPanel::AddPrerequisiteClicked() {
    const int chosen = 组合框_前提选择->currentIndex();
    if (chosen < 0) {
        services_.prompts->Message(tr("前提因数不能为空！"), PromptIcon::None);
        return;
    }
    const TextList parts = SplitText(QtToGbk(组合框_前提选择->itemText(chosen)), "-");
    const Text id = parts.empty() ? Text() : parts[0];
    const Text name = parts.size() > 1 ? parts[1] : Text();

    Text prerequisites = QtToGbk(编辑框_生产前提->text());
    Text explanation = QtToGbk(编辑框_前提说明->toPlainText());
    if (!prerequisites.empty()) {
        for (const Text& piece : ListPieces(prerequisites)) {
            if (EqualsNoCase(piece, id)) {
                services_.prompts->Message(tr("已存在的项目！"), PromptIcon::Information,
                                           tr("错误！"));
                return;
            }
        }
        prerequisites += ",";
        explanation += ",";
    }
    prerequisites += id;
    explanation += name;
    编辑框_生产前提->setText(GbkToQt(prerequisites));
    编辑框_前提说明->setPlainText(GbkToQt(explanation));
    AppendItems(组合框_要删除项目, {GbkToQt(id + "-" + name)});
    UpdateDeleteControls();
}

void PrerequisitesPanel::DeletePrerequisiteClicked() {
    const int chosen = 组合框_要删除项目->currentIndex();
    if (chosen < 0) return;
    const TextList parts = SplitText(QtToGbk(组合框_要删除项目->itemText(chosen)), "-");
    const Text id = parts.empty() ? Text() : parts[0];
    if (!services_.prompts->Question(
            tr("您确定删除%1这项前提吗？").arg(GbkToQt(id)),
            PromptIcon::Information, QStringLiteral("OK")))
        return;

    // The delete list holds one item per piece, in order, each the piece, "-" and its name, so
    // the chosen item is that piece; an ID holding "-" itself is still found whole.
    const Text item = QtToGbk(组合框_要删除项目->itemText(chosen));
    const Text prerequisites = QtToGbk(编辑框_生产前提->text());
    const TextList pieces = ListPieces(prerequisites);
    auto names = [&](size_t i) { return i < pieces.size() && StartsWith(item, pieces[i] + "-"); };
    size_t index = static_cast<size_t>(chosen);
    if (!names(index)) {
        index = 0;
        while (index < pieces.size() && !names(index)) ++index;
    }
    编辑框_生产前提->setText(GbkToQt(RemoveListPiece(prerequisites, index)));
    ShowPrerequisites();
    services_.prompts->Message(tr("删除成功！"), PromptIcon::Information,
                               QStringLiteral("OK"));
}

}  // namespace qm
