#pragma once

#include <mutex>
#include <string>

#include "engine/base/type_name.h"
#include "engine/io/resources.h"
#include "engine/scene/world.h"

/// Base of a manager that lives across scenes. `Instance` finds it in the scene, or creates it from the
/// template "Managers/" + its class name. Once any `T` has been destroyed there is none for good.
template <class T>
class SingletonMonoDontDestroy : public engine::Component {
public:
    /// None when there is neither an object nor a template, or when the manager's life is over.
    static engine::Ref<T> Instance() {
        const std::scoped_lock lock(_lock);
        if (applicationIsQuitting) {
            return nullptr;
        }
        if (!_instance) {
            _instance = engine::World::Instance().FindComponent<T>();
        }
        if (!_instance) {
            _instance = CreateFromTemplate();
        }
        return _instance;
    }

    const std::string& GetClassName() const { return className; }

protected:
    void OnDestroy() override {
        const std::scoped_lock lock(_lock);
        applicationIsQuitting = true;
    }

    std::string className;

private:
    static T* CreateFromTemplate() {
        const std::string name = engine::SimpleTypeName(typeid(T));
        const engine::Template* source = engine::Resources::Instance().FindTemplate("Managers/" + name);
        if (source == nullptr) {
            return nullptr;
        }
        engine::GameObject& object = engine::World::Instance().Instantiate(*source);
        object.SetName("(singleton) " + name);
        engine::World::KeepAcrossScenes(object);
        return object.FindComponent<T>();
    }

    static inline engine::Ref<T> _instance;
    static inline std::recursive_mutex _lock;
    static inline bool applicationIsQuitting = false;
};
