/// The scene switcher: every change of scene passes through it. Any floor may include this header.
#pragma once

class BattleLayer;
class HubView;
class MainScene;

enum KSceneType {
    kSceneLoad = 1,      ///< logo and title
    kSceneMain = 3,      ///< the hub; value 1 fades in
    kSceneBattle = 4,    ///< value: mission id
    kScenePrologue = 5,  ///< value: mission id
};

class GameManager {
public:
    static GameManager* sharedInstance();

    /// Empties the running scene and makes the next, which runs from the end of the frame.
    /// An unknown mission shows a message and changes nothing.
    void replaceScene(KSceneType type, int value);

    /// The scene made by the last switch, if it is of that kind; null while it is being made.
    BattleLayer* currentBattle = nullptr;
    MainScene* currentMainScene = nullptr;
    /// `currentMainScene`, for the floors that cannot know its class.
    HubView* hubView = nullptr;

    /// Units draw their body and attack boxes.
    bool isDebugDraw = false;
    /// A table's scrambled variant is read when there is one.
    bool useMiwenConfig = true;
};
