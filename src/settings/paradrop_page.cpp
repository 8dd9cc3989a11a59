#include "settings/paradrop_page.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <optional>

#include "settings/page_helpers.h"
#include "ui/controls.h"
#include "ui/qt_text.h"
#include "ui/window_helpers.h"

namespace qm {

namespace {

QString NoUnitChosen() { return ParadropPage::tr("兵种没有选择！"); }
QString ErrorCaption() { return ParadropPage::tr("错误"); }

// The sides: item text (translated where shown) and the side name the rules file knows it by.
struct Side {
    const char* item;
    const char* name;
};
const Side kSides[] = {
    {QT_TRANSLATE_NOOP("ParadropPage", "盟军"), "盟军"},
    {QT_TRANSLATE_NOOP("ParadropPage", "美军"), "美军"},
    {QT_TRANSLATE_NOOP("ParadropPage", "苏军"), "苏军"},
    // Yuri's Revenge only.
    {QT_TRANSLATE_NOOP("ParadropPage", "尤里(好像没作用)"),
     QT_TRANSLATE_NOOP("ParadropPage", "尤里")},
};

// A side as an item of the side choice: its text in the program's language, its name as data.
void AddSide(QComboBox* sides, const Side& side) {
    sides->addItem(ParadropPage::tr(side.item), QString::fromUtf8(side.name));
}

// What a row shows for a unit its side's list lacks; it is no unit ID.
QString EmptyUnitMark() { return ParadropPage::tr("<空的>"); }

// A text with every blank removed, as GBK.
Text WithoutBlanks(const QString& text) { return RemoveBlanks(QtToGbk(text)); }

// The ID of a display item: its text before the first "-".
QString ItemIdOf(const QString& item) { return item.section(u'-', 0, 0); }

// The row of the first item whose ID is `id`, letter case aside (the game reads IDs so), or
// -1 when no item has it.
int RowOfId(const QAbstractItemModel* model, int column, const QString& id) {
    if (!model || id.isEmpty()) return -1;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString item = model->index(row, column).data().toString();
        if (ItemIdOf(item).compare(id, Qt::CaseInsensitive) == 0) return row;
    }
    return -1;
}

// Type-ahead in the unit choice. Typing searches the list as in any list (letters typed in
// quick succession add up, a repeated letter steps on), except that when the typed text is a
// whole ID that unit is picked before those whose IDs only start with it: "GGI" picks GGI,
// not GGISG. Watches the closed combo box and its open list alike.
class ExactIdTypeAhead : public QObject {
public:
    explicit ExactIdTypeAhead(QComboBox* combo) : QObject(combo), combo_(combo) {
        combo->installEventFilter(this);
        combo->view()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        const QString text = key->text();
        const auto commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        if (text.isEmpty() || !text.at(0).isPrint() || text.at(0).isSpace() ||
            (key->modifiers() & commands))
            return false;

        QAbstractItemView* view = combo_->view();
        QAbstractItemModel* model = combo_->model();
        const int column = combo_->modelColumn();
        const bool closed = watched == combo_;
        if (closed) view->setCurrentIndex(model->index(combo_->currentIndex(), column));
        const int before = view->currentIndex().row();

        // The typed text is gathered by the rule the list's own search follows; that search
        // runs first and the whole ID, when there is one, overrides it.
        const qint64 since = typedTimer_.isValid() ? typedTimer_.restart() : -1;
        if (!typedTimer_.isValid()) typedTimer_.start();
        if (since < 0 || since > QApplication::keyboardInputInterval())
            typed_ = text;
        else
            typed_ += text;
        view->keyboardSearch(text);
        const int exact = RowOfId(model, column, typed_);
        if (exact >= 0) view->setCurrentIndex(model->index(exact, column));

        // Closed, the choice follows at once, as a choice made by the user.
        const int row = view->currentIndex().row();
        if (closed && row >= 0 && row != before) {
            combo_->setCurrentIndex(row);
            emit combo_->activated(row);
        }
        return true;
    }

private:
    QComboBox* combo_;
    QElapsedTimer typedTimer_;
    QString typed_;
};

}  // namespace

ParadropPage::ParadropPage(const Services& services, RulesDocument& rules)
    : services_(services), rules_(rules) {}

void ParadropPage::BuildParadropPage(QStackedWidget* pages) {
    页_伞兵设置 = AddPage(pages, "伞兵设置");
    QWidget* page = 页_伞兵设置;

    标签1 = MakeControl<QLabel>(page, "标签1", tr("盟军伞兵空降时间："), 14, 56, 112, 13);
    编辑框_盟军间隔 = MakeControl<QLineEdit>(page, "编辑框_盟军间隔", 122, 54, 27, 16);
    编辑框_盟军间隔->setValidator(WholeNumberInput(编辑框_盟军间隔));
    进度条4 = MakeSeparatorLine(page, "进度条4", 175, 56, 2, 14);
    标签14 = MakeControl<QLabel>(page, "标签14", tr("苏军伞兵空降时间："), 187, 56, 112, 13);
    编辑框_苏军间隔 = MakeControl<QLineEdit>(page, "编辑框_苏军间隔", 295, 54, 27, 16);
    编辑框_苏军间隔->setValidator(DecimalNumberInput(编辑框_苏军间隔));
    进度条5 = MakeSeparatorLine(page, "进度条5", 8, 78, 336, 6);

    标签15 = MakeControl<QLabel>(page, "标签15", tr("伞兵空降国家："), 14, 92, 83, 13);
    组合框_国家选择 = MakeControl<QComboBox>(page, "组合框_国家选择", 97, 88, 184, 20);
    for (int i = 0; i < 3; ++i) AddSide(组合框_国家选择, kSides[i]);
    组合框_国家选择->setCurrentIndex(-1);
    标签17 = MakeControl<QLabel>(page, "标签17", tr("伞兵空降兵种："), 14, 118, 83, 13);
    组合框_兵种选择 = MakeControl<QComboBox>(page, "组合框_兵种选择", 97, 114, 184, 20);
    new ExactIdTypeAhead(组合框_兵种选择);
    组合框_兵种选择->setEnabled(false);
    标签16 = MakeControl<QLabel>(page, "标签16", tr("投放兵种数量："), 14, 144, 83, 13);
    编辑框_兵种数量 = MakeControl<QLineEdit>(page, "编辑框_兵种数量", QStringLiteral("0"), 96, 141, 184, 18);
    编辑框_兵种数量->setEnabled(false);

    按钮_添加兵种 = MakeControl<QPushButton>(page, "按钮_添加兵种", tr("添加"), 286, 140, 56, 20);
    按钮_修改兵种 = MakeControl<QPushButton>(page, "按钮_修改兵种", tr("修改"), 286, 163, 56, 20);
    按钮_修改兵种->setEnabled(false);
    按钮_删除兵种 = MakeControl<QPushButton>(page, "按钮_删除兵种", tr("删除"), 286, 186, 56, 20);
    按钮_删除兵种->setEnabled(false);
    按钮_清空列表 = MakeControl<QPushButton>(page, "按钮_清空列表", tr("清空"), 286, 211, 56, 20);

    兵种列表 = MakeControl<QTreeWidget>(page, "兵种列表", 13, 167, 268, 64);
    兵种列表->setColumnCount(3);
    兵种列表->setHeaderLabels({QString(), tr("兵种类型"), tr("兵种数量")});
    兵种列表->setRootIsDecorated(false);
    兵种列表->setItemsExpandable(false);
    兵种列表->setUniformRowHeights(true);
    兵种列表->header()->setStretchLastSection(false);
    兵种列表->header()->setSectionsMovable(false);
    兵种列表->setColumnWidth(0, 18);
    兵种列表->setColumnWidth(1, 100);
    兵种列表->setColumnWidth(2, 120);

    进度条6 = MakeSeparatorLine(page, "进度条6", 8, 233, 336, 6);
    按钮_保存伞兵 = MakeControl<QPushButton>(page, "按钮_保存伞兵", tr("保存修改"), 72, 243, 88, 24);
    按钮_取消 = MakeControl<QPushButton>(page, "按钮_取消", CloseCaption(), 183, 243, 88, 24);

    for (QLineEdit* box : {编辑框_盟军间隔, 编辑框_苏军间隔})
        OnEvent(box, QEvent::FocusIn, [this] { 按钮_取消->setText(CancelEditsCaption()); });

    QObject::connect(组合框_国家选择, &QComboBox::activated, page, [this](int index) { SideChosen(index); });
    QObject::connect(组合框_兵种选择, &QComboBox::activated, page,
                     [this] { 编辑框_兵种数量->setText(QStringLiteral("0")); });
    QObject::connect(兵种列表, &QTreeWidget::currentItemChanged, page, [this](QTreeWidgetItem* current) {
        if (!current) return;
        按钮_修改兵种->setEnabled(true);
        按钮_删除兵种->setEnabled(true);
        ShowRowInBoxes(*current);
    });
    QObject::connect(按钮_添加兵种, &QPushButton::clicked, page, [this] { AddUnit(); });
    QObject::connect(按钮_修改兵种, &QPushButton::clicked, page, [this] { ModifyUnit(); });
    QObject::connect(按钮_删除兵种, &QPushButton::clicked, page, [this] { DeleteUnit(); });
    QObject::connect(按钮_清空列表, &QPushButton::clicked, page, [this] { ClearList(); });
    QObject::connect(按钮_保存伞兵, &QPushButton::clicked, page, [this] { SaveParadrop(); });
}

void ParadropPage::PrepareParadrop(const TextList& infantry, bool yurisRevenge) {
    组合框_兵种选择->clear();
    for (const Text& item : infantry) 组合框_兵种选择->addItem(GbkToQt(item));
    组合框_兵种选择->setCurrentIndex(-1);
    const ParadropTimes times = rules_.LoadParadropTimes();
    编辑框_盟军间隔->setText(GbkToQt(times.allied));
    编辑框_苏军间隔->setText(GbkToQt(times.soviet));
    loadedTimes_ = ShownTimes();
    if (yurisRevenge) AddSide(组合框_国家选择, kSides[3]);
    组合框_国家选择->setCurrentIndex(-1);
    ShownSide.clear();
    ParadropEdited = false;
    loadedSide_.clear();
    loadedRows_.clear();
    loadedList_ = {};
}

void ParadropPage::AddRow(const QString& unit, const QString& count) {
    auto* row = new QTreeWidgetItem(兵种列表);
    row->setText(1, unit);
    row->setText(2, count);
}

void ParadropPage::ShowRowInBoxes(const QTreeWidgetItem& row) {
    // A unit the choice does not offer ("<空的>", a unit the file no longer lists) leaves no
    // unit chosen, so "修改" asks for one rather than writing an old choice into the row.
    组合框_兵种选择->setCurrentIndex(RowOfId(组合框_兵种选择->model(), 组合框_兵种选择->modelColumn(),
                                             row.text(1).trimmed()));
    编辑框_兵种数量->setText(row.text(2));
}

void ParadropPage::SideChosen(int index) {
    组合框_兵种选择->setEnabled(true);
    编辑框_兵种数量->setEnabled(true);
    // The rules file's name of the side is Chinese; the question names it in the program's
    // language.
    const QString shownSideItem = tr(ShownSide.toUtf8().constData());
    if (ParadropEdited &&
        !services_.prompts->Question(
            tr("对于%1的修改还没有保存！\r\n\r\n是否取消对其修改？").arg(shownSideItem),
            PromptIcon::Information, tr("取消对%1的修改？").arg(shownSideItem))) {
        // Back to the side the list shows (no side when none has been loaded yet).
        组合框_国家选择->setCurrentIndex(组合框_国家选择->findData(ShownSide));
        return;
    }
    const QString side = 组合框_国家选择->itemData(index).toString();
    loadedList_ = rules_.LoadParadrop(QtToGbk(side));
    ShowRows(loadedList_);
    loadedRows_ = ShownRows();
    loadedSide_ = side;
    ShownSide = side;
    ParadropEdited = false;
}

void ParadropPage::ShowRows(const ParadropList& list) {
    兵种列表->clear();
    if (!ContainsText(list.units, ",") && !ContainsText(list.counts, ",")) {
        AddRow(GbkToQt(list.units), GbkToQt(list.counts));
        return;
    }
    TextList units = SplitText(list.units, ",");
    TextList counts = SplitText(list.counts, ",");
    while (counts.size() < units.size()) counts.push_back("0");
    while (units.size() < counts.size()) units.push_back(QtToGbk(EmptyUnitMark()));
    for (size_t i = 0; i < units.size(); ++i) AddRow(GbkToQt(units[i]), GbkToQt(counts[i]));
}

ParadropPage::Rows ParadropPage::ShownRows() const {
    Rows rows;
    for (int i = 0; i < 兵种列表->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = 兵种列表->topLevelItem(i);
        rows.emplace_back(row->text(1), row->text(2));
    }
    return rows;
}

ParadropTimes ParadropPage::ShownTimes() const {
    return {QtToGbk(编辑框_盟军间隔->text()), QtToGbk(编辑框_苏军间隔->text())};
}

void ParadropPage::MarkListEdited() {
    ParadropEdited = true;
    按钮_取消->setText(CancelEditsCaption());
}

void ParadropPage::AddUnit() {
    Prompts& prompts = *services_.prompts;
    const QString count = 编辑框_兵种数量->text();
    if (NumberOf(count) < 1) {
        prompts.Message(tr("单位数量不能为0"), PromptIcon::Information);
        return;
    }
    if (组合框_兵种选择->currentIndex() < 0) {
        prompts.Message(NoUnitChosen(), PromptIcon::None);
        return;
    }
    const QString id = GbkToQt(ItemId(QtToGbk(组合框_兵种选择->currentText())));
    // Unit IDs are the same in any letter case to the game.
    if (!兵种列表->findItems(id, Qt::MatchFixedString, 1).isEmpty()) {
        prompts.Message(tr("存在的兵种项目！\r\n\r\n请选择其他兵种或修改该兵种！"),
                        PromptIcon::Information);
        return;
    }
    AddRow(id, count);
    MarkListEdited();
}

void ParadropPage::ModifyUnit() {
    QTreeWidgetItem* row = 兵种列表->currentItem();
    if (!row) return;
    Prompts& prompts = *services_.prompts;
    if (组合框_兵种选择->currentIndex() < 0) {
        prompts.Message(NoUnitChosen(), PromptIcon::None);
        return;
    }
    const QString id = GbkToQt(ItemId(QtToGbk(组合框_兵种选择->currentText())));
    // The count must be a number above 0, as for a new row.
    const QString count = 编辑框_兵种数量->text();
    if (NumberOf(count) < 1) {
        prompts.Message(tr("兵种数量不能为空或者为0！"), PromptIcon::None);
        return;
    }
    row->setText(1, id);
    row->setText(2, count);
    MarkListEdited();
}

void ParadropPage::DeleteUnit() {
    QTreeWidgetItem* row = 兵种列表->currentItem();
    if (!row) return;
    Prompts& prompts = *services_.prompts;
    const QString id = row->text(1);
    if (!prompts.Question(tr("是否要删除%1这个单位？").arg(id),
                          PromptIcon::Question))
        return;
    delete row;
    兵种列表->setCurrentItem(nullptr);
    prompts.Message(tr("删除%1成功！").arg(id), PromptIcon::Information);
    MarkListEdited();
}

void ParadropPage::ClearList() {
    兵种列表->clear();
    MarkListEdited();
}

std::optional<ParadropList> ParadropPage::ListToSave() const {
    TextList units, counts;
    for (int i = 0; i < 兵种列表->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = 兵种列表->topLevelItem(i);
        Text unit = WithoutBlanks(row->text(1));
        Text count = WithoutBlanks(row->text(2));
        if (unit.empty() || unit == WithoutBlanks(EmptyUnitMark())) {
            services_.prompts->Message(tr("存在空的兵种项目！\r\n\r\n请检查..."),
                                       PromptIcon::Information, ErrorCaption());
            return std::nullopt;
        }
        if (count.empty()) {
            services_.prompts->Message(tr("存在空的兵种数量！\r\n\r\n请检查..."),
                                       PromptIcon::Information, ErrorCaption());
            return std::nullopt;
        }
        units.push_back(std::move(unit));
        counts.push_back(std::move(count));
    }
    return ParadropList{JoinText(units, ","), JoinText(counts, ",")};
}

void ParadropPage::SaveParadrop() {
    const QString side = 组合框_国家选择->currentIndex() < 0
                             ? QString()
                             : 组合框_国家选择->currentData().toString();
    ShownSide = side;
    const std::optional<ParadropList> shown = ListToSave();
    if (!shown) return;
    const ParadropList& list = *shown;
    const ParadropTimes times = ShownTimes();
    // Rows as they were loaded leave the side's keys as they are, whatever they would be
    // written as.
    const bool rowsUntouched = side == loadedSide_ && ShownRows() == loadedRows_;
    if (!rules_.SaveParadrop(QtToGbk(side), rowsUntouched ? list : loadedList_, list,
                             loadedTimes_, times)) {
        ReportFailedSave(services_);
        return;
    }
    loadedTimes_ = times;
    if (!rowsUntouched) {
        loadedList_ = list;
        loadedRows_ = ShownRows();
    }
    ReportSaved(services_);
    ParadropEdited = false;
    按钮_取消->setText(CloseCaption());
}

}  // namespace qm
