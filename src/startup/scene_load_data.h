#pragma once

#include <string>
#include <string_view>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/store_updates.h"

/// Runs the loading scene. From its creation it sets the language, offers an update if the store has one,
/// settles consent, starts the game's services and loads the scene "Game". No step has a time limit of its
/// own.
class SceneLoadData final : public engine::Component {
public:
    /// The player's answer on personalised ads, in the obscured preferences. It is asked for once per
    /// install.
    static constexpr std::string_view kConsentKey = "tavisk_att";

    /// How far the loading counter must get before the game appears. It grows by 0.01 a frame at most,
    /// whatever time passes; 0 or less lets the game appear at once.
    float minLoadTime = 1.75F;

    engine::Ref<engine::Text> loadingText;

    /// How many tenths the loading counter has passed; its colon marks the step modulo 4.
    int counter = 0;

    /// The scene's own consent panel. The start-up never opens it: it asks through the consent service's
    /// form.
    engine::Ref<engine::GameObject> popup;
    engine::Ref<engine::Button> privacy;
    engine::Ref<engine::Button> website;
    engine::Ref<engine::Button> allow;
    engine::Ref<engine::Button> dontAllow;

    /// The update panel. It and `cancelButton` are scaled to zero until they are shown.
    engine::Ref<engine::GameObject> forceUpdatePopup;
    engine::Ref<engine::Button> startUpdateButton;
    engine::Ref<engine::Button> cancelButton;

    /// The base address of the service that tells the player's country, and its key, which is never logged.
    std::string geolocationUrl;
    std::string geolocationKey;

    std::string privacyPolicyUrl;
    std::string homePageUrl;

    /// Whether players in this country, an upper-case code of two letters, must be asked for their consent.
    static bool IsCountryFromEEAOrUK(std::string_view countryCode);

    /// Makes the status text pulse for as long as it lives.
    void BlinkLoading() const;

    /// @name The consent panel's buttons
    /// @{
    void OnPrivacyClicked() const;
    void OnWebSiteClicked() const;
    void OnAllowClicked() { AnswerInPanel(true); }
    void OnDontAllowClicked() { AnswerInPanel(false); }
    /// @}

private:
    void Awake() override;

    static void SetupLanguage();
    engine::Routine LoadResource();

    engine::Routine CheckForUpdate();
    engine::Routine OfferUpdate();
    void EnableUpdateButtons();
    static engine::Routine StartForceUpdate(services::UpdateInfo info, services::UpdateOptions options);

    engine::Routine SettleConsent();
    engine::Routine AskWhereRequired();
    void AnswerInPanel(bool consent);

    engine::Routine DoLoadTargetLevelAsync(std::string sceneName);
    void SetPercent(float time);

    /// The question of consent is settled, whichever way.
    bool _consent = false;
    /// The player has dismissed the update panel.
    bool _doneUpdate = false;
    services::UpdateInfo _updateInfo;
};
