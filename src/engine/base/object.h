#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace engine {

/// Something that others may outlive. They hold it through a `Ref`, which knows when it is gone.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    bool IsDestroyed() const { return _life == nullptr; }

    /// Expires when this object is destroyed.
    std::weak_ptr<const void> Lifetime() const { return _life; }

protected:
    Object() = default;

    /// Makes every reference read as none from now on, ahead of the destructor.
    void MarkDestroyed() { _life.reset(); }

private:
    std::shared_ptr<const void> _life = std::make_shared<char>();
};

[[noreturn]] void ThrowAbsent(const std::type_info& type);

/// A checked reference to an `Object`. It owns nothing and reads as none once its target is destroyed.
/// Going through a reference that reads as none throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _life(target ? target->Lifetime() : std::weak_ptr<const void>()) {}
    Ref(T& target) : Ref(&target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.Get()) {}

    /// The target, or null.
    T* Get() const { return _life.expired() ? nullptr : _target; }

    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const { return &**this; }

    T& operator*() const {
        if (_life.expired()) {
            ThrowAbsent(typeid(T*));
        }
        return *_target;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    std::weak_ptr<const void> _life;
};

} // namespace engine
