/*
 * Compares calendar days to decide at start-up whether a retention log is due, and records the
 * time of this start in the same step.
 */
#include "publisher/dwh/retention_counter.h"

#include <algorithm>

#include "engine/base/calendar.h"
#include "publisher/core/chain_actions.h"
#include "publisher/core/player_params.h"
#include "publisher/core/t_data.h"
#include "publisher/core/t_time.h"
#include "publisher/dwh/dwh_messages.h"
#include "publisher/dwh/message_sender.h"

namespace publisher {
namespace {

int DaysSince(const DateTime& date) {
    // Counts dates, not spans of 24 hours: from 23:50 to 00:10 is one day.
    return engine::CalendarDaysBetween(date.Reading(), DateTime::Now().Reading());
}

} // namespace

Steps RetentionCounter::Init() {
    TData::Instance().Compute<DateTime>(LatestLoginDateKey, [](const std::optional<DateTime>& latest) {
        // `RetentionChanged` reads the stored date, so it must run before the new one is returned.
        if (!latest || RetentionChanged()) {
            Schedule<WaitInit>([now = TTime::CurrentTimeMillis()] {
                MessageSender::Instance().Enqueue(DwhRetentionLog(Retention(), FirstLoginDate(), now));
            });
        }
        return DateTime::Now();
    });
    co_return;
}

DateTime RetentionCounter::FirstLoginDate() {
    return PlayerParams::FirstLoginDate();
}

int RetentionCounter::Retention() {
    // A clock set back before the first login would give a negative number.
    return std::max(DaysSince(FirstLoginDate()), 0);
}

bool RetentionCounter::RetentionChanged() {
    return DaysSince(TData::Instance().GetOrDefault(LatestLoginDateKey, FirstLoginDate())) > 0;
}

} // namespace publisher
