/*
 * Photographs the game's screens into a folder of PNG files, section by section. The command
 * checks its arguments and makes the folder first, then launches the game for each chosen section
 * in table order and hands it one shared Gallery. Sections drive the game through that object,
 * whose checks note a failure and let the run go on, so the count and verdict at the end cover
 * every section that ran.
 */
#include "tools/playtest/Gallery.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "engine/render/Bitmap.h"
#include "tools/playtest/Commands.h"

namespace {

struct Section {
    std::string_view name;
    void (*show)(Gallery&);
};

constexpr Section kSections[] = {
    {"title", showTitleScreens},       {"poses", showPoseSheets},
    {"battle", showBattleScreens},     {"maps", showMaps},
    {"daily", showDailyScreens},       {"hub", showHubScreens},
    {"workshop", showWorkshopScreens}, {"heroes", showHeroScreens},
    {"lessons", showLessons},
};

}  // namespace

void Gallery::shot(const std::string& name) {
    save(name, game.picture());
}

void Gallery::save(const std::string& name, const engine::Bitmap& picture) {
    // Only a picture that reached the disk is counted; a failed save marks the run as failed.
    if (require(engine::savePng(picture, folder_ + "/" + name + ".png"), name)) ++pictures_;
}

void Gallery::tap(std::string_view name, int frames) {
    // A missing node does not cut the wait short, so later steps keep their timing.
    require(game.tap(name), "what lies behind " + std::string(name));
    game.wait(frames);
}

bool Gallery::require(bool condition, const std::string& what) {
    // `fail` returns false, so the flag can only drop, and a later success never restores it.
    if (!condition) passed_ = fail("cannot show " + what);
    return condition;
}

bool runGallery(Playtest& game, const Arguments& arguments) {
    if (arguments.empty() || arguments.size() > 2)
        throw BadArguments("gallery needs a folder, and at most one section");
    if (arguments.size() == 2 &&
        std::ranges::find(kSections, arguments[1], &Section::name) == std::end(kSections))
        throw BadArguments("there is no section " + arguments[1]);
    std::error_code ignored;  // A folder that cannot be made is the disk's fault, not the command line's.
    if (std::filesystem::exists(arguments[0], ignored) &&
        !std::filesystem::is_directory(arguments[0], ignored))
        throw BadArguments(arguments[0] + " is not a folder");
    std::filesystem::create_directories(arguments[0]);

    Gallery gallery(game, arguments[0]);
    for (const Section& section : kSections) {
        if (arguments.size() == 2 && arguments[1] != section.name) continue;
        game.launch();
        section.show(gallery);
        // Faults are collected before the restart and fail the run, even if every picture was
        // saved.
        for (const std::string& fault : game.takeFaults()) gallery.require(false, fault);
        game.restart();  // A section may change the tables.
    }
    std::cout << "pictures=" << gallery.pictures() << '\n';
    return gallery.passed();
}
