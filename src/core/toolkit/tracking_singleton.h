#pragma once

#include "core/scene_singleton.h"

/// A scene singleton whose `CustomAwake` runs in duplicates too, just before they are destroyed.
template <class T>
class TrackingSingleton : public Tornivo::Utilities::Singleton<T> {
protected:
    void Awake() override {
        this->Register();
        this->CustomAwake();
    }
};
