/*
 * Runs the preference stores on an in-memory disk, with each TestEngine standing for one run of
 * the game. A test sets values in one run, lets it end, and starts another on a shared or copied
 * disk to see what survived. Between the runs the disk is copied as a crash would leave it, made
 * to fail, or given damaged files.
 */
#include "engine/io/preferences.h"

#include <gmock/gmock.h>

#include "support/test_engine.h"

namespace {

using engine::ObscuredPreferences;
using engine::PlainPreferences;
using support::MemoryFileSystem;
using support::TestEngine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* kProgress = "/data/progress.dat";

// The default of -1 tells a store without coins from one that holds some.
int Coins() {
    return ObscuredPreferences::Instance().GetInt("coin", -1);
}

void SetCoins(int coins) {
    ObscuredPreferences::Instance().SetInt("coin", coins);
}

// Starts on a copy, so that nothing the new run writes changes the given disk.
int CoinsAtNextStart(const MemoryFileSystem& disk) {
    const TestEngine run(1, disk.Copy());
    return Coins();
}

std::unique_ptr<MemoryFileSystem> DiskWithCoins(int coins) {
    const TestEngine run;
    SetCoins(coins);
    // Shared and not copied, because the coins are written as the run ends, which is after this
    // return value has been made.
    return run.files.Share();
}

TEST(Preferences, KeepTypedValuesForTheNextRun) {
    const MemoryFileSystem disk;
    const auto stores = [] {
        return std::vector<engine::Preferences*>{&PlainPreferences::Instance(),
                                                 &ObscuredPreferences::Instance()};
    };
    // The explicit length keeps the zero byte in the middle, and 0xff is never valid UTF-8, so
    // this string survives only if stored byte by byte.
    const std::string bytes("\xff\0x", 3);
    {
        const TestEngine run(1, disk.Share());
        for (engine::Preferences* store : stores()) {
            store->SetInt("level", -7);
            store->SetFloat("volume", 1);
            store->SetBool("consent", true);
            store->SetString("language", "Русский");
            store->SetString("bytes", bytes);
        }
    }
    const TestEngine run(1, disk.Share());
    for (const engine::Preferences* store : stores()) {
        EXPECT_EQ(store->GetInt("level"), -7);
        EXPECT_EQ(store->GetFloat("volume"), 1);
        EXPECT_TRUE(store->GetBool("consent"));
        EXPECT_EQ(store->GetString("language"), "Русский");
        EXPECT_EQ(store->GetString("bytes"), bytes);
        // The key exists but holds text, so reading it as a number falls back to the default.
        EXPECT_EQ(store->GetInt("language", 3), 3);
        EXPECT_FALSE(store->HasKey("other"));
    }
    EXPECT_THAT(*disk.Read(kProgress), Not(HasSubstr("level")));
}

TEST(Preferences, ACrashFindsTheValuesOfTheLastWholeFrame) {
    std::unique_ptr<MemoryFileSystem> crashed;
    {
        TestEngine run;
        SetCoins(10);
        run.RunFrames();
        SetCoins(20);
        // Without the wait the copy might be taken before the 10 of the finished frame is on the
        // disk. The 20 belongs to a frame that never ended.
        ObscuredPreferences::Instance().WaitUntilWritten();
        crashed = run.files.Copy();
    }
    EXPECT_EQ(CoinsAtNextStart(*crashed), 10);
}

TEST(Preferences, AFailureAtAnyStepLeavesTheOldOrTheNewAndIsMadeUpFor) {
    for (const int before : {-1, 10}) {
        // Has no end of its own: the failure moves one step later each time, until a save gets
        // through without meeting it and the break leaves the loop.
        for (int step = 0;; ++step) {
            SCOPED_TRACE(step);
            const auto disk = before < 0 ? std::make_unique<MemoryFileSystem>() : DiskWithCoins(before);
            std::unique_ptr<MemoryFileSystem> crashed;
            {
                const TestEngine run(1, disk->Share());
                disk->FailAfter(step);
                SetCoins(20);
                ObscuredPreferences::Instance().Save();
                if (!disk->HasFailed()) {
                    // Success at step 0 would mean that no failure had been tried at all.
                    ASSERT_GT(step, 0);
                    break;
                }
                EXPECT_THAT(run.log.Errors(), ElementsAre(HasSubstr("No space left")));
                crashed = disk->Copy();
            }
            // A crash right after the failure may leave either value, but a run that goes on to
            // its normal end must have 20 on the disk.
            EXPECT_THAT(CoinsAtNextStart(*crashed), testing::AnyOf(before, 20));
            EXPECT_EQ(CoinsAtNextStart(*disk), 20);
        }
    }
}

TEST(Preferences, ADamagedFileIsMovedAsideAndItsLastGoodCopyUsed) {
    const auto disk = DiskWithCoins(10);
    std::string altered = *disk->Read(kProgress);
    altered.back() ^= 1;
    // The second damaged file gets a number because the first is still there and must not be
    // overwritten. An empty file counts as damaged too.
    const std::pair<std::string, std::string> damages[] = {{altered, ".damaged"}, {"", ".damaged-2"}};
    for (const auto& [content, suffix] : damages) {
        disk->Write(kProgress, content);
        const TestEngine run(1, disk->Share());
        EXPECT_EQ(Coins(), 10);
        EXPECT_THAT(run.log.Errors(), ElementsAre(HasSubstr(kProgress)));
        EXPECT_EQ(disk->Read(kProgress + suffix), content);
    }
    const TestEngine run(1, disk->Share());
    EXPECT_THAT(run.log.Lines(), IsEmpty());
}

TEST(Preferences, StartEmptyAndOverwriteNothingWhenNoCopyIsGood) {
    const auto disk = DiskWithCoins(10);
    const std::string progress = *disk->Read(kProgress);
    // With its key unusable the progress file cannot be read, though its own bytes are intact, so
    // it must be kept unchanged under another name.
    disk->Write("/data/progress.key", "short");
    disk->Write("/data/preferences.json", R"({"level":{}})");

    const TestEngine run(1, disk->Share());

    EXPECT_EQ(Coins(), -1);
    EXPECT_EQ(disk->Read("/data/progress.dat.damaged"), progress);
    EXPECT_TRUE(disk->Exists("/data/progress.key.damaged"));
    EXPECT_TRUE(disk->Exists("/data/preferences.json.damaged"));
}

TEST(DataFolder, IsRefusedToASecondInstance) {
    MemoryFileSystem disk;
    // Holding the lock by hand takes the place of a first instance.
    ASSERT_TRUE(disk.TryLockFolder("/data"));
    EXPECT_THAT([&] { const TestEngine second(1, disk.Share()); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
}

} // namespace
