/*
 * Sends lines to the host's log and keeps reported faults for tools and tests. The three reporters
 * build one text each and hand it to `record`, which logs it and then stores it until `takeFaults`
 * empties the list. That list outlives a run, while the set of resource reports already made
 * belongs to one run.
 */
#include "engine/core/Log.h"

#include <set>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Lifetime.h"
#include "engine/host/Runtime.h"

namespace engine {
namespace {

// Nobody takes the faults of a game that is being played.
constexpr std::size_t kMostFaultsKept = 1000;

std::vector<Fault> faults;

struct ReportedResources {
    std::set<std::string> lines;
};

void record(Fault::Kind kind, std::string text) {
    logLine(text);
    // Past the limit a fault is still logged, just not stored.
    if (faults.size() < kMostFaultsKept) faults.push_back({kind, std::move(text)});
}

}  // namespace

void logLine(std::string_view text) {
    if (hostSetup().log) hostSetup().log(text);
}

void reportFailedAssertion(std::string_view message, SourcePlace place) {
    record(Fault::Kind::Assertion, format("Assert failed: %s", message));
    logLine(format("%s function:%s line:%d", place.file, place.function, place.line));
}

void reportBadResource(std::string_view path, std::string_view reason) {
    std::string line = format("%s: %s", path, reason);
    // The set compares whole lines, so the same path with another reason is reported again.
    if (perRun<ReportedResources>().lines.insert(line).second) record(Fault::Kind::Resource, std::move(line));
}

void showMessageBox(std::string_view text, std::string_view title) {
    record(Fault::Kind::MessageBox, format("%s: %s", title, text));
    if (hostSetup().messageBox) hostSetup().messageBox(std::string(text), std::string(title));
}

std::vector<Fault> takeFaults() {
    return std::exchange(faults, {});
}

}  // namespace engine
