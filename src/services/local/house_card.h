#pragma once

#include <string_view>

#include "engine/base/event.h"
#include "engine/base/latch.h"
#include "engine/base/seconds.h"
#include "engine/scene/component.h"
#include "services/service_error.h"

namespace services {

/// The templates that give the local services their looks. The program registers them in `engine::Resources`;
/// all but the banner carry a `HouseCard`.
namespace house_templates {

inline constexpr std::string_view kBanner = "House Banner";
inline constexpr std::string_view kInterstitial = "House Interstitial";
inline constexpr std::string_view kRewarded = "House Rewarded";
inline constexpr std::string_view kAppOpen = "House AppOpen";
inline constexpr std::string_view kConsentForm = "House ConsentForm";

/// A new object from one of them, which outlasts scene loads. Null when the template is not registered.
engine::GameObject* Instantiate(std::string_view name);

} // namespace house_templates

/// A full-screen ad or form. It stands outside the game: it takes all input at once, and from shortly after
/// it opens until it closes the application is paused. There is one at a time. Main thread only.
class HouseCard final : public engine::Component {
public:
    /// Real time until `onWatched`; zero for a card that has nothing to wait for.
    engine::Seconds watchTime{0};

    /// In the frame after `Open`. The game then has a few frames, and at least as much game time as the
    /// frame before took, to react before it is paused.
    engine::Event<> onOpened;

    /// How much of `watchTime` has passed, from 0 to 1: each frame until it all has.
    engine::Event<float> onProgress;
    engine::Event<> onWatched;

    /// Carries the answer given to `Close`. Components have heard of the resume by now, so an ad that greets
    /// returning players still counts as showing when they do, and is not followed by the next.
    engine::Event<bool> onClosed;

    /// Null when another card is open or the template is not registered.
    static HouseCard* Open(std::string_view templateName);

    /// What a service reports when `Open` answers null.
    static ServiceError CannotOpen() { return {1, "The screen is not free for a card"}; }

    /// For the card's buttons. `accepted` is the player's answer, on a card that asks something.
    void Close(bool accepted = false);

private:
    void Awake() override;
    engine::Routine Run();
    engine::Routine Watch();

    engine::Hold _input;
    engine::Hold _pause;
    bool _closing = false;
    bool _accepted = false;
};

} // namespace services
