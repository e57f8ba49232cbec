#pragma once

#include <atomic>
#include <mutex>

#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/scene/world.h"

/// Base of a manager that lives across scenes and needs no template: `Instance` finds it in the scene or
/// makes a bare object for it. After the quit, or once any `T` has been destroyed, it warns and answers none.
template <class T>
class Singleton : public engine::Component {
public:
    static engine::Ref<T> Instance() {
        if (m_ShuttingDown) {
            engine::LogWarning("[Singleton] Instance '{}' already destroyed. Returning null.",
                               engine::FullTypeName(typeid(T)));
            return nullptr;
        }
        const std::scoped_lock lock(m_Lock);
        if (!m_Instance) {
            m_Instance = engine::World::Instance().FindComponent<T>();
        }
        if (!m_Instance) {
            engine::GameObject& object =
                engine::World::Instance().Create(engine::FullTypeName(typeid(T)) + " (Singleton)");
            engine::World::KeepAcrossScenes(object);
            m_Instance = object.AddComponent<T>();
        }
        return m_Instance;
    }

protected:
    void OnApplicationQuit() override { m_ShuttingDown = true; }
    void OnDestroy() override { m_ShuttingDown = true; }

private:
    static inline engine::Ref<T> m_Instance;
    static inline std::recursive_mutex m_Lock;
    static inline std::atomic<bool> m_ShuttingDown = false;
};
