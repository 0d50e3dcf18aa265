/// The desktop's loop: 60 steps a second on any display, with the mouse, fingers and keys as touches.
#pragma once

namespace engine {
class Application;
class Window;
}  // namespace engine

/// Runs the launched game until it or the player ends it. Returns the exit code.
int runMainLoop(engine::Application& app, engine::Window& window);
