#pragma once

#include <concepts>
#include <cstdint>

namespace leap {

class Component;
class Collider2D;
struct Collision2D;

/// The contact hooks a component overrides, one bit each. Physics calls a hook, and builds
/// the record it takes, only for components whose type has that bit.
enum class ContactHooks : std::uint8_t {
    None = 0,
    CollisionEnter = 1u << 0u,
    CollisionStay = 1u << 1u,
    CollisionExit = 1u << 2u,
    TriggerEnter = 1u << 3u,
    TriggerStay = 1u << 4u,
    TriggerExit = 1u << 5u,
    All = 0x3Fu,
};

constexpr ContactHooks operator|(ContactHooks a, ContactHooks b) {
    return static_cast<ContactHooks>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

/// True when `hooks` has any bit of `wanted`.
constexpr bool hasAny(ContactHooks hooks, ContactHooks wanted) {
    return (static_cast<std::uint8_t>(hooks) & static_cast<std::uint8_t>(wanted)) != 0;
}

/// The hooks component type T overrides, read off its declarations at compile time: a
/// hook still named by `Component`'s own member is not overridden. A hook T declares but
/// hides from view (private) counts as overridden, so nothing is ever skipped wrongly.
template <class T>
constexpr ContactHooks contactHooksOf() {
    using CollisionHook = void (Component::*)(const Collision2D&);
    using TriggerHook = void (Component::*)(Collider2D&);
    ContactHooks hooks = ContactHooks::None;
    if constexpr (!requires {
                      { &T::onCollisionEnter2D } -> std::same_as<CollisionHook>;
                  }) {
        hooks = hooks | ContactHooks::CollisionEnter;
    }
    if constexpr (!requires {
                      { &T::onCollisionStay2D } -> std::same_as<CollisionHook>;
                  }) {
        hooks = hooks | ContactHooks::CollisionStay;
    }
    if constexpr (!requires {
                      { &T::onCollisionExit2D } -> std::same_as<CollisionHook>;
                  }) {
        hooks = hooks | ContactHooks::CollisionExit;
    }
    if constexpr (!requires {
                      { &T::onTriggerEnter2D } -> std::same_as<TriggerHook>;
                  }) {
        hooks = hooks | ContactHooks::TriggerEnter;
    }
    if constexpr (!requires {
                      { &T::onTriggerStay2D } -> std::same_as<TriggerHook>;
                  }) {
        hooks = hooks | ContactHooks::TriggerStay;
    }
    if constexpr (!requires {
                      { &T::onTriggerExit2D } -> std::same_as<TriggerHook>;
                  }) {
        hooks = hooks | ContactHooks::TriggerExit;
    }
    return hooks;
}

}  // namespace leap
