/*
 * Drives the loading scene as one chain of coroutines that begins in `Awake`. `LoadResource`
 * awaits the update check and then the consent question, and only afterwards starts the game's
 * services and the load of the next scene. Button handlers and callbacks never resume the chain
 * themselves: they set `_doneUpdate` or `_consent`, which the waiting routines poll once a frame.
 * The last routine holds the loaded scene back until its own step counter reaches `minLoadTime`.
 */
#include "startup/scene_load_data.h"

#include "ads/ads_manager.h"
#include "ads/advertisement_manager.h"
#include "analytics/base_tracking.h"
#include "analytics/remote_config_handler.h"
#include "core/visibility.h"
#include "data/game_manager.h"
#include "engine/animation/tweens.h"
#include "engine/base/calendar.h"
#include "engine/base/enum_name.h"
#include "engine/io/device.h"
#include "engine/io/preferences.h"
#include "engine/platform/application.h"
#include "engine/scene/scene_manager.h"
#include "publisher/core/tavisk_main.h"
#include "ui/localization/localization.h"

namespace {

using namespace std::chrono_literals;
namespace tween = engine::tween;
using engine::Ease;

constexpr int kFrameRate = 60;

constexpr float kCheckingAlpha = 0.25F;
constexpr engine::Seconds kCheckingPulse = 0.5s;
constexpr float kBlinkAlpha = 0.5F;
constexpr engine::Seconds kBlinkPulse = 1s;

constexpr engine::Seconds kScaleIn = 0.5s;
constexpr engine::Seconds kCancelDelay = 2s;

constexpr float kStepsPerSecond = 100;
constexpr float kMarkMovesPerSecond = 10;
constexpr int kMarkCount = 4;

// Runs after `SettleConsent`, so the ad mediation has been told the player's choice before the ad
// managers are initialised and ads are loaded.
void StartServices() {
    GameManager::Instance()->Init();
    BaseTracking::Instance()->Init();
    GameManager::Instance()->LoadPlayerCreated();
    AdvertisementManager::Instance()->Init();
    AdvertisementManager::Instance()->LoadAds();
    AdsManager::Instance()->Init();
}

void StampFirstRun(DataCreatePlayer& player) {
    // Zero or less counts as not yet stamped. A positive time is kept, so later launches do not
    // move it.
    if (player.CreatedTimestamp() <= 0) {
        const TimeInGame now(engine::UtcReading(engine::Clock::Instance().UtcNow()));
        // Dividing the duration by `1s` turns it into a plain count of seconds.
        player.SetCreatedTimestamp(now.DateTime().time_since_epoch() / 1s);
    }
}

} // namespace

void SceneLoadData::BlinkLoading() const {
    tween::Fade(*loadingText, kBlinkAlpha, kBlinkPulse)
        .WithEase(Ease::Linear)
        .Repeat(engine::Tween::kForever, engine::Loop::Yoyo);
}

void SceneLoadData::Awake() {
    SetupLanguage();
    StartRoutine(LoadResource());
    engine::Application::Instance().SetTargetFrameRate(kFrameRate);
}

void SceneLoadData::SetupLanguage() {
    const std::string chosen = engine::PlainPreferences::Instance().GetString("LanguageSetting");
    Localization& localization = Localization::Current();
    GameManager::Instance()->localization = &localization;
    // A saved choice that does not parse as a language name falls back to the device's language.
    const engine::SystemLanguage language =
        engine::ParseEnum<engine::SystemLanguage>(chosen).value_or(engine::Device::Instance().Language());
    localization.SetLocalCultureInfo(Locale::GetCultureInfoByLanguage(language));
}

engine::Routine SceneLoadData::LoadResource() {
    co_await engine::WaitForEndOfFrame();
    co_await CheckForUpdate();
    publisher::TaviskMain::Init();
    co_await SettleConsent();

    StartServices();
    co_await engine::NextFrame();

    RemoteConfigHandler::CheckApp();
    // Has to follow `StartServices`, which is where `LoadPlayerCreated` is called.
    StampFirstRun(*GameManager::Instance()->dataCreatePlayer);
    StartRoutine(DoLoadTargetLevelAsync("Game"));
}

engine::Routine SceneLoadData::CheckForUpdate() {
    const auto request = services::StoreUpdates::Instance().RequestUpdateInfo();
    loadingText->text = "Checking for Update";
    // Read before the pulse starts, since the tween then keeps changing the alpha.
    const engine::Color color = loadingText->color;
    const engine::Tween pulse = tween::Fade(*loadingText, kCheckingAlpha, kCheckingPulse)
                                    .WithEase(Ease::Linear)
                                    .Repeat(engine::Tween::kForever, engine::Loop::Yoyo)
                                    .InRealTime();
    engine::LogInfo("checking");
    while (!request->done) {
        co_await engine::NextFrame();
    }
    // Stopped before the colour is put back, or the endless tween would go on overwriting it.
    pulse.Kill();
    loadingText->color = color;

    // After a failed request `_updateInfo` keeps its default, Unknown, so the start-up goes on
    // without an offer.
    if (request->Succeeded()) {
        _updateInfo = request->info;
    }
    if (_updateInfo.availability == services::UpdateAvailability::Available) {
        co_await OfferUpdate();
    }
}

engine::Routine SceneLoadData::OfferUpdate() {
    // The buttons get their handlers only when the panel has finished growing, so a tap during
    // that half second does nothing.
    tween::Scale(*forceUpdatePopup, 1, kScaleIn)
        .WithEase(Ease::OutBack)
        .InRealTime()
        .Then({this, &SceneLoadData::EnableUpdateButtons});
    Extension::Hide(*loadingText);
    while (!_doneUpdate) {
        co_await engine::NextFrame();
    }
    Extension::Show(*loadingText);
}

void SceneLoadData::EnableUpdateButtons() {
    const auto update = [this] {
        // Leaves `_doneUpdate` alone: if the flow ends and the game is still running, the panel
        // stays up until the player cancels.
        StartRoutine(StartForceUpdate(
            _updateInfo, {.kind = services::UpdateKind::Immediate, .allowAssetPackDeletion = false}));
    };
    const auto cancel = [this] {
        Extension::Hide(*forceUpdatePopup);
        _doneUpdate = true;
    };
    startUpdateButton->onClick.Add({*this, update});
    cancelButton->onClick.Add({*this, cancel});
    // The delay counts from the end of the panel's own animation, so the button is at full size
    // about 0.5 + 2 + 0.5 = 3 seconds after the panel began to grow.
    tween::Scale(cancelButton->Owner(), 1, kScaleIn).WithEase(Ease::OutBack).After(kCancelDelay);
}

engine::Routine SceneLoadData::StartForceUpdate(services::UpdateInfo info, services::UpdateOptions options) {
    const auto flow = services::StoreUpdates::Instance().StartUpdate(info, options);
    while (!flow->done) {
        co_await engine::NextFrame();
    }
}

engine::Routine SceneLoadData::DoLoadTargetLevelAsync(std::string sceneName) {
    const auto load = engine::SceneManager::Instance().LoadAsync(sceneName);
    // While this is false the scene may load but not appear. With `minLoadTime` at 0 or less it is
    // true at once and the loop below never runs.
    load->allowActivation = minLoadTime <= 0;
    for (int step = 1; !load->allowActivation; ++step) {
        // Divided afresh each time, since a running sum of hundredths falls short and would need one step
        // more.
        const float time = static_cast<float>(step) / kStepsPerSecond;
        SetPercent(time);
        // With the default 1.75 this holds at step 175, since 175 / 100 is exactly 1.75. At 60
        // frames a second each wait takes at least one frame, so the 174 waits before it last
        // about 2.9 seconds or more.
        if (time >= minLoadTime) {
            Extension::Hide(*loadingText);
            load->allowActivation = true;
        }
        co_await engine::WaitForSeconds(engine::Seconds(1 / kStepsPerSecond));
    }
}

void SceneLoadData::SetPercent(float time) {
    // Moves the mark by one place at most per call, each time another tenth is reached. From a
    // counter of 0, a time of 0.09 changes nothing and 0.1 makes it 1.
    if (time < static_cast<float>(counter + 1) / kMarkMovesPerSecond) {
        return;
    }
    ++counter;
    loadingText->text = "Loading";
    for (int mark = 0; mark < kMarkCount; ++mark) {
        // The colon stands at the counter modulo 4: 1 gives "Loading . : . ." and 4 gives "Loading
        // : . . .".
        loadingText->text += mark == counter % kMarkCount ? " :" : " .";
    }
}
