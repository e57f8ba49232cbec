/*
 * Trims the base addresses when the SDK starts, and lets go of the kept singletons in reverse
 * order when it ends.
 */
#include "publisher/core/sdk_context.h"

#include <utility>

#include "engine/io/web_address.h"

namespace publisher {

SdkContext::SdkContext(Settings settings) : _settings(std::move(settings)) {
    for (std::string* base : {&_settings.dataWarehouseUrl, &_settings.abConfigUrl}) {
        *base = engine::WithoutTrailingSlashes(std::move(*base));
    }
}

SdkContext::~SdkContext() {
    // Popped one by one because the standard does not fix the order in which a vector destroys its
    // elements.
    while (!_singletons.empty()) {
        _singletons.pop_back();
    }
}

void SdkContext::Keep(std::shared_ptr<void> singleton) {
    const std::scoped_lock lock(_mutex);
    _singletons.push_back(std::move(singleton));
}

} // namespace publisher
