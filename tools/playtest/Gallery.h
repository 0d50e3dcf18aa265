/// `playtest gallery DIR [SECTION]`: a picture of every screen. Gallery.cpp lists the sections.
#pragma once

#include <string>

#include "tools/playtest/Playtest.h"

/// What a section works with: a launched game on the logo, and the folder for its pictures.
class Gallery {
public:
    Gallery(Playtest& playtest, std::string folder) : game(playtest), folder_(std::move(folder)) {}

    /// Saves the screen as NAME.png.
    void shot(const std::string& name);
    void save(const std::string& name, const engine::Bitmap& picture);
    /// Taps the node and waits; one that is not there fails the command.
    void tap(std::string_view name, int frames = 30);
    /// Fails the command, saying what could not be shown, unless the condition holds. Returns the condition.
    bool require(bool condition, const std::string& what);

    int pictures() const { return pictures_; }
    bool passed() const { return passed_; }

    Playtest& game;

private:
    std::string folder_;
    int pictures_ = 0;
    bool passed_ = true;
};

// GalleryFigures.cpp
void showTitleScreens(Gallery& gallery);
void showPoseSheets(Gallery& gallery);

// GalleryBattle.cpp
void showBattleScreens(Gallery& gallery);
void showMaps(Gallery& gallery);

// GalleryDaily.cpp
void showDailyScreens(Gallery& gallery);

// GalleryHeroes.cpp
void showHeroScreens(Gallery& gallery);

// GalleryHub.cpp
void showHubScreens(Gallery& gallery);

// GalleryWorkshop.cpp
void showWorkshopScreens(Gallery& gallery);

// GalleryLessons.cpp
void showLessons(Gallery& gallery);
