#pragma once

#include <memory>

namespace leap::test {

/// A share of an object the test itself owns, for the services of a world the test ends
/// first. The share never deletes the object.
template <class T>
std::shared_ptr<T> borrowed(T& object) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
}

}  // namespace leap::test
