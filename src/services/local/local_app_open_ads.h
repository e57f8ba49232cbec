#pragma once

#include <memory>

#include "services/app_open_ads.h"
#include "services/local/service_journal.h"
#include "services/local/service_thread.h"

namespace services {

/// A house card in place of each app-open ad. Every load succeeds, and no impression earns anything.
class LocalAppOpenAds final : public AppOpenAds {
public:
    explicit LocalAppOpenAds(std::shared_ptr<Journal> journal)
        : _journal(std::move(journal), "app_open_ads") {}

    std::string NetworkName() const override { return "house"; }
    void SetRequestConfiguration(const AdRequestConfiguration& configuration) override;
    void Start(engine::Action initialized) override;
    void Load(std::string_view unitId, const AdRequest& request, LoadAnswer answer) override;

private:
    class Ad;

    void ShowCard(const AppOpenAdHandlers& handlers);

    ServiceJournal _journal;
    ServiceThread _thread;
};

} // namespace services
