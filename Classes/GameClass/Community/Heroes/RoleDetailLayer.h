/// The popup with one hero's whole attribute sheet.
#pragma once

#include "GameClass/Widgets/ZupLayer.h"

struct RoleAttr;
struct RoleDB;

/// Fills the layout's "hpText", "mpText", "attackText" and "defendText".
void showMainAttributes(engine::Node* layout, const RoleAttr& sheet);

class RoleDetailLayer : public ZupLayer {
public:
    RoleDetailLayer() : ZupLayer("RoleDetailLayer") {}
    /// Joins the running scene. Null without a hero.
    static RoleDetailLayer* create(const RoleDB* role) { return engine::create<RoleDetailLayer>(role); }
    using ZupLayer::init;
    bool init(const RoleDB* role);
};
