#pragma once

#include <memory>

#include "services/install_referrer.h"
#include "services/local/service_journal.h"
#include "services/store_updates.h"

namespace services {

/// For a copy of the game that no store installed: there is never an update.
class LocalStoreUpdates final : public StoreUpdates {
public:
    explicit LocalStoreUpdates(std::shared_ptr<Journal> journal)
        : _journal(std::move(journal), "store_updates") {}

    std::shared_ptr<const UpdateInfoOperation> RequestUpdateInfo() override;
    std::shared_ptr<const StoreOperation> StartUpdate(const UpdateInfo& info,
                                                      const UpdateOptions& options) override;

private:
    ServiceJournal _journal;
};

/// For a copy of the game that no store installed: there is no referrer.
class LocalInstallReferrer final : public InstallReferrer {
public:
    explicit LocalInstallReferrer(std::shared_ptr<Journal> journal)
        : _journal(std::move(journal), "install_referrer") {}

    void GetDetails(std::function<void(const InstallDetails&)> answer) override;

private:
    ServiceJournal _journal;
};

} // namespace services
