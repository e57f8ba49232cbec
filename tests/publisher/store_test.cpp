/*
 * Checks the stored data, and the session, device and date values built on it, across restarts,
 * damaged files, failing writes and racing threads. Tests put a file on the fixture's disk, let
 * Load and StartUp read it, and inspect what is stored after a loss of focus or Quit. The racing
 * tests release their threads together and compare final totals with what the same work would give
 * in sequence.
 */
#include <atomic>
#include <latch>
#include <thread>

#include "publisher/core/player_params.h"
#include "publisher/core/t_data.h"
#include "publisher/core/t_device_info.h"
#include "publisher/core/t_time.h"
#include "publisher/sdk_test.h"

namespace publisher {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::SizeIs;

constexpr int kThreads = 4;

/// Runs `work(index)` on several threads that start at the same moment.
void Race(const std::function<void(int)>& work) {
    // Nobody passes the latch until all four threads have arrived. It is declared before the
    // threads, so it is destroyed after them, and their destructors join, so Race returns only
    // when all the work is done.
    std::latch start(kThreads);
    std::vector<std::jthread> threads;
    for (int index = 0; index < kThreads; ++index) {
        threads.emplace_back([&, index] {
            start.arrive_and_wait();
            work(index);
        });
    }
}

using StoreTest = SdkTest;

TEST_F(StoreTest, TheFileHoldsJsonTextsAndOutlivesTheRun) {
    // Each value is itself a JSON text inside a string: "4" reads as the number 4 and "\"abc\"" as
    // the string abc. A null counts as no key.
    disk.Write(kDataFile, R"({"Session_Count":"4","gone":null,"name":"\"abc\""})");
    Load().StartUp();
    const std::int64_t firstRun = TDeviceInfo::Instance().firstLogInMillis;
    EXPECT_EQ(TData::Instance().GetOrDefault<std::string>("name", ""), "abc");
    EXPECT_FALSE(TData::Instance().HasKey("gone"));
    // The file held 4 and this start adds one.
    EXPECT_EQ(PlayerParams::SessionId(), 5);
    Quit();

    EXPECT_THAT(*disk.Read(kDataFile), HasSubstr(R"("FIRST_DATE":"\"2024-03-05T12:00:00.000000+02:00\"")"));
    EXPECT_THAT(*disk.Read(kDataFile), HasSubstr(R"("Session_Count":"5")"));
    // The new run is two days later, yet the first login must stay at the stored moment and still
    // read 2024-03-05.
    Load().clock.Advance(48h);
    TDeviceInfo::OnStart();
    EXPECT_EQ(TDeviceInfo::Instance().firstLogInMillis, firstRun);
    EXPECT_EQ(TTime::DateToString(PlayerParams::FirstLoginDate()), "2024-03-05");
}

TEST_F(StoreTest, ADamagedFileIsMovedAsideAndReported) {
    // In turn: an empty file, one cut off inside a string, a root that is not an object, and a
    // value that is not a text.
    for (const std::string damaged : {"", R"({"Session_Count":"4)", "[1]", R"({"a":{"b":1}})"}) {
        disk.Write(kDataFile, damaged);
        Load().StartUp();
        EXPECT_THAT(app->log.Errors(), SizeIs(1)) << damaged;
        Quit();

        const std::string aside = std::string(kDataFile) + ".damaged";
        EXPECT_EQ(disk.Read(aside), damaged);
        EXPECT_EQ(Stored("Session_Count"), 1);
        // Removed so that each round has to create its own copy.
        disk.Remove(aside);
    }
}

TEST_F(StoreTest, AFailedWriteLeavesTheOldOrTheNewFileAndIsLogged) {
    // Lets one more disk step succeed each round, so that every step of a save fails once. The
    // loop ends when a save finishes before the failure is reached.
    for (int steps = 0;; ++steps) {
        disk.Write(kDataFile, R"({"Session_Count":"4"})");
        Load().StartUp();
        disk.FailAfter(steps);
        app->SetFocused(false);
        if (!disk.HasFailed()) {
            // Were the very first round free of failure, no failing write would have been tested
            // at all.
            EXPECT_GT(steps, 0);
            break;
        }
        // 4 is the old file and 5 the new one; a mixture or a missing file would fail here.
        EXPECT_THAT(Stored("Session_Count").get<int>(), testing::AnyOf(4, 5));
        EXPECT_THAT(app->log.Errors(), SizeIs(1));
        Quit();
        EXPECT_EQ(Stored("Session_Count"), 5);
    }
}

TEST_F(StoreTest, AnUnreadableValueCountsAsAbsent) {
    Load();
    TData& store = TData::Instance();
    // Spoils the key while the arguments are evaluated, so each call that uses it meets text where
    // it wants a number.
    const auto spoilt = [&] {
        store.Save<std::string>("key", "not a number");
        return std::string("key");
    };

    EXPECT_EQ(store.GetOrDefault(spoilt(), 3), 3);
    EXPECT_EQ(store.GetOrSet(spoilt(), 4), 4);
    EXPECT_EQ(store.GetOrSet("key", 5), 4);
    EXPECT_EQ(store.Increment(spoilt(), 6), 6);
    // Answers the value from before the change, 6, while the store now holds 12, as the check two
    // lines further down shows.
    EXPECT_EQ(store.ComputeIfPresent<int>("key", [](int value) { return value * 2; }), 6);
    EXPECT_FALSE(store.ComputeIfAbsent("key", [] { return 1; }));
    EXPECT_EQ(store.GetOrDefault("key", 0), 12);

    store.ComputeIfPresent<int>(spoilt(), [](int) { ADD_FAILURE(); });
    EXPECT_TRUE(store.ComputeIfAbsent("key", [] { return 1; }));
    // An empty result removes the key.
    store.Compute<int>("key", [](std::optional<int>) { return std::nullopt; });
    EXPECT_FALSE(store.HasKey("key"));
}

TEST_F(StoreTest, DatesAreReadInAnyZoneAndShownInTheLocalOne) {
    Load();
    // A date alone means midnight UTC. In the last case 20:30 at -03:30 is midnight UTC, hence
    // 02:00 on the next day at +02:00, and the seventh decimal is cut off, not rounded.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-03-05", "2024-03-05T00:00:00.000000Z"},
        {"2024-03-05T23:30:00.5Z", "2024-03-05T23:30:00.500000Z"},
        {"2024-03-05T20:30:00.1234567-03:30", "2024-03-06T02:00:00.123456+02:00"},
    };
    for (const auto& [text, stored] : cases) {
        EXPECT_EQ(TTime::StringToDate(text).ToStoredForm(), stored);
    }
    for (const char* malformed : {"", "yesterday", "2023-02-29", "2024-03-05T25:00:00Z"}) {
        EXPECT_THROW(TTime::StringToDate(malformed), TSdkException) << malformed;
    }
}

TEST_F(StoreTest, RacingThreadsLoseNoUpdateAndCreateNothingTwice) {
    static std::atomic<int> created;
    struct Slow : TSingleton<Slow> {
        Slow() {
            ++created;
            // Keeps the constructor busy long enough for the other threads to ask for the instance
            // while it is being made.
            std::this_thread::sleep_for(5ms);
        }
    };
    constexpr int kRounds = 500;
    created = 0;
    Load();

    Race([](int) { Slow::Instance(); });
    Race([](int index) {
        EXPECT_EQ(PlayerParams::SessionId(), 1);
        for (int round = 1; round <= kRounds; ++round) {
            // Distinct for each thread and round: round 1 gives 4 to 7, and round 500 gives 2000
            // to 2003.
            const int level = round * kThreads + index;
            PlayerParams::SetMaxPassedLevel(level);
            // Another thread may have raised the maximum further, so only a lower value would mean
            // a lost update.
            EXPECT_GE(PlayerParams::MaxPassedLevel(), level);
            // The inner call changes the key that the outer one is computing, so this needs
            // re-entry on the same thread. The outer call then stores the same number, and 4
            // threads times 500 rounds must give 2000.
            TData::Instance().Compute<int>("count",
                                           [](auto) { return TData::Instance().Increment("count", 1); });
        }
    });

    EXPECT_EQ(created, 1);
    EXPECT_EQ(TData::Instance().GetOrDefault("count", 0), kThreads * kRounds);
    EXPECT_EQ(TData::Instance().GetOrDefault("Session_Count", 0), 1);
}

TEST(ConcurrentDictTest, ClearingWaitsForHoldersWhoMayStillReenter) {
    TConcurrentDict<int, int> dict;
    std::jthread clearing;
    dict.Compute(1, [&](auto) {
        clearing = std::jthread([&] { dict.Clear(); });
        // Gives the other thread time to reach Clear while this callback still holds the entry.
        std::this_thread::sleep_for(20ms);
        // Key 1 has no value until the callback sets one, so there is nothing to replace.
        EXPECT_FALSE(dict.Replace(1, 4));
        EXPECT_EQ(dict.GetOrSet(1, 5), 5);
        EXPECT_TRUE(dict.Contains(1, 5));
        return 6;
    });
    clearing.join();
    // The 6 was stored when the callback returned. That it is gone shows that Clear took effect
    // afterwards.
    EXPECT_EQ(dict.GetOrDefault(1, 0), 0);
}

} // namespace
} // namespace publisher
