/*
 * Runs the actions of one node: `add` queues an entry, `step` creates its motion on the first step
 * and advances it until the duration is reached, and stopping both marks and removes the entry.
 */
#include "engine/action/Motion.h"

#include <algorithm>

namespace engine {

void Motions::add(Action action, int tag) {
    entries_.push_back(std::make_shared<Entry>(Entry{std::move(action), tag}));
}

void Motions::stop(int tag) {
    // The mark reaches the copy of the list that a running `step` walks, so an entry stopped by an
    // earlier callback is skipped.
    std::erase_if(entries_, [tag](const auto& entry) { return entry->stopped = entry->tag == tag; });
}

void Motions::stopAll() {
    for (const auto& entry : entries_) entry->stopped = true;
    entries_.clear();
}

bool Motions::has(int tag) const {
    return std::ranges::find(entries_, tag, &Entry::tag) != entries_.end();
}

void Motions::step(Node& node, double seconds) {
    // Callbacks change the list, hence the copy.
    const auto entries = entries_;
    for (const auto& entry : entries) {
        if (entry->stopped) continue;
        if (!entry->motion) entry->motion = entry->action.start(node);
        entry->time += seconds;
        const bool ends = entry->time + kTimeSlack >= entry->action.duration();
        entry->motion->advanceTo(ends ? entry->action.duration() : entry->time, entry->stopped);
        if (ends) std::erase(entries_, entry);
    }
}

}  // namespace engine
