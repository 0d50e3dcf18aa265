/// The stage map: three difficulties, each one long list of chapter banners and stage cards.
/// Its sub-selection is difficulty, chapter, copy and a `KCopyAction`.
#pragma once

#include <map>
#include <vector>

#include "GameClass/Community/Hub/MainPanelLayer.h"
#include "engine/ui/TableView.h"

struct Chapter_t;
struct Copy_t;
struct Difficult_t;

enum KCopyAction { kCopyActionLocate = 0, kCopyActionOpen = 1, kCopyActionEnter = 2 };

class CopyPanelLayer : public MainPanelLayer, private engine::TableSource {
public:
    static CopyPanelLayer* create(_PanelData* data) { return engine::create<CopyPanelLayer>(data); }
    bool init(_PanelData* data) override;
    void showPanel(_PanelData* data) override;

    /// Works out from the save which stages are open.
    static void checkCopyFinish();

private:
    static constexpr float kCardWidth = 150;

    /// One place in the list: a chapter's banner, or one of its copies.
    struct Entry {
        enum class Kind { Banner, Card, Text };

        Kind kind;
        const Chapter_t* chapter;
        Copy_t* copy;

        float width() const;
    };
    /// Where a chapter's cells start and end in the list.
    struct Span {
        float start;
        float end;
    };

    void setDifficultId(int difficultId);
    void listEntries(Difficult_t& difficulty);
    void setChapterId(int chapterId);
    void scrollViewDidScroll();
    void locationCopy(int difficultId, int chapterId, int copyId);
    void locateRememberedCopy();
    void openCopy(Copy_t* copy, engine::Vec2 popupOrigin);

    // The cells (CopyPanelLayerCells.cpp)

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, int index) override;
    engine::Node* tableCellAtIndex(engine::TableView* table, int index) override;
    void tableCellTouched(engine::TableView* table, engine::Node* cell, int index) override;
    void tableCellHighlight(engine::TableView* table, engine::Node* cell) override;
    void tableCellUnhighlight(engine::TableView* table, engine::Node* cell) override;
    engine::Node* cellFor(const Entry& entry);

    std::vector<engine::Button*> difficultButtons;
    std::vector<engine::Button*> chapterButtons;
    engine::TableView* tableView = nullptr;
    std::vector<Entry> entries_;
    std::map<int, Span> chapterSpans;
    /// Cells that have left the view, by their name.
    std::map<std::string, std::vector<engine::Strong<engine::Node>>> cellPools_;
    int currentChapterId = -1;
    bool copyStateChecked = false;
};
