#include "publisher/dwh/play_time_counter.h"

#include "publisher/core/t_time.h"
#include "publisher/core/tavisk_main.h"
#include "publisher/dwh/dwh_messages.h"
#include "publisher/dwh/message_sender.h"

namespace publisher {

Steps PlayTimeCounter::Init() {
    // A start-up that is run again must not have the same time counted twice.
    if (!std::exchange(_counting, true)) {
        Restart();
        _sessionStartTime = _startTime;
        TaviskMain::OnGameStop().Add({this, &PlayTimeCounter::SaveTotalTime});
        TaviskMain::OnGameContinue().Add({this, &PlayTimeCounter::Restart});
    }
    co_return;
}

void PlayTimeCounter::Restart() {
    _startTime = TTime::CurrentTimeSec();
}

void PlayTimeCounter::SaveTotalTime() const {
    MessageSender::Instance().SendNow(
        DwhSessionLog(TTime::SecondsSince(_startTime), TotalTimeKey, TTime::CurrentTimeMillis()));
}

} // namespace publisher
