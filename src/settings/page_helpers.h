// What the pages of the settings window share: the two captions of a page's close button,
// the reports of a save, making a page, pixel fonts, reading a leading number, and reacting
// to a control's events.
#pragma once

#include <QEvent>
#include <QFont>
#include <QString>
#include <functional>

class QStackedWidget;
class QWidget;

namespace qm {

struct Services;

// A page's close button reads CloseCaption() ("关闭") until one of the page's boxes gets the
// focus or its list is edited; then it reads CancelEditsCaption() ("取消操作"), and closing
// asks first. Both in the program's language.
QString CloseCaption();
QString CancelEditsCaption();

// A save went through: the success sound, then "修改成功！".
void ReportSaved(const Services& services);

// A save's writes failed: the failure sound and "保存失败！" with the reason.
void ReportFailedSave(const Services& services);

// A new empty page named `name`, added as the next page of `pages`.
QWidget* AddPage(QStackedWidget* pages, const char* name);

// The program's default font at a size in pixels.
QFont PixelFont(int pixels, bool bold = false);

// The number a text starts with; 0 when it starts with none.
long long NumberOf(const QString& text);

// Runs `react` whenever `control` receives an event of `type`, before the control handles
// it; with `consume` the control never sees that event.
void OnEvent(QWidget* control, QEvent::Type type, std::function<void()> react,
             bool consume = false);

}  // namespace qm
