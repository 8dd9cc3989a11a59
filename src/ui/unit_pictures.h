// Where the windows take a unit's picture from. A unit shows the game's own cameo (cameo.h),
// read from the game folder's files, or its built-in picture from the picture package
// (picture_package.h), as the setting "图标来源" says for a unit that has both; a unit without a
// built-in picture (a mod's) shows its cameo either way; without either the editor shows the
// placeholder picture. Cameos are decoded when a unit is first shown and kept while the game
// folder's archives and loose art file keep their stamps.
#pragma once

#include <QImage>
#include <QPixmap>
#include <functional>
#include <memory>
#include <vector>

#include "gamedata/cameo.h"
#include "ini/gbk_text.h"
#include "rules/rules_check.h"
#include "rules/settings.h"
#include "files/file_stamp.h"

class QLabel;
class QMenu;

namespace qm {

class GameFiles;

// The game folder's files as the game finds them, opened anew when they changed.
using GameFilesOpener = std::function<std::shared_ptr<const GameFiles>()>;

class UnitPictures {
public:
    // The program's: CachedGameFiles(GameDirectory) read as GameVersion.
    UnitPictures();
    explicit UnitPictures(GameFilesOpener open);
    ~UnitPictures();
    UnitPictures(const UnitPictures&) = delete;
    UnitPictures& operator=(const UnitPictures&) = delete;

    // The cameo of an art section (CameoImageSection), found through the game's files.
    std::shared_ptr<const Cameo> FindCameo(const Text& artSection);
    // Its picture; a null image when there is none.
    QImage CameoImage(const Text& artSection);

    // The source in effect: the user's choice, else "游戏文件" when the game folder has
    // archives, else "内置图片".
    CameoSource Source();

    // "没有这个图标" findings of the rules file against the game folder's files.
    std::vector<RulesFinding> Findings(const std::string& rulesPath);

private:
    // The library of the current files, made again when they or the game version changed.
    CameoLibrary& Library();

    GameFilesOpener open_;
    std::shared_ptr<const GameFiles> files_;
    int version_ = 0;
    std::string looseArt_;  // the loose art file read, if any, and its stamp
    FileStamp looseArtStamp_;
    std::unique_ptr<CameoLibrary> library_;
};

// The program's pictures.
UnitPictures& ProgramUnitPictures();

// Appends the program's "没有这个图标" findings of the rules file to those of the check.
void AddCameoFindings(std::vector<RulesFinding>& findings, const std::string& rulesPath);

// What a picture box shows for one unit.
struct UnitPictureRequest {
    Text artSection;         // the unit's CameoImageSection; empty: no cameo
    Text builtInName;        // the name the picture package knows the unit by
    bool placeholder = true; // the placeholder picture when there is no picture, else nothing
};

// The picture of the request; null when there is none.
QPixmap UnitPicture(const UnitPictureRequest& request,
                    UnitPictures& pictures = ProgramUnitPictures());

// Shows the request's picture in the label (cleared when none) and keeps the request with it,
// so a change of the source shows the label's unit again.
void ShowUnitPictureIn(QLabel* label, const UnitPictureRequest& request);

// The menu "图标来源" of a label: the two choices "游戏文件" and "内置图片", the one in effect
// checked; a choice is written to the settings file and the label's unit shown again. The menu
// belongs to the label.
QMenu* MakeCameoSourceMenu(QLabel* label);

// Gives the label that menu as its context menu (and a tool tip that tells of it).
void OfferCameoSourceChoice(QLabel* label);

}  // namespace qm
