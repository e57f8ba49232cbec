#pragma once

#include "engine/scene/world.h"

namespace Tornivo::Utilities {

/// Base of a controller that a scene carries. The first `T` to wake becomes `Instance`; a later one destroys
/// its own object.
template <class T>
class Singleton : public engine::Component {
public:
    /// Makes the object a root that survives scene loads.
    bool dontDestroyOnLoad = false;

    /// None before the first `T` has woken and after it is destroyed.
    static const engine::Ref<T>& Instance() { return _instance; }

protected:
    /// Takes the place of `Awake`; it runs only in the one that became `Instance`.
    virtual void CustomAwake() {}

    void Awake() override {
        if (Register()) {
            CustomAwake();
        }
    }

    /// Answers false for a duplicate.
    bool Register() {
        if (_instance) {
            engine::World::Instance().Destroy(Owner());
            return false;
        }
        _instance = static_cast<T*>(this);
        if (dontDestroyOnLoad) {
            Owner().SetParent(nullptr);
            engine::World::KeepAcrossScenes(Owner());
        }
        return true;
    }

private:
    static inline engine::Ref<T> _instance;
};

} // namespace Tornivo::Utilities
