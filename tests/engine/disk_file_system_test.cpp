/*
 * Exercises the disk file system on a real temporary folder: writing, appending, failing, file
 * permissions and folder locks. The file system is installed globally, and ObscuredPreferences
 * works through it without being handed it.
 */
#include "engine/platform/disk_file_system.h"

#include <gmock/gmock.h>

#include "engine/io/preferences.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

class Disk : public testing::Test {
protected:
    support::TempFolder folder;
    // Declared after the folder and therefore destroyed before it.
    engine::Installed<engine::FileSystem> files{std::make_unique<engine::DiskFileSystem>()};
};

TEST_F(Disk, WritesReplacesAndAppends) {
    const fs::path file = folder.Path() / "new" / "file";
    const std::string large(100'000, 'x');
    EXPECT_EQ(files->Read(file), std::nullopt);

    // The parent folder "new" does not exist yet, so Write has to create it.
    files->Write(file, large);
    EXPECT_EQ(files->Read(file), large);

    files->Write(file, "one");
    files->Append(file, " two");
    EXPECT_EQ(files->Read(file), "one two");
    EXPECT_EQ(files->Size(file), 7U);
}

TEST_F(Disk, AFailureNamesTheFileAndLeavesNothingBehind) {
    const fs::path taken = folder.Path() / "taken";
    files->CreateFolders(taken);
    const auto failsNamingIt = testing::ThrowsMessage<engine::FileError>(testing::HasSubstr(taken.string()));

    EXPECT_THAT([&] { files->Write(taken, "text"); }, failsNamingIt);
    EXPECT_THAT([&] { files->Read(taken); }, failsNamingIt);
    // The one entry is the folder "taken" itself, so the failed write left no temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

TEST_F(Disk, TheProgressKeyIsPrivateEvenAfterACrash) {
    // The leftover file has ordinary default permissions. Writing the key into it as it stands
    // would pass those on to progress.key.
    files->Write(folder.Path() / "progress.key.tmp", "left behind");

    engine::ObscuredPreferences(folder.Path()).SetInt("coin", 1);

    EXPECT_EQ(fs::status(folder.Path() / "progress.key").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Disk, AFolderIsLockedUntilItsHolderIsGone) {
    {
        // Both file systems live in one process, so the lock must belong to the object rather than
        // to the process. It is released when this one is destroyed.
        engine::DiskFileSystem other;
        EXPECT_TRUE(other.TryLockFolder(folder.Path()));
        EXPECT_FALSE(files->TryLockFolder(folder.Path()));
    }
    EXPECT_TRUE(files->TryLockFolder(folder.Path()));
}

} // namespace
