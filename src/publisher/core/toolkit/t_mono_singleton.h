#pragma once

#include "engine/scene/world.h"
#include "publisher/core/tavisk_main.h"

namespace publisher {

/// Base of a component that is added to the SDK's host on first use. Main thread only.
template <class T>
class TMonoSingleton : public engine::Component {
public:
    static T& Instance() {
        if (!_instance) {
            _instance = TaviskMain::Instance().AddIfNotExist<T>();
        }
        return *_instance;
    }

protected:
    /// Keeps its object across scenes. Beside a registered one, it switches itself off.
    void Awake() override {
        engine::World::KeepAcrossScenes(Owner());
        if (_instance && _instance.Get() != this) {
            SetEnabled(false);
        }
    }

private:
    static inline engine::Ref<T> _instance;
};

} // namespace publisher
