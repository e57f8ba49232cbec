/*
 * Posts a failure report as JSON in a request of its own, which has five seconds to finish.
 */
#include "publisher/dwh/toolkit/dwh_exception_log.h"

#include "engine/io/json_record.h"
#include "publisher/core/http_request.h"
#include "publisher/dwh/dwh_constants.h"

namespace publisher {

// Makes `message` the only key of the body.
BOOST_DESCRIBE_STRUCT(DwhExceptionLog, (), (message))

void DwhExceptionLog::Send() const {
    constexpr std::chrono::seconds kTimeout{5};
    const auto request =
        std::make_shared<HttpRequest>("POST", DwhConstants::ExceptionApi(), engine::ToJson(*this));
    request->timeout = kTimeout;
    request->Schedule();
}

} // namespace publisher
