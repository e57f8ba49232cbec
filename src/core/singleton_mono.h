#pragma once

#include <mutex>

#include "engine/base/type_name.h"
#include "engine/scene/world.h"

/// Base of a manager that lives with the current scene and is made anew whenever it is missing.
/// A subclass that overrides `Awake` calls this version first.
template <class T>
class SingletonMono : public engine::Component {
public:
    static engine::Ref<T> Instance() {
        const std::scoped_lock lock(syncRoot);
        if (!instance) {
            instance = engine::World::Instance().FindComponent<T>();
        }
        if (!instance) {
            instance = engine::World::Instance().Create(engine::SimpleTypeName(typeid(T))).AddComponent<T>();
        }
        return instance;
    }

    static bool IsNull() { return !instance; }

protected:
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (instance && instance != self) {
            engine::World::Instance().Destroy(Owner());
        } else {
            instance = self;
        }
    }

private:
    static inline engine::Ref<T> instance;
    static inline std::recursive_mutex syncRoot;
};
