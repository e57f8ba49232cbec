#include "ui/localization/localization.h"

#include "engine/base/log.h"

Localization& Localization::Current() {
    static Localization instance;
    return instance;
}

void Localization::SetLocalCultureInfo(const std::optional<CultureInfo>& culture) {
    if (!culture || *culture == _cultureInfo) {
        return;
    }
    _localizeProvider.ClearData();
    _cultureInfo = *culture;
    OnCultureInfoChanged();
}

void Localization::OnCultureInfoChanged() {
    engine::LogInfo("language: {}", _cultureInfo.name);
    CultureInfoChanged.Raise(*this);
}
