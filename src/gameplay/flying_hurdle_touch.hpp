#pragma once

namespace leap {

class Collider2D;

/// What an egg, snowball or fireball does to the character it touches during a run: once
/// per character, it is knocked up and out of its solid shape, so it drops through the
/// platforms and can no longer complete the level. Other objects are ignored.
void flyingHurdleTouched(Collider2D& other);

}  // namespace leap
