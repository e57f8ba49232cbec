/*
 * Shows a local card for each app-open ad and reports on it through the caller's handlers. `Load`
 * hands out an ad that refers back to this service, and showing it leads to `ShowCard`. The card
 * raises its events on the main thread, and each handler is then posted to the service's thread.
 * An ad holds a plain reference, so the service must outlive a call to its `Show`.
 */
#include "services/local/local_app_open_ads.h"

#include <utility>

#include "services/local/house_card.h"

namespace services {

class LocalAppOpenAds::Ad final : public AppOpenAd {
public:
    explicit Ad(LocalAppOpenAds& source) : _source(source) {}

    void Show(AppOpenAdHandlers handlers) override {
        // Marked before the card is tried, so an ad whose card could not open is used up as well.
        // A second show calls no handler.
        if (!std::exchange(_used, true)) {
            _source.ShowCard(handlers);
        }
    }

private:
    LocalAppOpenAds& _source;
    bool _used = false;
};

void LocalAppOpenAds::SetRequestConfiguration(const AdRequestConfiguration& configuration) {
    Parameters parameters;
    // An unspecified choice is left out, which keeps it distinct from "false".
    if (configuration.childDirected) {
        parameters.emplace_back("child_directed", *configuration.childDirected ? "true" : "false");
    }
    _journal.Call("set_request_configuration", parameters);
}

void LocalAppOpenAds::Start(engine::Action initialized) {
    _journal.Call("start");
    _thread.Post(std::move(initialized));
}

void LocalAppOpenAds::Load(std::string_view /*unitId*/, const AdRequest& /*request*/, LoadAnswer answer) {
    _journal.Call("load");
    _thread.Post([this, answer = std::move(answer)] { answer(std::make_shared<Ad>(*this), std::nullopt); });
}

void LocalAppOpenAds::ShowCard(const AppOpenAdHandlers& handlers) {
    _journal.Call("show");
    HouseCard* card = HouseCard::Open(house_templates::kAppOpen);
    if (card == nullptr) {
        _thread.Post(std::bind_front(handlers.failed, HouseCard::CannotOpen()));
        return;
    }
    // The handlers are copied because the caller's own end with `Show`, a frame before the card
    // reports that it has opened.
    card->onOpened.Add([this, handlers] {
        _thread.Post(handlers.opened);
        _thread.Post(handlers.impressionRecorded);
        _thread.Post(std::bind_front(handlers.paid, 0));
    });
    card->onClosed.Add([this, closed = handlers.closed](bool) { _thread.Post(closed); });
}

} // namespace services
