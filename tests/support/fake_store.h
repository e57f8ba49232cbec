/*
 * Fakes the store's update flow and install details with scripted answers. The two update methods
 * return an operation object at once and overwrite it when their script answers, so the caller
 * learns the outcome by looking at the object again. The install referrer passes its callback
 * straight to the script.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "services/install_referrer.h"
#include "services/store_updates.h"
#include "support/scripted_call.h"

namespace support {

/// By default there is no update.
class FakeStoreUpdates final : public services::StoreUpdates {
public:
    ScriptedCall<services::UpdateAvailability, services::MaybeError> info{
        services::UpdateAvailability::NotAvailable, std::nullopt};
    ScriptedCall<services::MaybeError> update{std::nullopt};
    // The options of each `StartUpdate` call in order, noted before the outcome is known, so
    // failed updates are here too.
    std::vector<services::UpdateOptions> startedUpdates;

    std::shared_ptr<const services::UpdateInfoOperation> RequestUpdateInfo() override {
        auto operation = std::make_shared<services::UpdateInfoOperation>();
        // The callback shares ownership, so the operation survives until the answer even if the
        // caller has dropped its pointer.
        info.Ask([operation](services::UpdateAvailability availability, const services::MaybeError& error) {
            *operation = {{true, error}, {availability}};
        });
        return operation;
    }

    // The update info is ignored: an update can be started without a `RequestUpdateInfo` before
    // it.
    std::shared_ptr<const services::StoreOperation> StartUpdate(
        const services::UpdateInfo& /*info*/, const services::UpdateOptions& options) override {
        startedUpdates.push_back(options);
        auto operation = std::make_shared<services::StoreOperation>();
        update.Ask([operation](const services::MaybeError& error) { *operation = {true, error}; });
        return operation;
    }
};

class FakeInstallReferrer final : public services::InstallReferrer {
public:
    ScriptedCall<services::InstallDetails> details{services::InstallDetails()};

    void GetDetails(std::function<void(const services::InstallDetails&)> answer) override {
        details.Ask(std::move(answer));
    }
};

} // namespace support
