/*
 * Keeps callbacks under string keys and fires those whose wait has reached their interval as
 * `step` adds time. A removed entry is also marked stopped, because a `step` under way still holds
 * it in its copy of the list.
 */
#include "engine/action/Timers.h"

#include <algorithm>

#include "engine/action/Motion.h"

namespace engine {

struct Timers::Entry {
    std::string key;
    double interval = 0;
    bool repeats = false;
    std::function<void()> callback;
    double waited = 0;
    bool stopped = false;
};

void Timers::every(std::string key, float interval, std::function<void()> callback) {
    set(std::move(key), interval, true, std::move(callback));
}

void Timers::after(std::string key, float delay, std::function<void()> callback) {
    set(std::move(key), delay, false, std::move(callback));
}

void Timers::set(std::string key, float interval, bool repeats, std::function<void()> callback) {
    const auto found = std::ranges::find(entries_, key, &Entry::key);
    Entry& entry = found != entries_.end() ? **found : *entries_.emplace_back(std::make_shared<Entry>());
    entry = {std::move(key), interval, repeats, std::move(callback), entry.waited};
}

void Timers::stop(std::string_view key) {
    const auto found = std::ranges::find(entries_, key, &Entry::key);
    if (found == entries_.end()) return;
    (*found)->stopped = true;
    entries_.erase(found);
}

void Timers::stopAll() {
    for (const auto& entry : entries_) entry->stopped = true;
    entries_.clear();
}

bool Timers::has(std::string_view key) const {
    return std::ranges::find(entries_, key, &Entry::key) != entries_.end();
}

void Timers::step(double seconds) {
    // Callbacks change the list and may replace themselves, hence the copies.
    const auto entries = entries_;
    for (const auto& entry : entries) {
        if (entry->stopped) continue;
        entry->waited += seconds;
        if (entry->waited + kTimeSlack < entry->interval) continue;
        // The remainder carries over so that the pace does not drift, but it is capped at one
        // step. An interval cut from 10 to 1 after 5 seconds thus fires once and goes on at the
        // new pace, without a burst to catch up.
        entry->waited = std::min(entry->waited - entry->interval, seconds);
        const auto callback = entry->callback;
        // Removed before the call, so the callback can set the same key again and get a fresh
        // entry.
        if (!entry->repeats) stop(entry->key);
        callback();
    }
}

}  // namespace engine
