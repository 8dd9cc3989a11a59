#include "editor/check_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "catalogue/catalogues.h"
#include "ui/controls.h"
#include "ui/core_text.h"
#include "ui/qt_text.h"
#include "rules/finding_groups.h"
#include "ui/unit_pictures.h"
#include "rules/settings.h"

namespace qm {

CheckWindow::CheckWindow(ShowUnitFn showUnit, QWidget* parent)
    : QWidget(parent, Qt::Window), showUnit_(std::move(showUnit)) {
    setObjectName(QStringLiteral("CheckWindow"));
    setWindowTitle(tr("检查配置"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(600, 400);

    标签_数量 = MakeControl<QLabel>(this, "标签_数量", 8, 8, 400, 22);
    按钮_重新检查 = MakeControl<QPushButton>(this, "按钮_重新检查", tr("重新检查"), 504, 6, 88, 24);

    检查列表 = MakeControl<QTreeWidget>(this, "检查列表", 8, 36, 584, 356);
    检查列表->setColumnCount(4);
    检查列表->setHeaderLabels({tr("单位"), tr("键"), tr("值"),
                               tr("问题")});
    检查列表->setRootIsDecorated(true);
    检查列表->setUniformRowHeights(true);
    检查列表->setAllColumnsShowFocus(true);
    检查列表->setColumnWidth(0, 130);
    检查列表->setColumnWidth(1, 130);
    检查列表->setColumnWidth(2, 140);
    检查列表->header()->setStretchLastSection(true);

    connect(检查列表, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* row, int) { RowActivated(row); });
    connect(按钮_重新检查, &QPushButton::clicked, this, [this] { RunCheck(); });
}

namespace {

// The index of the finding a row stands for: a place, or a group of one place; -1 for a group
// of several.
constexpr int kFindingRole = Qt::UserRole;

}  // namespace

void CheckWindow::RunCheck() {
    bool readable = false;
    findings_ = CheckRules(RulesPath, GameVersion, &readable);
    if (readable) AddCameoFindings(findings_, RulesPath);
    检查列表->clear();
    const std::vector<FindingGroup> groups = GroupFindings(findings_);
    QList<QTreeWidgetItem*> rows;
    rows.reserve(static_cast<qsizetype>(groups.size()));
    for (const FindingGroup& g : groups) {
        QString title = CoreText(kRulesCheckContext, g.message);
        if (!g.value.empty()) title += QLatin1Char(' ') + GbkToQt(g.value);
        title += QStringLiteral(" (%1)").arg(g.places.size());
        auto* group = new QTreeWidgetItem({title});
        group->setData(0, kFindingRole, g.places.size() == 1 ? static_cast<int>(g.places[0]) : -1);
        QList<QTreeWidgetItem*> places;
        places.reserve(static_cast<qsizetype>(g.places.size()));
        for (size_t index : g.places) {
            const RulesFinding& f = findings_[index];
            // A finding in a unit's own section shows the unit as its list does: "ID-名称".
            Text unit = f.section;
            if (!f.unit.empty() && EqualsNoCase(f.section, f.unit)) {
                const Text name = ListedName(ProgramCatalogues(), f.registry, f.unit);
                if (!name.empty()) unit += "-" + name;
            }
            auto* place = new QTreeWidgetItem(
                {GbkToQt(unit), GbkToQt(f.key), GbkToQt(f.value), CoreText(kRulesCheckContext, f.message)});
            place->setData(0, kFindingRole, static_cast<int>(index));
            places.push_back(place);
        }
        group->addChildren(places);
        rows.push_back(group);
    }
    检查列表->addTopLevelItems(rows);
    for (QTreeWidgetItem* group : rows) group->setFirstColumnSpanned(true);
    if (!readable)
        标签_数量->setText(tr("无法读取配置文件"));
    else if (findings_.empty())
        标签_数量->setText(tr("没有发现问题"));
    else
        标签_数量->setText(tr("共发现 %1 个问题（%2 种），双击单位的问题可以打开该单位")
                               .arg(findings_.size())
                               .arg(groups.size()));
}

void CheckWindow::RowActivated(QTreeWidgetItem* row) {
    if (!row) return;
    const int index = row->data(0, kFindingRole).toInt();
    if (index < 0 || static_cast<size_t>(index) >= findings_.size()) return;
    const RulesFinding& f = findings_[static_cast<size_t>(index)];
    if (f.unit.empty() || !showUnit_) return;
    showUnit_(f.registry, f.unit);
}

CheckWindow* OpenCheckWindow(QWidget* editor, CheckWindow::ShowUnitFn showUnit) {
    auto* window = editor->findChild<CheckWindow*>(QStringLiteral("CheckWindow"), Qt::FindDirectChildrenOnly);
    if (!window) window = new CheckWindow(std::move(showUnit), editor);
    window->RunCheck();
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace qm
