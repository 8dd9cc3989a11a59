// RestoreWindow ("恢复备份"): the automatic backups of the rules file RulesPath, newest first
// with the time each was taken and its size. The chosen one is put back after a Yes/No
// question; the bytes it replaces are kept as a new backup first.
#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "ui/services.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace qm {

class RestoreWindow : public QDialog {
    Q_OBJECT
public:
    // `reloaded` runs after a backup has been put back, for the owner to read the file again.
    RestoreWindow(const Services& services, std::function<void()> reloaded,
                  QWidget* parent = nullptr);

    QLabel* 标签1;
    QTreeWidget* 备份列表;  // columns "备份时间" and "大小"
    QLabel* 标签2;
    QPushButton* 按钮_恢复;
    QPushButton* 按钮_关闭;

    // Lists the backups again, the newest chosen.
    void Fill();

private:
    void RestoreClicked();

    Services services_;
    std::function<void()> reloaded_;
    std::vector<std::string> backups_;  // the listed backup files, in list order
};

// Opens RestoreWindow as a dialog, modal over the owner, and returns when it is closed.
void RunRestoreWindow(const Services& services, QWidget* owner, std::function<void()> reloaded);

}  // namespace qm
