// Helpers the windows share: input filters of number boxes, caption colours, pictures from
// bytes, and the report of a write that failed.
#pragma once

#include <QColor>
#include <QString>
#include <string>

class QLabel;
class QObject;
class QValidator;
class QWidget;

namespace qm {

struct Services;

// Typed input: whole numbers ("-?[0-9]*"), or decimal numbers with at most one ".".
QValidator* WholeNumberInput(QObject* parent);
QValidator* DecimalNumberInput(QObject* parent);

// The colour of a control's caption. `alsoDisabled` keeps it when the control is disabled;
// otherwise a disabled control shows the style's grey.
void SetTextColour(QWidget* control, const QColor& colour, bool alsoDisabled = false);

// Shows the picture the bytes hold (JPEG, PNG, ...); an empty or undecodable sequence clears
// the label.
void ShowPictureBytes(QLabel* label, const std::string& bytes);

// A write to the rules file failed: the failure sound, then a warning with the caption "错误"
// naming the file, and why when the store knows a reason the user can act on.
// `headline` is the first line, such as "保存失败！".
void ReportWriteFailure(const Services& services, const QString& headline);

}  // namespace qm
