/*
 * Builds the about page: a picture box, the program name, the about text and two link labels, all
 * placed at fixed pixel positions on a new page of the stacked widget. Each picture is one slice
 * of a single strip image in the library's resources. PrepareAbout takes the starting slice from
 * the random service, and a double-click on the box swaps between the two. Link clicks go through
 * the public openLink member, which by default passes the address to the desktop services.
 * BuildAboutPage has to run before PrepareAbout, since showing a picture uses the picture box it
 * creates.
 */
#include "settings/about_page.h"

#include <QDesktopServices>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QStackedWidget>
#include <QUrl>

#include "settings/page_helpers.h"
#include "ui/controls.h"

// The about pictures live in this library's resources; a static library has to register them
// itself.
static void InitSettingsResources() { Q_INIT_RESOURCE(settings); }

namespace qm {

const QString AboutPage::kContactLink = QStringLiteral("https://quillmere.example/contact");
const QString AboutPage::kMailLink = QStringLiteral("mailto:velmora@quillmere.example");
// The text keeps "\r\n" line ends; BuildAboutPage converts them to "\n" only for the label.
QString AboutPage::AboutText() {
    return tr("  对于本修改器中的单位中文名称、建筑中文名称是收集网上的翻译而来。\r\n\r\n"
              "  对于武器列表的中文对照，我实在是找不到，所以就按照兵种类型，弄了几个。正确性不保证！"
              "如果某位仁兄能够提供的话，在下将十分感谢！\r\n\r\n"
              "  如果发现错误翻译请指正，联系方法见下方。\r\n\r\n\r\n");
}

AboutPage::AboutPage(const Services& services)
    : openLink([](const QUrl& url) { QDesktopServices::openUrl(url); }), services_(services) {}

void AboutPage::BuildAboutPage(QStackedWidget* pages) {
    页_关于 = AddPage(pages, "关于");
    QWidget* page = 页_关于;

    关于_图片框 = MakeControl<QLabel>(page, "关于_图片框", 9, 48, 144, 224);
    关于_图片框->setAlignment(Qt::AlignCenter);
    // The toggle maps 0 to 1 and any other index to 0, then redraws the box.
    OnEvent(关于_图片框, QEvent::MouseButtonDblClick, [this] {
        AboutPictureIndex = AboutPictureIndex == 0 ? 1 : 0;
        ShowAboutPicture();
    }, /*consume=*/true);
    标签20 = MakeControl<QLabel>(page, "标签20", QStringLiteral("Quillmere"), 157, 56, 188, 24);
    标签20->setFont(PixelFont(18, true));
    透明标签1 = MakeControl<QLabel>(page, "透明标签1", 161, 87, 176, 153);
    透明标签1->setAutoFillBackground(false);  // the page shows through
    透明标签1->setWordWrap(true);
    透明标签1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    透明标签1->setTextFormat(Qt::PlainText);
    // A label breaks lines at "\n" only. Eleven pixels, so the three paragraphs fit the box.
    透明标签1->setFont(PixelFont(11));
    透明标签1->setText(AboutText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));

    auto makeLink = [&](const char* name, const QString& caption, const QString& target, int x) {
        auto* link = MakeControl<QLabel>(page, name, x, 256, 79, 16);
        link->setTextFormat(Qt::RichText);
        // The target is HTML-escaped so characters such as "&" keep the href valid; the caption
        // goes in as it is.
        link->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(target.toHtmlEscaped(), caption));
        link->setToolTip(target);
        link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        link->setCursor(Qt::PointingHandCursor);
        // With page as the context object, the connection ends when the page is destroyed.
        QObject::connect(link, &QLabel::linkActivated, page,
                         [this](const QString& url) { if (openLink) openLink(QUrl(url)); });
        return link;
    };
    联系2 = makeLink("联系2", tr("腾讯QQ"), kContactLink, 164);
    联系1 = makeLink("联系1", QStringLiteral("E-mail"), kMailLink, 258);
}

QPixmap AboutPage::AboutPicture(int index) {
    InitSettingsResources();
    // The strip is loaded only once, on the first call, which is why the resources are registered
    // just before it.
    static const QImage strip(QStringLiteral(":/settings/about_pictures.png"));
    // The strip holds kAboutPictureCount pictures side by side: a 500-pixel strip gives 250-pixel
    // slices, and index 1 starts at x 250. Integer division drops any leftover column.
    const int width = strip.width() / kAboutPictureCount;
    return QPixmap::fromImage(strip.copy(index * width, 0, width, strip.height()));
}

void AboutPage::PrepareAbout() {
    AboutPictureIndex = services_.random->Between(0, 1);
    ShowAboutPicture();
}

void AboutPage::ShowAboutPicture() {
    // The scaled picture keeps its aspect ratio: a 250 by 353 slice in the 144 by 224 box becomes
    // 144 by 203.
    关于_图片框->setPixmap(AboutPicture(AboutPictureIndex)
                               .scaled(关于_图片框->size(), Qt::KeepAspectRatio,
                                       Qt::SmoothTransformation));
}

}  // namespace qm
