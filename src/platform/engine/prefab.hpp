#pragma once

#include <functional>
#include <string>
#include <utility>

namespace leap {

class GameObject;
class World;

/// A template: a builder that creates a fresh hierarchy in a world and wires its own
/// internal references. `instantiate` runs it; an empty prefab builds nothing.
class Prefab {
public:
    using Builder = std::function<GameObject&(World&)>;

    Prefab() = default;
    Prefab(std::string name, Builder builder)
        : name_(std::move(name)), builder_(std::move(builder)) {}

    const std::string& name() const { return name_; }
    explicit operator bool() const { return static_cast<bool>(builder_); }
    GameObject& build(World& world) const { return builder_(world); }

private:
    std::string name_;
    Builder builder_;
};

}  // namespace leap
