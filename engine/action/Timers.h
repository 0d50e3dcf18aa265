/// Callbacks by key. Setting a key that is already set changes its callback and interval but not its wait.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Timers {
public:
    /// First after `interval` seconds, then at that pace until stopped; 0 means every step.
    void every(std::string key, float interval, std::function<void()> callback);
    /// Once, after `delay` seconds.
    void after(std::string key, float delay, std::function<void()> callback);
    void stop(std::string_view key);
    void stopAll();
    bool has(std::string_view key) const;

    bool needsStep() const { return !entries_.empty(); }
    void step(double seconds);

private:
    struct Entry;
    void set(std::string key, float interval, bool repeats, std::function<void()> callback);

    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
