/// Bursts a dead unit's body into pieces that fly, spin, bounce on the terrain and vanish.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

class BattleLayer;
class PersonBase;

class ExplosionEffect {
public:
    ExplosionEffect();
    ~ExplosionEffect();
    ExplosionEffect(const ExplosionEffect&) = delete;
    ExplosionEffect& operator=(const ExplosionEffect&) = delete;

    static ExplosionEffect* sharedInstance();
    /// Pieces still flying stay where they are and go with the map.
    static void purgeInstance();

    void createEffect(const PersonBase& unit);
    size_t pieceCount() const { return pieces.size(); }

private:
    struct Piece {
        engine::Weak<engine::Node> sprite;
        engine::Vec2 velocity;  ///< Units a second.
    };

    engine::Node* getZupNode(const PersonBase& unit);
    void update();
    /// False when the piece is finished.
    static bool move(Piece& piece, const BattleLayer& battle);

    std::vector<Piece> pieces;
    std::map<std::string, engine::Strong<engine::Node>> layoutCache;
};
