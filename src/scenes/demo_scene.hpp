#pragma once

namespace leap {

class World;

/// A small scene of the art set: a backdrop, a row of platforms with a character on the
/// first, and a button that plays the click sound. Object paths: "Canvas/PlayButton",
/// "Canvas/Title", "Main Camera".
void buildDemoScene(World& world);

}  // namespace leap
