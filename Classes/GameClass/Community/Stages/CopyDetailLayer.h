/// The popup that shows a stage before it is played, and the one place where the hub starts a stage.
#pragma once

#include "GameClass/Widgets/ZupLayer.h"

struct Copy_t;

class CopyDetailLayer : public ZupLayer {
public:
    CopyDetailLayer() : ZupLayer("CopyDetailLayer") {}
    /// Joins the running scene under `kCopyDetailTag`, the mark of a story copy; give a special copy's popup
    /// the tag 0. Null without a copy.
    static CopyDetailLayer* create(Copy_t* copy) { return engine::create<CopyDetailLayer>(copy); }
    using ZupLayer::init;
    bool init(Copy_t* shown);

    /// Grows out of a window point.
    void startAction(engine::Vec2 from);
    /// Remembers a story copy or counts a special copy's entry, and starts the battle. A copy without
    /// missions is logged and refused.
    void enterCopy();

private:
    void showConditions();
    void showRewards();
    void showHero();
    void close();

    Copy_t* copy = nullptr;
};
