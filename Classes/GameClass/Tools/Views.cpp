#include "GameClass/Tools/BattleView.h"
#include "GameClass/Tools/HubView.h"
#include "engine/scene/Director.h"

namespace {

/// A scene that is being left has been emptied and has nothing to show.
template <class View>
View* runningAs() {
    return engine::director().isLeavingScene() ? nullptr
                                               : dynamic_cast<View*>(engine::director().runningScene());
}

}  // namespace

HubView* HubView::running() {
    return runningAs<HubView>();
}

BattleView* BattleView::running() {
    return runningAs<BattleView>();
}
