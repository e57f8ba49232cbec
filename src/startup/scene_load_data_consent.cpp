/*
 * Settles whether the player agrees to personalised ads before the start-up goes on. A stored
 * answer is reused; without one, the player's country is looked up, and the consent form opens
 * only for the listed countries. Each path saves or reads the answer and passes it to the ad
 * mediation before it sets `_consent`, the flag on which `SettleConsent` waits.
 */
#include <algorithm>
#include <array>

#include <boost/algorithm/string/replace.hpp>

#include "ads/tavisk_consent.h"
#include "engine/animation/tweens.h"
#include "engine/io/device.h"
#include "engine/io/json_record.h"
#include "engine/io/preferences.h"
#include "engine/io/web_address.h"
#include "engine/io/web_request.h"
#include "engine/scene/main_thread.h"
#include "services/ad_mediation.h"
#include "startup/scene_load_data.h"

namespace {

constexpr engine::Seconds kPanelScaleOut{0.25F};

/// A real answer is a few hundred bytes.
constexpr std::size_t kLongestLoggedAnswer = 2000;

// Matching is exact, so a lower-case or empty code is not found. The United Kingdom is listed
// under its ISO code, GB.
constexpr auto kEeaAndUk = std::to_array<std::string_view>(
    {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IS", "IE", "IT",
     "LV", "LI", "LT", "LU", "MT", "NL", "NO", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB"});

struct IpData {
    std::string countryCode;
};
BOOST_DESCRIBE_STRUCT(IpData, (), (countryCode))

/// Empty when the answer cannot be read.
std::string CountryCodeOf(std::string_view answer) {
    try {
        return engine::FromJson<IpData>(answer).countryCode;
    } catch (const engine::JsonError&) {
        return {};
    }
}

/// `base` may end in a slash, as a base address often does.
std::string GeolocationAddress(const std::string& base, std::string_view key) {
    return engine::WithoutTrailingSlashes(base) + "/json/?key=" + engine::EscapeUrlComponent(key);
}

/// A server may quote the key back, as in a complaint that it is not valid.
std::string FitForLog(std::string answer, const std::string& key) {
    // Masked before the text is cut, since a key that straddles the cut would leave a piece that
    // no longer matches. The escaped spelling is replaced too, because that is how the address
    // carries the key.
    boost::replace_all(answer, key, "***");
    boost::replace_all(answer, engine::EscapeUrlComponent(key), "***");
    return answer.substr(0, kLongestLoggedAnswer);
}

void StoreAndPassOn(bool consent) {
    engine::ObscuredPreferences::Instance().SetBool(SceneLoadData::kConsentKey, consent);
    services::AdMediation::Instance().SetConsent(consent);
}

} // namespace

bool SceneLoadData::IsCountryFromEEAOrUK(std::string_view countryCode) {
    return std::ranges::find(kEeaAndUk, countryCode) != kEeaAndUk.end();
}

void SceneLoadData::OnPrivacyClicked() const {
    engine::Device::Instance().OpenUrl(privacyPolicyUrl);
}

void SceneLoadData::OnWebSiteClicked() const {
    engine::Device::Instance().OpenUrl(homePageUrl);
}

engine::Routine SceneLoadData::SettleConsent() {
    _consent = false;
    const engine::Preferences& store = engine::ObscuredPreferences::Instance();
    if (store.HasKey(kConsentKey)) {
        services::AdMediation::Instance().SetConsent(store.GetBool(kConsentKey));
        _consent = true;
    } else {
        // Returns once the form has been requested, not once it has been answered; the loop below
        // waits for the answer.
        co_await AskWhereRequired();
    }
    while (!_consent) {
        co_await engine::NextFrame();
    }
}

engine::Routine SceneLoadData::AskWhereRequired() {
    engine::HttpResponse response;
    co_await engine::Fetch(GeolocationAddress(geolocationUrl, geolocationKey), &response);
    if (response.Succeeded()) {
        engine::LogInfo("Raw: {}", FitForLog(response.body, geolocationKey));
    } else if (!geolocationUrl.empty()) {
        // Having no server at all is how the game ships, and no error.
        engine::LogError("The geolocation service failed: {}", response.errorText);
    }

    // A failed request, an unreadable answer and a country outside the list all end here: yes is
    // stored, no form opens, and later launches find the key. The order of the test keeps the body
    // of a failed response from being parsed.
    if (!response.Succeeded() || !IsCountryFromEEAOrUK(CountryCodeOf(response.body))) {
        StoreAndPassOn(true);
        _consent = true;
        co_return;
    }
    TaviskConsent::ShowConsentForm([self = engine::Ref(*this)](bool consent) {
        // The callback may come on another thread, so the work is moved to the main one. The
        // answer is stored even when the scene object has gone; only the flag needs `self`.
        engine::MainThread::Instance().Post([self, consent] {
            StoreAndPassOn(consent);
            if (self) {
                self->_consent = true;
            }
        });
    });
}

void SceneLoadData::AnswerInPanel(bool consent) {
    StoreAndPassOn(consent);
    // Both buttons are cleared at once, so a second tap during the quarter second of closing
    // cannot change the answer.
    allow->onClick.Clear();
    dontAllow->onClick.Clear();
    engine::tween::Scale(*popup, 0, kPanelScaleOut).Then({*this, [this] { _consent = true; }});
}
