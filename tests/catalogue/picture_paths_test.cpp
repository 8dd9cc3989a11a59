// Where the picture files are looked for when the program is installed.
#include <filesystem>

#include <gtest/gtest.h>

#include "catalogue/picture_package.h"
#include "files/file_services.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {

TEST(PicturePaths, InstalledProgramWritesThePackagePerUserAndReadsThePlaceholderFromShare) {
    qmtest::TempDir root;
    // Both variables point into the temporary root, so the per-user package is written there.
    qmtest::ScopedEnv home("HOME", root.file("home"));
    qmtest::ScopedEnv xdg("XDG_CONFIG_HOME", root.file("config"));
    // Mirrors an installed layout: the program in usr/bin, with the placeholder under
    // usr/share/quillmere.
    std::filesystem::create_directories(root.file("usr/bin"));
    std::filesystem::create_directories(root.file("usr/share/quillmere"));
    qmtest::Spit(root.file("usr/share/quillmere/None.pic"), "placeholder");
    qm::SetProgramDirectoryForTests(root.file("usr/bin"));

    qm::EnsurePicturePackage();
    // For a program in a bin folder, the package goes under XDG_CONFIG_HOME/quillmere, not beside
    // the program.
    EXPECT_EQ(qm::PicturePackagePath(), root.file("config/quillmere/Picture.pic"));
    EXPECT_EQ(qmtest::Slurp(root.file("config/quillmere/Picture.pic")),
              qm::BuiltinPicturePackage());
    EXPECT_FALSE(std::filesystem::exists(root.file("usr/bin/Picture.pic")));
    EXPECT_NE(qm::UnitPictureBytes("GI"), "");
    // A missing unit falls back to the placeholder read from the share folder.
    EXPECT_EQ(qm::UnitPictureBytes("No such unit"), "placeholder");

    // Clears the override so later tests see the default program directory.
    qm::SetProgramDirectoryForTests("");
}

}  // namespace
