#pragma once

#include <optional>
#include <string>

#include "engine/base/event.h"
#include "ui/localization/locale.h"
#include "ui/localization/localize_provider.h"

/// The current culture and its texts, for the whole process. `Current` and subscribing are safe on any
/// thread; the rest is for the main thread.
class Localization {
public:
    engine::Event<Localization&> CultureInfoChanged;

    static Localization& Current();

    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    const CultureInfo& LocalCultureInfo() const { return _cultureInfo; }

    /// Drops the loaded tables and raises `CultureInfoChanged`, unless `culture` is none or the current one.
    void SetLocalCultureInfo(const std::optional<CultureInfo>& culture);

    /// The text in the current culture; empty when there is none.
    std::string Get(const std::string& category, const std::string& key) {
        return _localizeProvider.Get(category, key);
    }

    void OnCultureInfoChanged();

private:
    Localization() = default;

    CultureInfo _cultureInfo = Locale::DefaultCultureInfo();
    LocalizeProvider _localizeProvider{*this};
};
