#include "tools/playtest/check/ContentCheck.h"

#include <cstdio>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Picture.h"
#include "engine/scene/Director.h"
#include "tools/playtest/Commands.h"
#include "tools/playtest/check/Subject.h"

using namespace check;

namespace {

void checkTablesParse(Findings& findings) {
    for (const ConfigTable* table : config().tables()) {
        Subject(findings, table).require(table->error().empty(), "%s", table->error());
    }
    // The tables have reported the same to the engine.
    engine::takeFaults();
}

/// Loads every file of a kind, whether a table names it or only the code does.
template <class Loader>
void checkEvery(Findings& findings, std::string_view ending, Loader load) {
    for (const std::string& path : engine::listAssets(ending)) {
        load(Subject(findings, path), path);
        engine::director().endFrame();
    }
    engine::dropUnusedPictures();
}

void checkFiles(Findings& findings) {
    checkEvery(findings, ".zub",
               [](const Subject& file, const std::string& path) { file.requireLayout(path); });
    checkEvery(findings, ".plist", [](const Subject& file, const std::string& path) {
        engine::loadSheet(path);
        file.requireLoaded();
    });
}

}  // namespace

std::vector<std::string> checkContent(const std::string& sourceFolder) {
    Findings findings;
    checkTablesParse(findings);
    // An empty table would make every reference into it a fault, and bury the one that matters.
    if (!findings.faults.empty()) return findings.faults;

    engine::director().replaceScene(engine::make<engine::Scene>());
    engine::director().endFrame();
    for (const auto rules : {checkFiles, checkItems, checkLoot, checkProgress, checkRewards, checkInterface,
                             checkFighters, checkCopies, checkMissions}) {
        rules(findings);
    }
    checkCode(findings, sourceFolder);
    return findings.faults;
}

bool runCheck(Playtest&, const Arguments&) {
    const std::vector<std::string> faults = checkContent();
    for (const std::string& fault : faults) std::fprintf(stderr, "%s\n", fault.c_str());
    std::printf("faults=%zu\n", faults.size());
    return faults.empty();
}
