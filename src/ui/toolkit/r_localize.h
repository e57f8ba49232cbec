#pragma once

#include <string>

#include "ui/localization/localization.h"

/// Texts of the category "localize" in the current culture, each under the name of its key.
namespace R::localize {

inline constexpr const char* kCategory = "localize";

inline std::string play() {
    return Localization::Current().Get(kCategory, "play");
}

inline std::string store() {
    return Localization::Current().Get(kCategory, "store");
}

inline std::string no_ads() {
    return Localization::Current().Get(kCategory, "no_ads");
}

inline std::string battle() {
    return Localization::Current().Get(kCategory, "battle");
}

inline std::string library() {
    return Localization::Current().Get(kCategory, "library");
}

inline std::string artifact() {
    return Localization::Current().Get(kCategory, "artifact");
}

} // namespace R::localize
