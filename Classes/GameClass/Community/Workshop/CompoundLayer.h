/// The sub-panel that makes stones from those of the tiers below, one tier at a time.
/// The row of stone N is named "stoneN", and the boxes of the path "path1" onward.
#pragma once

#include "GameClass/Community/Workshop/BuildSubLayer.h"
#include "GameClass/Community/Workshop/Rules/Compounding.h"
#include "GameClass/Community/Workshop/WorkshopLook.h"

class CompoundLayer : public BuildSubLayer {
public:
    // Choosing and making (CompoundLayer.cpp)

    CompoundLayer() : BuildSubLayer("CompoundLayer") {}
    static CompoundLayer* create(PendingAdvance* pending) { return engine::create<CompoundLayer>(pending); }
    using BuildSubLayer::init;
    bool init(PendingAdvance* pending);
    /// The item is not used.
    void setData(const ItemDB* item) override;
    void equipBuild() override;

private:
    /// The choice stands still during a run.
    bool isSynthesising() const { return !synthesisQueue.empty(); }
    /// Starts the path at that stone.
    void replaceItemDB(int stoneId);
    /// Goes down to the stone that the current one is made from.
    void pushItemDB();
    /// Goes back to that place on the path.
    void popItemDB(std::size_t place);
    void changeCount(int change);

    void quickSynthesis();
    void synthesis();
    void endRun();

    // The list, the path and the detail (CompoundLayerViews.cpp)

    void updateBag();
    engine::Node* addRow(int stoneId);
    void setItemNodeData(engine::Node* row, const ItemDB& stack);
    void onRowTouched(engine::Widget* row, engine::TouchPhase phase, int stoneId);
    void updateItemDBs();
    void showDetail(const _SynthesisData& shown);
    void showPath();
    ItemBox* addPathBox();

    engine::Node* bagNode = nullptr;
    engine::Node* detailNode = nullptr;
    /// The path: the stone picked from the list, then each one gone down to. The last is in the detail.
    std::vector<_SynthesisData> synthesisStack;
    /// The steps left of a run; the last is done first.
    std::vector<_SynthesisData> synthesisQueue;
    std::vector<ItemBox*> pathItemBoxes;
    ItemBox* preItemBox = nullptr;
    ItemBox* nextItemBox = nullptr;
    engine::Button* strengthBtn = nullptr;
    PendingAdvance* pending_ = nullptr;
};
