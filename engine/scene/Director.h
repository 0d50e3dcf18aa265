/// Runs the scene stack, one step of 1/60 s at a time.
#pragma once

#include <vector>

#include "engine/scene/Scene.h"

namespace engine {

class Director {
public:
    /// The host's surface, in pixels.
    Size frameSize() const { return frameSize_; }
    void setFrameSize(Size size) { frameSize_ = windowSize_ = size; }
    /// The window as the game sees it. The host shows all of it, with borders if need be.
    Size windowSize() const { return windowSize_; }
    void setDesignSize(Size size) { windowSize_ = size; }

    /// Null before the first scene. Every change of scene takes place at the end of the frame.
    Scene* runningScene() const { return running_; }
    /// Replaces the top scene, or starts the first. With a fade the new scene runs at once and rises from
    /// black.
    void replaceScene(Scene* scene, float fadeSeconds = 0);
    /// The scene below stands still until this one is popped.
    void pushScene(Scene* scene);
    void popScene();

    /// Timers of services that outlive scenes.
    Timers& timers() { return timers_; }

    /// While not animating, the host neither steps nor draws.
    bool isAnimating() const { return animating_; }
    void setAnimating(bool animating) { animating_ = animating; }

    /// Actions, then updates, then timers, then `endFrame`.
    void step();
    /// Changes the scene if that was asked for, and frees what nothing holds.
    void endFrame();
    void draw(DrawList& list) const;
    /// A change of scene has been asked for in this frame.
    bool isLeavingScene() const;
    /// Counts the changes of scene.
    int sceneChanges() const { return sceneChanges_; }
    /// Lets go of every scene.
    void clear();

private:
    static void collectStepping(Node& node, std::vector<Node*>& nodes);
    void changeScene();

    Size frameSize_;
    Size windowSize_;
    std::vector<Strong<Scene>> stack_;
    Strong<Scene> running_;
    Timers timers_;
    std::vector<Node*> stepping_;
    float fadeSeconds_ = 0;
    float fadeLeft_ = 0;
    int sceneChanges_ = 0;
    bool animating_ = true;
};

Director& director();

inline Size windowSize() {
    return director().windowSize();
}

}  // namespace engine
