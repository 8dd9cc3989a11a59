// The prerequisites of the unit in the form: the prerequisite text with its explanation in
// Chinese names, the building list to add one from and the list of pieces to delete one from.
#pragma once

#include <QCoreApplication>

#include "ini/gbk_text.h"
#include "ui/services.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace qm {

struct Catalogues;

class PrerequisitesPanel {
    // tr(): its texts are looked up under the class name.
    Q_DECLARE_TR_FUNCTIONS(PrerequisitesPanel)

public:
    // The names come from the catalogues' building list as it is when they are shown.
    PrerequisitesPanel(const Services& services, const Catalogues& catalogues)
        : services_(services), catalogues_(catalogues) {}

    void BuildPrerequisites(QWidget* page);

    // Explains the prerequisite text and lists its pieces for deletion.
    void ShowPrerequisites();
    Text PrerequisiteName(const Text& id) const;
    // The delete list and its button are enabled when the list has items.
    void UpdateDeleteControls();
    // Empties the texts and the delete list and leaves no building chosen.
    void ClearPrerequisites();
    void EnablePrerequisites();

    QLineEdit* 编辑框_生产前提;
    QPlainTextEdit* 编辑框_前提说明;
    QComboBox* 组合框_前提选择;
    QPushButton* 按钮_增加前提;
    QComboBox* 组合框_要删除项目;
    QPushButton* 按钮_删除前提;

private:
    void AddPrerequisiteClicked();
    void DeletePrerequisiteClicked();

    Services services_;
    const Catalogues& catalogues_;
};

}  // namespace qm
