#pragma once

#include <atomic>
#include <cstdint>

#include "publisher/core/start_up_parts.h"
#include "publisher/core/t_singleton.h"

namespace publisher {

/// Sends a session log at each stop, with the seconds played since the start or the last continue.
class PlayTimeCounter final : public TSingleton<PlayTimeCounter>, public ITInit {
public:
    /// The game mode of its logs.
    static constexpr const char* TotalTimeKey = "USER_TOTAL_TIME";

    Steps Init() override;

    /// Unix seconds at which counting began in this run. Safe on any thread.
    static std::int64_t SessionStartTime() { return Instance()._sessionStartTime; }

private:
    void Restart();
    void SaveTotalTime() const;

    bool _counting = false;
    std::atomic<std::int64_t> _sessionStartTime = 0;
    std::int64_t _startTime = 0;
};

} // namespace publisher
