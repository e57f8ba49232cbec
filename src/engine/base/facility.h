#pragma once

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/base/type_name.h"

namespace engine {

template <class T>
class Installed;

/// Base of something that a running program has exactly one of and reaches from anywhere: the clock, the
/// physics world, an outside service. Whoever owns it puts it in place with `Installed<T>`.
template <class T>
class Facility {
public:
    Facility(const Facility&) = delete;
    Facility& operator=(const Facility&) = delete;

    /// The installed one. Throws when there is none.
    static T& Instance() {
        if (_installed == nullptr) {
            throw std::logic_error(FullTypeName(typeid(T)) + " is not installed");
        }
        return *_installed;
    }

protected:
    Facility() = default;
    ~Facility() = default;

private:
    friend class Installed<T>;

    static inline T* _installed = nullptr;
};

/// Owns a facility and makes it `T::Instance()` for as long as it lives.
/// Create it before, and destroy it after, any other thread that uses the facility.
template <class T>
class Installed {
public:
    Installed() : Installed(std::make_unique<T>()) {}

    explicit Installed(std::unique_ptr<T> facility) : _facility(std::move(facility)) {
        Facility<T>::_installed = _facility.get();
    }

    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;

    ~Installed() {
        _facility.reset();
        Facility<T>::_installed = nullptr;
    }

    T& operator*() const { return *_facility; }
    T* operator->() const { return _facility.get(); }

private:
    std::unique_ptr<T> _facility;
};

} // namespace engine
