/*
 * Plays ads without showing any: loads are answered by scripted calls, and a show posts its events
 * to the main thread. A successful load makes a mediation slot ready; a show clears that at once,
 * so the ad must be loaded again. Mediation calls such as the start are noted as text in a
 * transcript.
 */
#include "support/fake_ads.h"

#include <fmt/core.h>

#include "engine/base/enum_name.h"

namespace support {
namespace {

// fail, open and close are called unchecked and must be set; grant may stay empty for ads without
// a reward.
struct Steps {
    std::function<void(const services::ServiceError&)> fail;
    engine::Action open;
    engine::Action grant;
    engine::Action close;
};

// The events come after Show has returned. play is copied, so changing it meanwhile affects just
// later shows.
void PlayNextFrame(AdPlay play, Steps steps) {
    engine::MainThread::Instance().Post([play, steps = std::move(steps)] {
        if (play == AdPlay::FailsToShow) {
            steps.fail({7, "cannot show"});
        } else if (play != AdPlay::Manual) {
            steps.open();
            if (play == AdPlay::Watched) {
                engine::RunIfSet(steps.grant);
            }
            steps.close();
        }
    });
}

class FakeAppOpenAd final : public services::AppOpenAd {
public:
    explicit FakeAppOpenAd(FakeAppOpenAds& source) : _source(source) {}

    void Show(services::AppOpenAdHandlers handlers) override {
        ++_source.shows;
        // Copies the handlers, because the next line moves them away.
        PlayNextFrame(_source.play, {handlers.failed, handlers.opened, {}, handlers.closed});
        _source.handlers = std::move(handlers);
    }

private:
    FakeAppOpenAds& _source;
};

} // namespace

void FakeAdMediation::SetMetadata(std::string_view key, std::string_view value) {
    calls.Add(fmt::format("metadata {}={}", key, value));
}

void FakeAdMediation::TrackNetworkState(bool track) {
    calls.Add(fmt::format("track network {}", track));
}

void FakeAdMediation::StartAdQuality(std::string_view appKey) {
    calls.Add(fmt::format("ad quality {}", appKey));
}

void FakeAdMediation::Start(std::string_view appKey, const std::vector<services::AdUnit>& units) {
    std::string line = fmt::format("start {}", appKey);
    for (const services::AdUnit unit : units) {
        line += " " + engine::EnumName(unit);
    }
    // Noted before the start is answered, so calls made in response to onInitialized come later in
    // the transcript.
    calls.Add(std::move(line));
    start.Ask([this] { onInitialized.Raise(); });
}

void FakeAdMediation::ShowRewarded() {
    Show(rewardedAd, rewarded, [this] { rewarded.onRewarded.Raise(); });
}

void FakeAdMediation::Load(Slot& slot, services::AdEvents& events) {
    // The references are to the slot and events themselves, so a held answer still reaches them
    // after Load has returned.
    slot.load.Ask([&](const services::MaybeError& error) {
        // Set before the events, so that a handler of onLoaded already finds the ad ready.
        slot.ready = !error;
        if (error) {
            events.onLoadFailed.Raise(*error);
        } else {
            events.onLoaded.Raise();
        }
    });
}

void FakeAdMediation::Show(Slot& slot, services::FullScreenAdEvents& events, engine::Action grant) {
    ++slot.shows;
    slot.ready = false;
    PlayNextFrame(slot.play, {.fail = [&](const auto& error) { events.onShowFailed.Raise(error); },
                              .open = [&] { events.onOpened.Raise(); },
                              .grant = std::move(grant),
                              .close = [&] { events.onClosed.Raise(); }});
}

void FakeAppOpenAds::Load(std::string_view unitId, const services::AdRequest& /*request*/,
                          LoadAnswer answer) {
    lastUnitId = unitId;
    load.Ask([this, answer = std::move(answer)](const services::MaybeError& error) {
        // The ad keeps a reference to this object, which must outlive it.
        answer(error ? nullptr : std::make_shared<FakeAppOpenAd>(*this), error);
    });
}

} // namespace support
