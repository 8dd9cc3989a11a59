#include "editor/restore_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "ui/controls.h"
#include "ui/qt_text.h"
#include "files/backups.h"
#include "rules/settings.h"

namespace qm {

namespace {

// "2,512,345 字节"
QString SizeText(uint64_t bytes) {
    QString digits = QString::number(bytes);
    for (int i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char(','));
    return RestoreWindow::tr("%1 字节").arg(digits);
}

}  // namespace

RestoreWindow::RestoreWindow(const Services& services, std::function<void()> reloaded,
                             QWidget* parent)
    : QDialog(parent), services_(services), reloaded_(std::move(reloaded)) {
    setObjectName(QStringLiteral("RestoreWindow"));
    setWindowTitle(tr("恢复备份"));
    setFixedSize(420, 292);

    标签1 = MakeControl<QLabel>(this, "标签1", tr("请选择要恢复的备份（最新的在前）："),
                                8, 8, 404, 18);
    备份列表 = MakeControl<QTreeWidget>(this, "备份列表", 8, 28, 404, 196);
    备份列表->setColumnCount(2);
    备份列表->setHeaderLabels({tr("备份时间"), tr("大小")});
    备份列表->setRootIsDecorated(false);
    备份列表->setItemsExpandable(false);
    备份列表->setUniformRowHeights(true);
    备份列表->header()->setSectionsMovable(false);
    备份列表->setColumnWidth(0, 200);
    备份列表->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    标签2 = MakeControl<QLabel>(this, "标签2", 8, 228, 404, 18);
    按钮_恢复 = MakeControl<QPushButton>(this, "按钮_恢复", tr("恢复"), 104, 254, 96, 24);
    按钮_关闭 = MakeControl<QPushButton>(this, "按钮_关闭", tr("关闭"), 220, 254, 96, 24);

    connect(备份列表, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { 按钮_恢复->setEnabled(current != nullptr); });
    connect(备份列表, &QTreeWidget::itemDoubleClicked, this, &RestoreWindow::RestoreClicked);
    connect(按钮_恢复, &QPushButton::clicked, this, &RestoreWindow::RestoreClicked);
    connect(按钮_关闭, &QPushButton::clicked, this, &QDialog::reject);
    Fill();
}

void RestoreWindow::Fill() {
    备份列表->clear();
    backups_.clear();
    for (const BackupFile& b : ListBackups(RulesPath)) {
        auto* row = new QTreeWidgetItem(
            QStringList{QString::fromStdString(b.taken), SizeText(b.size)});
        row->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        备份列表->addTopLevelItem(row);
        backups_.push_back(b.path);
    }
    标签2->setText(backups_.empty()
                       ? tr("还没有备份：每次运行第一次保存前会自动备份。")
                       : tr("备份保存在配置文件旁的 %1 文件夹中。")
                             .arg(QLatin1String(kBackupFolderName)));
    // The newest is chosen at first: putting it back undoes this run's saves.
    备份列表->setCurrentItem(备份列表->topLevelItem(0));
    按钮_恢复->setEnabled(备份列表->currentItem() != nullptr);
}

void RestoreWindow::RestoreClicked() {
    const int row = 备份列表->indexOfTopLevelItem(备份列表->currentItem());
    if (row < 0 || row >= static_cast<int>(backups_.size())) return;
    const QString taken = 备份列表->topLevelItem(row)->text(0);
    if (!services_.prompts->Question(
            tr("确定要用 %1 的备份替换现在的配置文件吗？\r\n\r\n"
               "现在的配置文件会先另存为一个备份。")
                .arg(taken),
            PromptIcon::Question))
        return;
    if (!RestoreBackup(RulesPath, backups_[row])) {
        services_.sounds->Play(Sound::Failure);
        services_.prompts->Message(
            tr("恢复失败！\r\n\r\n无法读取备份，或无法写入配置文件：%1\r\n配置文件没有被改动。")
                .arg(PathToQt(RulesPath)),
            PromptIcon::Warning, tr("错误"));
        Fill();
        return;
    }
    if (reloaded_) reloaded_();
    services_.sounds->Play(Sound::Success);
    services_.prompts->Message(tr("恢复成功！"), PromptIcon::Information,
                               tr("成功！"));
    accept();
}

void RunRestoreWindow(const Services& services, QWidget* owner, std::function<void()> reloaded) {
    RestoreWindow window(services, std::move(reloaded), owner);
    window.exec();
}

}  // namespace qm
