#include "publisher/dwh/data_wrapper.h"

#include <atomic>

#include "engine/io/json_record.h"
#include "publisher/core/http_request.h"
#include "publisher/core/t_singleton.h"
#include "publisher/dwh/dwh_action_log.h"
#include "publisher/dwh/dwh_constants.h"

namespace publisher {
namespace {

constexpr std::chrono::seconds kTimeout{60};

struct ActionLogSwitch : TSingleton<ActionLogSwitch> {
    std::atomic<bool> on = false;
};

} // namespace

void DataWrapper::AssignConfigAfterInit() {
    TaviskConfig::OnUpdateFromNet().Add([] {
        ActionLogSwitch::Instance().on =
            TaviskConfig::Instance<ActionLogConfig>().tCoreAnalyticActionLogEnable;
    });
}

void DataWrapper::Send() const {
    // With no warehouse set nothing leaves the machine, whatever address an earlier run wrote on the
    // envelope.
    if (DwhConstants::Domain().empty() ||
        (MessageType == DwhActionLog::kMessageType && !ActionLogSwitch::Instance().on)) {
        return;
    }
    HttpRequest request("POST", URL, engine::ToJson(*this));
    request.timeout = kTimeout;
    try {
        HttpRequest::Fetch(request.ToEngineRequest());
    } catch (const HttpException& error) {
        if (error.IsTransient()) {
            throw;
        }
    }
}

} // namespace publisher
