#include "publisher/core/core_popup_force_update.h"

#include <charconv>
#include <optional>

#include "engine/io/resources.h"
#include "engine/platform/application.h"
#include "engine/scene/world.h"
#include "publisher/core/force_update_config.h"
#include "publisher/core/tavisk_main.h"
#include "publisher/core/tavisk_popup_force_update.h"

namespace publisher {
namespace {

/// The number before the first dot, with any blanks around it.
std::optional<int> FirstPart(std::string_view version) {
    std::string_view part = version.substr(0, version.find('.'));
    part = part.substr(0, part.find_last_not_of(' ') + 1);
    part.remove_prefix(std::min(part.find_first_not_of(' '), part.size()));
    int number = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
    return error == std::errc() && end == part.data() + part.size() ? std::optional(number) : std::nullopt;
}

TaviskPopupForceUpdate& CreatePanel() {
    const engine::Template* source =
        engine::Resources::Instance().FindTemplate(TaviskPopupForceUpdate::kResource);
    if (source == nullptr) {
        throw TSdkException(fmt::format("The resource {} is missing", TaviskPopupForceUpdate::kResource));
    }
    engine::GameObject& root = engine::World::Instance().Instantiate(*source);
    auto& panel = root.GetComponent<TaviskPopupForceUpdate>();
    engine::World::KeepAcrossScenes(root);
    return panel;
}

} // namespace

void CorePopupForceUpdate::Init() {
    TaviskMain::OnInitComplete().Add(&OnInitComplete);
}

void CorePopupForceUpdate::OnInitComplete() {
    TaviskMain::Instance().AddIfNotExist<CorePopupForceUpdate>();
}

int CorePopupForceUpdate::CompareVersion(std::string_view first, std::string_view second) {
    while (true) {
        const std::optional<int> ours = FirstPart(first);
        const std::optional<int> theirs = FirstPart(second);
        if (!ours || !theirs || *ours != *theirs) {
            return ours && theirs && *ours > *theirs ? 1 : -1;
        }
        for (std::string_view* version : {&first, &second}) {
            const std::size_t dot = version->find('.');
            if (dot == std::string_view::npos) {
                return 0;
            }
            version->remove_prefix(dot + 1);
        }
    }
}

void CorePopupForceUpdate::Awake() {
    StartRoutine(Check());
}

engine::Routine CorePopupForceUpdate::Check() {
    const auto config = TaviskConfig::Instance<ForceUpdateConfig>();
    const std::string& version = engine::Application::Instance().Info().version;
    const bool forced = CompareVersion(config.t_core_popupUpdate_minVersion_android, version) == 1;
    if (!forced && CompareVersion(config.t_core_popupUpdate_targetVersion_android, version) != 1) {
        co_return;
    }
    co_await engine::NextFrame();
    TaviskPopupForceUpdate& panel = CreatePanel();
    if (forced) {
        panel.ShowOkOnly();
    } else {
        panel.ShowOkCancel();
    }
    panel.UpdateUI();
}

} // namespace publisher
