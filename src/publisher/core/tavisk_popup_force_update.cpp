/*
 * Fills the update popup with texts in the device's language and opens the store's page on
 * request. The texts come from a JSON resource that `UpdateUI` reads anew at each call, the
 * address from the remote settings. The two show methods are alternatives: each activates one
 * button group and hides the other.
 */
#include "publisher/core/tavisk_popup_force_update.h"

#include "engine/base/enum_name.h"
#include "engine/base/unicode.h"
#include "engine/io/device.h"
#include "engine/io/json_record.h"
#include "engine/io/resources.h"
#include "engine/platform/application.h"
#include "publisher/core/force_update_config.h"

namespace publisher {
namespace {

struct LocalizeInfo {
    std::optional<std::string> Language; ///< The name of an `engine::SystemLanguage`.
    std::string Cancel;
    std::string Update;
    std::string Title;
};
// A new field must be added to this list too, or code that walks the described members will not
// see it.
BOOST_DESCRIBE_STRUCT(LocalizeInfo, (), (Language, Cancel, Update, Title))

struct TaviskPopupForceUpdateLanguage {
    std::vector<std::optional<LocalizeInfo>> localizeInfos;
};
BOOST_DESCRIBE_STRUCT(TaviskPopupForceUpdateLanguage, (), (localizeInfos))

std::optional<LocalizeInfo> FindTexts(const std::string& language) {
    const std::string text =
        engine::Resources::Instance().LoadText("TaviskPopupForceUpdateLanguage").value_or("{}");
    const auto asset = engine::FromJson<TaviskPopupForceUpdateLanguage>(text);
    for (const std::optional<LocalizeInfo>& info : asset.localizeInfos) {
        // A null entry, or one without a language, ends the list: entries after it are not
        // reached.
        if (!info || !info->Language) {
            break;
        }
        if (*info->Language == language) {
            return info;
        }
    }
    return std::nullopt;
}

/// The address comes from the network, and other schemes can open local files or start programs.
bool IsStoreAddress(const std::string& url) {
    const std::string lower = engine::ToLower(url);
    return lower.starts_with("https://") || lower.starts_with("http://") || lower.starts_with("market://");
}

} // namespace

void TaviskPopupForceUpdate::ShowOkOnly() const {
    groupOkCancel->SetActive(false);
    groupOk->SetActive(true);
}

void TaviskPopupForceUpdate::ShowOkCancel() const {
    groupOkCancel->SetActive(true);
    groupOk->SetActive(false);
}

void TaviskPopupForceUpdate::UpdateUI() const {
    // Without a match the labels keep the texts they already have.
    if (const auto texts = FindTexts(engine::EnumName(engine::Device::Instance().Language()))) {
        textTitle->text = texts->Title;
        textUpdate->text = texts->Update;
        // Both update labels are filled, whichever button group is active.
        textUpdate1->text = texts->Update;
        textCancel->text = texts->Cancel;
    }
}

void TaviskPopupForceUpdate::ButtonUpdate() {
    // Read at the click, so an answer that arrived while the popup was open already counts.
    const std::string url = TaviskConfig::Instance<ForceUpdateConfig>().t_core_popupUpdate_url_store_android;
    // An empty or refused address is replaced by the store page built from the application's own
    // identifier.
    engine::Device::Instance().OpenUrl(
        IsStoreAddress(url) ? url
                            : "market://details?id=" + engine::Application::Instance().Info().identifier);
}

void TaviskPopupForceUpdate::ButtonCancel() const {
    // Hides the popup's object without destroying it, so that it can be activated again.
    Owner().SetActive(false);
}

} // namespace publisher
