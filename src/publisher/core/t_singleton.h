#pragma once

#include <memory>
#include <mutex>

#include "publisher/core/sdk_context.h"

namespace publisher {

/// Base of a service that is made on first use, once however many threads ask, and lasts until the SDK ends.
template <class T>
class TSingleton {
public:
    TSingleton(const TSingleton&) = delete;
    TSingleton& operator=(const TSingleton&) = delete;

    /// Throws when there is no SDK.
    static T& Instance() {
        const std::scoped_lock lock(_creating);
        std::shared_ptr<T> instance = _instance.lock();
        if (!instance) {
            SdkContext& owner = SdkContext::Instance();
            instance = std::make_shared<T>();
            owner.Keep(instance);
            _instance = instance;
        }
        return *instance;
    }

protected:
    TSingleton() = default;
    ~TSingleton() = default;

private:
    static inline std::mutex _creating;
    static inline std::weak_ptr<T> _instance;
};

} // namespace publisher
