// The about page of the settings window: the program's name, the about text, one of two
// pictures (a double-click shows the other) and the two contact links.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>

#include "ui/services.h"

class QLabel;
class QPixmap;
class QStackedWidget;
class QUrl;
class QWidget;

namespace qm {

class AboutPage {
    Q_DECLARE_TR_FUNCTIONS(AboutPage)

public:
    // The two about pictures, entries 0 and 1 of the built-in image list (250 by 353,
    // transparent outside their rounded outline).
    static QPixmap AboutPicture(int index);
    static constexpr int kAboutPictureCount = 2;

    // The targets of the two contact links.
    static const QString kContactLink;  // 联系2 "腾讯QQ"
    static const QString kMailLink;     // 联系1 "E-mail", a mailto: link

    // The about text, exactly as the page shows it (Windows line ends), in the program's
    // language.
    static QString AboutText();

    int aboutPictureIndex() const { return AboutPictureIndex; }

    // Opens a contact link; the system's handler by default.
    std::function<void(const QUrl&)> openLink;

    QWidget* 页_关于;
    QLabel* 关于_图片框;
    QLabel* 标签20;
    QLabel* 透明标签1;
    QLabel* 联系2;
    QLabel* 联系1;

protected:
    explicit AboutPage(const Services& services);

    // Builds the page as the next page of `pages`.
    void BuildAboutPage(QStackedWidget* pages);
    // Shows a picture chosen at random.
    void PrepareAbout();

private:
    void ShowAboutPicture();

    Services services_;
    int AboutPictureIndex = 0;
};

}  // namespace qm
