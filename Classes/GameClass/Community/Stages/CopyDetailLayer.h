/// The popup that shows a stage before it is played, and the one place where the hub starts a stage.
#pragma once

#include "GameClass/Widgets/ZupLayer.h"

struct Copy_t;

class CopyDetailLayer : public ZupLayer {
public:
    CopyDetailLayer() : ZupLayer("CopyDetailLayer") {}
    /// Joins the running scene under `kCopyDetailTag`, the mark of a story copy. Null without a copy.
    static CopyDetailLayer* create(Copy_t* copy) { return engine::create<CopyDetailLayer>(copy); }
    /// A special copy's popup, which has the tag 0, growing out of a window point.
    static void openSpecial(Copy_t* copy, engine::Vec2 from);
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

    Copy_t* copy = nullptr;
};
