/// Hands fingers, keys and typed text to the running scene.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

/// What takes typed text while it has the keyboard.
class Typist {
public:
    virtual ~Typist() = default;
    virtual void type(std::string_view text) = 0;
    virtual void erase() = 0;
    virtual void loseKeyboard() = 0;
};

class Input {
public:
    /// Switching input off cancels the touches held.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    /// Fingers are numbered from 0 by the host; locations are in window coordinates.
    void touchDown(int finger, Vec2 location);
    void touchMove(int finger, Vec2 location);
    void touchUp(int finger);

    /// A held key is a finger on the centre of the front-most visible, running node that carries it.
    void keyDown(const std::string& key);
    void keyUp(const std::string& key);
    void typeText(std::string_view text);
    /// Puts the finger of a direction key down again if it has lost its control, as a pause or a new scene
    /// makes it.
    void step();

    /// Cancels every touch and forgets the keys held.
    void cancelAll();
    /// Cancels the touches that one node holds.
    void cancelFor(Node& node);
    /// Cancels a touch for everyone but `keeper`.
    void keepFor(Node& keeper, int finger);

    /// Gives the keyboard to `typist`, or takes it back with null. Keys are not fingers meanwhile.
    void setTypist(Typist* typist);
    Typist* typist() const { return typist_; }

private:
    struct Held {
        Touch touch;
        std::vector<Strong<Node>> claimants;
    };

    bool dropClaim(int finger, Node& node);
    void cancel(int finger);
    void pressKey(const std::string& key);
    const std::string* steeringKey() const;
    int fingerOf(const std::string& key);

    bool enabled_ = true;
    std::map<int, Held> held_;
    std::vector<std::string> keysDown_;
    std::map<std::string, int> keyFingers_;
    Typist* typist_ = nullptr;
};

Input& input();

/// The nodes that a new touch would be offered to, in that order.
std::vector<Node*> listenersInOrder(Node& scene);

}  // namespace engine
