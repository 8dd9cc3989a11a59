// The control makers and list helpers the panels of the editor page share.
#pragma once

#include <QString>
#include <QStringList>

#include "ini/gbk_text.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace qm {

// A box that takes whole numbers only, as typed; a value set by the program is shown as it is.
QLineEdit* NumberBox(QWidget* parent, const char* name, int x, int y, int w, int h);

// A drop-down list showing up to 20 items at a time.
QComboBox* DropDownList(QWidget* parent, const char* name, int x, int y, int w, int h);

// A plain label just left of the field at fieldX, fieldY.
QLabel* FieldLabel(QWidget* parent, const char* name, const QString& caption, int fieldX,
                   int fieldY, int fieldH);

QStringList ToQt(const TextList& items);

// Adds items at the end without changing which item is selected (none stays none).
void AppendItems(QComboBox* list, const QStringList& items);

// The text with ASCII letters in upper case, other characters unchanged.
QString AsciiUpper(QString text);

}  // namespace qm
