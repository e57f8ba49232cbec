#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace publisher {

/// Compares the application's version with the `ForceUpdateConfig`, once in a run, and shows the update
/// prompt if it is too old. The prompt outlives scene loads.
class CorePopupForceUpdate final : public engine::Component {
public:
    /// Has the check made when the start-up completes.
    static void Init();

    /// 1 when `first` is the later version and 0 when the parts that both have are equal; -1 when it is
    /// earlier or a compared part is not a number.
    static int CompareVersion(std::string_view first, std::string_view second);

private:
    static void OnInitComplete();

    void Awake() override;
    static engine::Routine Check();
};

} // namespace publisher
