#include "publisher/dwh/dwh_action_log.h"

#include <mutex>
#include <optional>

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include "engine/io/json_record.h"
#include "publisher/core/player_params.h"
#include "publisher/core/t_time.h"
#include "publisher/core/tavisk_main.h"
#include "publisher/dwh/dwh_constants.h"
#include "publisher/dwh/message_sender.h"
#include "publisher/dwh/play_time_counter.h"

namespace publisher {

BOOST_DESCRIBE_STRUCT(DwhActionLog, (DwhMessage), (aFrom, priority, sessionId, aTime, aTo, sessionUid))

namespace {

/// Where the player is in this run.
struct ActionTrail : TSingleton<ActionTrail> {
    ActionTrail() {
        TaviskMain::OnGameStop().Add(
            [] { MessageSender::Instance().SendNow(DwhActionLog("GameStop", TTime::CurrentTimeMillis())); });
        TaviskMain::OnGameContinue().Add([] {
            MessageSender::Instance().Enqueue(DwhActionLog("GameContinue", TTime::CurrentTimeMillis()));
        });
    }

    const std::string sessionGuid = boost::uuids::to_string(boost::uuids::random_generator()());

    std::mutex mutex; ///< Guards what follows.
    std::string lastAction = "GameStart";
    std::optional<std::int64_t> lastActionTime;
};

} // namespace

DwhActionLog::DwhActionLog(std::string_view actionName, std::int64_t clientCreateDate)
    : DwhActionLog({}, 0, PlayerParams::SessionId(), 0, TrimIfTooLong(actionName, 50), clientCreateDate) {
    ActionTrail& trail = ActionTrail::Instance();
    const std::scoped_lock lock(trail.mutex);
    aFrom = std::exchange(trail.lastAction, aTo);
    aTime = TTime::SecondsSince(trail.lastActionTime.value_or(PlayTimeCounter::SessionStartTime()));
    trail.lastActionTime = TTime::CurrentTimeSec();
}

DwhActionLog::DwhActionLog(std::string aFrom, int priority, int sessionId, int aTime, std::string aTo,
                           std::int64_t clientCreateDate)
    : DwhMessage(kMessageType, DwhConstants::ActionApi(), clientCreateDate),
      aFrom(std::move(aFrom)),
      priority(priority),
      sessionId(sessionId),
      aTime(aTime),
      aTo(std::move(aTo)),
      sessionUid(ActionTrail::Instance().sessionGuid) {}

std::string DwhActionLog::Serialize() const {
    return engine::ToJson(*this);
}

} // namespace publisher
