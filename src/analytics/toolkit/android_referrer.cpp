/*
 * Turns the store's answer into one of two callbacks. Both are moved into the closure, so they
 * live as long as it does and not just until `GetInstallReferrer` returns. An error passes through
 * `Report`, which logs it first.
 */
#include "analytics/toolkit/android_referrer.h"

#include <utility>

#include "engine/base/log.h"
#include "services/install_referrer.h"

namespace AndroidReferrer {
namespace {

void Report(const services::InstallReferrerError& error, const TextCallback& fail) {
    engine::LogError("Error occurred!");
    if (error.exceptionMessage) {
        engine::LogError("Exception message: {}", *error.exceptionMessage);
    }
    engine::LogError("Response code: {}", error.responseCode);
    // Calling an empty std::function throws std::bad_function_call, hence the test.
    if (fail) {
        fail(error.exceptionMessage.value_or("Unknown"));
    }
}

} // namespace

void GetInstallReferrer(TextCallback success, TextCallback fail) {
    services::InstallReferrer::Instance().GetDetails(
        [success = std::move(success), fail = std::move(fail)](const services::InstallDetails& details) {
            if (details.error) {
                Report(*details.error, fail);
            } else if (details.referrer) {
                success(*details.referrer);
            }
        });
}

} // namespace AndroidReferrer
