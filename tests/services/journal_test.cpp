/*
 * Checks how the journal writes an entry as a JSON line, when it puts a full file aside and what a
 * failing disk costs.
 */
#include "services/local/journal.h"

#include <gmock/gmock.h>

#include "support/test_engine.h"

namespace services {
namespace {

struct JournalTest : testing::Test, support::TestEngine {
    std::string Text(const std::string& name = "services.jsonl") {
        return files.Read("/data/" + name).value_or("");
    }

    Journal journal{"/data"};
};

TEST_F(JournalTest, WritesEachEntryAsOneLineWithItsParametersTypedAndInOrder) {
    journal.Write("analytics", "event", "level_start", {{"level", "1"}, {"current_gold", "0"}});
    // The line break in the name must come out as an escape, or the entry would span two lines.
    // With b ahead of a, sorted keys would show.
    journal.Write("analytics", "call", "two\nlines", {{"b", 2}, {"a", 0.5}});
    journal.Write("analytics", "event", "bare", {});
    EXPECT_EQ(Text(),
              R"({"service":"analytics","event":"level_start","params":{"level":"1","current_gold":"0"}}
{"service":"analytics","call":"two\nlines","params":{"b":2,"a":0.5}}
{"service":"analytics","event":"bare","params":{}}
)");
}

TEST_F(JournalTest, KeepsOneEarlierFileOnceItIsFull) {
    // An entry takes a little over 2/5 of the limit, so two fit and a third does not: 1 and 2
    // share a file, then 3 and 4, then 5. The second rotation replaces the file of 1 and 2.
    const Parameters large = {{"text", std::string(Journal::kRotationSize * 2 / 5, 'x')}};
    for (const char* name : {"1", "2", "3", "4", "5"}) {
        journal.Write("s", "event", name, large);
    }
    EXPECT_TRUE(Text("services.1.jsonl").starts_with(R"({"service":"s","event":"3")"));
    EXPECT_TRUE(Text().starts_with(R"({"service":"s","event":"5")"));
}

TEST_F(JournalTest, AFullDiskCostsLinesAndOneWarningButNeverReachesTheGame) {
    files.SetFailing(true);
    journal.Write("s", "event", "lost", {});
    journal.Write("s", "event", "lost", {});
    files.SetFailing(false);
    journal.Write("s", "event", "kept", {});
    EXPECT_EQ(log.Warnings().size(), 1U);
    // Lost entries are not written later: the file begins with the first write after the recovery.
    EXPECT_THAT(Text(), testing::StartsWith(R"({"service":"s","event":"kept")"));
}

} // namespace
} // namespace services
