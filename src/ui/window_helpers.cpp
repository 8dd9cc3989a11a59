#include "ui/window_helpers.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QRegularExpressionValidator>

#include "files/file_write.h"
#include "rules/settings.h"
#include "ui/qt_text.h"
#include "ui/services.h"

namespace qm {

QValidator* WholeNumberInput(QObject* parent) {
    static const QRegularExpression kWhole(QStringLiteral("-?[0-9]*"));
    return new QRegularExpressionValidator(kWhole, parent);
}

QValidator* DecimalNumberInput(QObject* parent) {
    static const QRegularExpression kDecimal(QStringLiteral("-?[0-9]*\\.?[0-9]*"));
    return new QRegularExpressionValidator(kDecimal, parent);
}

void SetTextColour(QWidget* control, const QColor& colour, bool alsoDisabled) {
    QPalette p = control->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        if (group == QPalette::Disabled && !alsoDisabled) continue;
        p.setColor(group, QPalette::WindowText, colour);
        p.setColor(group, QPalette::ButtonText, colour);
    }
    control->setPalette(p);
}

void ShowPictureBytes(QLabel* label, const std::string& bytes) {
    QPixmap picture;
    if (!bytes.empty() && picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                                               static_cast<uint>(bytes.size())))
        label->setPixmap(picture);
    else
        label->clear();
}

namespace {

// The operating system's reason for a failed write, in the window's language.
QString ReasonInWords(WriteReason reason, int error) {
    switch (reason) {
    case WriteReason::None: return {};
    case WriteReason::DiskFull: return QCoreApplication::translate("WindowHelpers", "磁盘已满");
    case WriteReason::PermissionDenied: return QCoreApplication::translate("WindowHelpers", "没有写入该文件的权限");
    case WriteReason::ReadOnlyFileSystem: return QCoreApplication::translate("WindowHelpers", "文件系统是只读的");
    case WriteReason::FolderNotWritable: return QCoreApplication::translate("WindowHelpers", "该文件夹不能写入");
    case WriteReason::NotText: return QCoreApplication::translate("WindowHelpers", "不是规则文件");
    case WriteReason::Other: break;
    }
    return QString::fromLocal8Bit(WriteReasonText(reason, error));
}

}  // namespace

void ReportWriteFailure(const Services& services, const QString& headline) {
    QString why;
    switch (LastWriteFailure()) {
        case WriteFailure::Backup:
            why = QStringLiteral("\r\n\r\n") +
                  QCoreApplication::translate("WindowHelpers", "无法先备份该文件（quillmere-backups），文件没有改动。");
            break;
        case WriteFailure::Lock:
            why = QStringLiteral("\r\n\r\n") +
                  QCoreApplication::translate("WindowHelpers", "另一个程序正在写入该文件，请稍后再试。");
            break;
        case WriteFailure::Changed:
            why = QStringLiteral("\r\n\r\n") +
                  QCoreApplication::translate("WindowHelpers", "该文件刚被另一个程序修改过，本次没有写入。");
            break;
        default:
            break;
    }
    const QString reason = ReasonInWords(LastWriteReason(), LastWriteErrno());
    if (!reason.isEmpty())
        why += QStringLiteral("\r\n\r\n") +
               QCoreApplication::translate("WindowHelpers", "原因：%1。").arg(reason);
    services.sounds->Play(Sound::Failure);
    services.prompts->Message(
        headline + QStringLiteral("\r\n\r\n") +
            QCoreApplication::translate("WindowHelpers", "无法写入配置文件：%1").arg(PathToQt(RulesPath)) +
            why,
        PromptIcon::Warning, QCoreApplication::translate("WindowHelpers", "错误"));
}

}  // namespace qm
