#include "ui/unit_pictures.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <sys/stat.h>

#include "catalogue/picture_package.h"
#include "gamedata/cameo_check.h"
#include "gamedata/game_files.h"
#include "files/file_services.h"
#include "ui/cameo_image.h"

namespace qm {

namespace {

// The request a label shows, kept on the label.
constexpr const char* kArtSection = "qmCameoArtSection";
constexpr const char* kBuiltInName = "qmBuiltInName";
constexpr const char* kPlaceholder = "qmPlaceholder";

QPixmap PixmapOfBytes(const std::string& bytes) {
    QPixmap picture;
    if (!bytes.empty())
        picture.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                             static_cast<uint>(bytes.size()));
    return picture;
}

bool SameStamp(const std::string& path, const FileStamp& stamp) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && stamp.Matches(st);
}

}  // namespace

UnitPictures::UnitPictures() : UnitPictures([] { return CachedGameFiles(GameDirectory); }) {}

UnitPictures::UnitPictures(GameFilesOpener open) : open_(std::move(open)) {}

UnitPictures::~UnitPictures() = default;

CameoLibrary& UnitPictures::Library() {
    std::shared_ptr<const GameFiles> files = open_();
    const bool artChanged = !looseArt_.empty() && !SameStamp(looseArt_, looseArtStamp_);
    if (!library_ || files != files_ || version_ != GameVersion || artChanged) {
        files_ = std::move(files);
        version_ = GameVersion;
        // A loose art file is edited in place, which the folder's stamp does not show.
        looseArt_ = files_ ? files_->LoosePath(CameoGameFilesOf(version_).artFile) : std::string();
        if (!looseArt_.empty() && !StampFile(looseArt_, looseArtStamp_)) looseArt_.clear();
        std::shared_ptr<const GameFiles> held = files_;
        library_ = std::make_unique<CameoLibrary>(
            [held](std::string_view name) -> std::optional<std::string> {
                if (!held) return std::nullopt;
                return held->Read(name);
            },
            version_);
    }
    return *library_;
}

std::shared_ptr<const Cameo> UnitPictures::FindCameo(const Text& artSection) {
    if (artSection.empty()) return std::make_shared<const Cameo>();
    return Library().Find(artSection);
}

QImage UnitPictures::CameoImage(const Text& artSection) {
    return CameoToQImage(FindCameo(artSection)->image);
}

CameoSource UnitPictures::Source() {
    const CameoSource chosen = ReadCameoSource();
    if (chosen != CameoSource::Unset) return chosen;
    Library();
    return files_ && !files_->archives().empty() ? CameoSource::GameFiles : CameoSource::BuiltIn;
}

std::vector<RulesFinding> UnitPictures::Findings(const std::string& rulesPath) {
    return CameoFindings(rulesPath, Library());
}

UnitPictures& ProgramUnitPictures() {
    static UnitPictures pictures;
    return pictures;
}

void AddCameoFindings(std::vector<RulesFinding>& findings, const std::string& rulesPath) {
    std::vector<RulesFinding> cameos = ProgramUnitPictures().Findings(rulesPath);
    findings.insert(findings.end(), std::make_move_iterator(cameos.begin()),
                    std::make_move_iterator(cameos.end()));
}

QPixmap UnitPicture(const UnitPictureRequest& request, UnitPictures& pictures) {
    const QPixmap builtIn = PixmapOfBytes(FindUnitPicture(PicturePackagePath(), request.builtInName));
    if (!builtIn.isNull() && pictures.Source() == CameoSource::BuiltIn) return builtIn;
    const QImage cameo = pictures.CameoImage(request.artSection);
    if (!cameo.isNull()) return QPixmap::fromImage(cameo);
    if (!builtIn.isNull()) return builtIn;
    if (request.placeholder) return PixmapOfBytes(ReadWholeFile(PlaceholderPicturePath()));
    return {};
}

void ShowUnitPictureIn(QLabel* label, const UnitPictureRequest& request) {
    label->setProperty(kArtSection, QByteArray::fromStdString(request.artSection));
    label->setProperty(kBuiltInName, QByteArray::fromStdString(request.builtInName));
    label->setProperty(kPlaceholder, request.placeholder);
    const QPixmap picture = UnitPicture(request);
    if (picture.isNull())
        label->clear();
    else
        label->setPixmap(picture);
}

QMenu* MakeCameoSourceMenu(QLabel* label) {
    auto* menu = new QMenu(label);
    menu->setObjectName(QStringLiteral("菜单_图标来源"));
    menu->addSection(QCoreApplication::translate("CameoSource", "图标来源"));
    auto* group = new QActionGroup(menu);
    const CameoSource current = ProgramUnitPictures().Source();
    for (const auto& [source, caption] :
         {std::pair{CameoSource::GameFiles, QCoreApplication::translate("CameoSource", "游戏文件")},
          std::pair{CameoSource::BuiltIn, QCoreApplication::translate("CameoSource", "内置图片")}}) {
        QAction* choice = menu->addAction(caption);
        choice->setCheckable(true);
        choice->setChecked(source == current);
        group->addAction(choice);
        QObject::connect(choice, &QAction::triggered, label, [label, source = source] {
            WriteCameoSource(source);
            // A label that shows no unit (cleared) stays empty.
            if (!label->property(kArtSection).isValid() || label->pixmap().isNull()) return;
            ShowUnitPictureIn(label, {label->property(kArtSection).toByteArray().toStdString(),
                                      label->property(kBuiltInName).toByteArray().toStdString(),
                                      label->property(kPlaceholder).toBool()});
        });
    }
    return menu;
}

void OfferCameoSourceChoice(QLabel* label) {
    label->setContextMenuPolicy(Qt::CustomContextMenu);
    label->setToolTip(QCoreApplication::translate("CameoSource", "右键选择图标来源"));
    QObject::connect(label, &QWidget::customContextMenuRequested, label, [label](const QPoint& at) {
        QMenu* menu = MakeCameoSourceMenu(label);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(label->mapToGlobal(at));
    });
}

}  // namespace qm
