/*
 * Steps a countdown by borrowing: 1:00:00 becomes 0:59:59. At 0:00:00 there is no hour to borrow,
 * so the minute stays at -1, which marks the end.
 */
#include "core/toolkit/time_cool_down.h"

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;

} // namespace

void TimeCoolDown::CoolDownSec() {
    if (--second < 0) {
        second = kSecondsPerMinute - 1;
        --minute;
    }
    if (minute < 0 && hours > 0) {
        minute = kMinutesPerHour - 1;
        --hours;
    }
}

int TimeCoolDown::GetSecondTime() const {
    return (hours * kMinutesPerHour + minute) * kSecondsPerMinute + second;
}
