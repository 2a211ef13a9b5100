#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

#include "platform/engine/pool_allocator.hpp"
#include "platform/engine/small_object_pool.hpp"

namespace leap {

/// Shared by an object and every handle to it; cleared when the object is destroyed.
struct LifeToken {
    bool alive = true;
};

/// Base of everything a `Ref` can point at: game objects and components. Their memory and
/// their tokens are recycled through the SmallObjectPool, so cloning templates over and over
/// leaves the heap alone.
class Object {
public:
    static void* operator new(std::size_t bytes) { return SmallObjectPool::allocate(bytes); }
    static void operator delete(void* memory, std::size_t bytes) noexcept {
        SmallObjectPool::deallocate(memory, bytes);
    }

    Object() = default;
    virtual ~Object() { token_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// False once the object has been destroyed (at the end of the frame it was destroyed in).
    bool isAlive() const { return token_->alive; }
    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }
    /// Engine bookkeeping: handles test false from now on, before the object is freed.
    void endLife() { token_->alive = false; }

private:
    std::shared_ptr<LifeToken> token_ = std::allocate_shared<LifeToken>(PoolAllocator<LifeToken>{});
};

/// A weak handle to a game object or component. It tests false once the target has been
/// destroyed, so stale references are caught rather than followed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: an empty handle, as a null reference would be
    Ref(T* target)          // NOLINT: handles are made freely from objects
        : target_(target), token_(target != nullptr ? objectOf(target)->lifeToken() : nullptr) {}
    Ref(T& target) : Ref(&target) {}  // NOLINT

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT

    /// The target, or null when it is gone.
    T* get() const { return token_ && token_->alive ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        assert(get() != nullptr && "Ref: the target has been destroyed");
        return target_;
    }
    T& operator*() const { return *operator->(); }
    void reset() { *this = Ref(); }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    static const Object* objectOf(const T* target) { return static_cast<const Object*>(target); }

    T* target_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

}  // namespace leap
