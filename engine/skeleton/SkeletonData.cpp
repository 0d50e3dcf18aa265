/*
 * Turns a skeleton's JSON file and its atlas into checked, shared data, and works out curve values
 * between keys. Names are resolved to list indices while reading, so drawing needs no lookups by
 * name. A fault found on the way throws; the loading function catches it, reports it against the
 * file it concerns and returns null. Data is remembered by weak pointers under its pair of paths,
 * so a second request finds it only while someone still holds it.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Files.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using Indices = std::map<std::string, int, std::less<>>;

/// Keeps every number in a file far inside what a float can hold.
constexpr double kLargestNumber = 1e6;

const std::map<std::string, Curve::Ease> kEases{{"linear", Curve::Ease::Linear},
                                                {"in", Curve::Ease::In},
                                                {"out", Curve::Ease::Out},
                                                {"smooth", Curve::Ease::Smooth}};

// Each ease runs from 0 to 1 as t does; halfway, In gives 0.25, Out 0.75 and the others 0.5.
float eased(Curve::Ease ease, float t) {
    switch (ease) {
        case Curve::Ease::In: return t * t;
        case Curve::Ease::Out: return t * (2 - t);
        case Curve::Ease::Smooth: return t * t * (3 - 2 * t);
        case Curve::Ease::Linear: break;
    }
    return t;
}

void require(bool condition, const char* fault) {
    if (!condition) throw std::runtime_error(fault);
}

template <class Map>
const auto& named(const Map& map, const std::string& name, const std::string& kind) {
    const auto found = map.find(name);
    if (found == map.end()) throw std::runtime_error("unknown " + kind + " " + name);
    return found->second;
}

Json readJson(std::string_view path) {
    const auto text = readAsset(path);
    require(text.has_value(), "cannot be read");
    return Json::parse(*text);
}

/// A list or object that may be left out.
const Json& optional(const Json& object, const char* name) {
    // A null value has no entries, so callers can loop over it without asking; being static, it
    // outlives the reference handed out.
    static const Json nothing;
    return object.contains(name) ? object.at(name) : nothing;
}

float number(const Json& json) {
    const auto value = json.get<double>();
    // Tested as a double, before the value is narrowed.
    require(std::abs(value) <= kLargestNumber, "a number is too large");
    return static_cast<float>(value);
}

Rect rect(const Json& json) {
    return {number(json.at(0)), number(json.at(1)), number(json.at(2)), number(json.at(3))};
}

/// Reads a list of [frame, ...] entries, which must be in order and inside the animation.
template <class Entry, class Read>
std::vector<Entry> timeline(const Json& list, float frames, Read read) {
    std::vector<Entry> entries;
    entries.reserve(list.size());
    for (const Json& entry : list) {
        const float frame = number(entry.at(0));
        // Equal frames are allowed: of two keys at 10, the first ends the approach and the second
        // holds from there, which makes a jump.
        require(frame >= (entries.empty() ? 0 : entries.back().frame) && frame <= frames,
                "a key or event is out of order or outside its animation");
        entries.push_back(read(frame, entry));
    }
    return entries;
}

Curve curve(const Json& tracks, const char* name, float frames) {
    return {timeline<Curve::Key>(optional(tracks, name), frames, [](float frame, const Json& key) {
        const auto ease = key.size() > 2 ? named(kEases, key.at(2), "ease") : Curve::Ease::Linear;
        return Curve::Key{frame, number(key.at(1)), ease};
    })};
}

Sheet readAtlas(std::string_view path) {
    const Json atlas = readJson(path);
    const Picture image = loadPicture(siblingAsset(path, atlas.at("image").get<std::string>()));
    require(static_cast<bool>(image), "its image cannot be read");
    Sheet pictures;
    for (const auto& [name, region] : atlas.at("pictures").items()) {
        pictures[name] = image.cut(rect(region));
        // A region whose cut comes out in another size fails the load here, not later on screen.
        require(pictures[name].size() == rect(region).size(), "a picture lies outside the image");
    }
    return pictures;
}

// Serves one file: the lists grow in it and are moved out at the end.
class Reader {
public:
    SkeletonData read(const Json& file, const Sheet& atlas) {
        // The order matters: slots name bones and shapes, and animations name bones, shapes and
        // slots.
        for (const Json& bone : file.at("bones")) addBone(bone);
        for (const Json& shape : file.at("shapes")) addShape(shape, atlas);
        for (const Json& slot : file.at("slots")) addSlot(slot);
        // Gives the rest animation an empty track for each bone and slot. Other animations start
        // as copies of it, so indexing their tracks by bone or slot stays in range.
        data_.rest.bones.resize(data_.bones.size());
        data_.rest.slots.resize(data_.slots.size());
        for (const auto& [name, json] : file.at("animations").items())
            data_.animations[name] = animation(json);
        if (file.contains("tint")) data_.tintStrength = number(file.at("tint"));
        require(data_.tintStrength >= 0 && data_.tintStrength <= 1, "the tint is not between 0 and 1");
        return std::move(data_);
    }

private:
    static void enrol(Indices& indices, const Json& entry) {
        // The size is taken before the insertion, so the index equals the entry's place in its
        // list. This holds only while each entry added is enrolled exactly once.
        require(indices.emplace(entry.at("name"), static_cast<int>(indices.size())).second,
                "a name is used twice");
    }

    static int indexOrNone(const Indices& indices, const Json& name, const char* kind) {
        // A null name means none, which lets a shape key empty its slot.
        return name.is_null() ? SkeletonData::kNone : named(indices, name, kind);
    }

    void addBone(const Json& bone) {
        const Json& at = bone.at("at");
        // The parent is looked up before the bone itself is enrolled, so a bone can hang only on
        // an earlier one and no cycle can arise.
        data_.bones.push_back(
            {indexOrNone(bones_, optional(bone, "parent"), "bone"), {number(at.at(0)), number(at.at(1))}});
        enrol(bones_, bone);
    }

    void addShape(const Json& shape, const Sheet& atlas) {
        const Json& picture = optional(shape, "picture");
        data_.shapes.push_back(
            {rect(shape.at("rect")), picture.is_null() ? Picture{} : named(atlas, picture, "picture")});
        enrol(shapes_, shape);
    }

    void addSlot(const Json& slot) {
        data_.slots.push_back({named(bones_, slot.at("bone"), "bone"),
                               indexOrNone(shapes_, optional(slot, "shape"), "shape"),
                               slot.value("additive", false) ? Blend::Additive : Blend::Normal});
        enrol(data_.slotIndices, slot);
    }

    SkeletonData::SlotTrack slotTrack(const Json& tracks, float frames) const {
        const auto shapeKey = [this](float frame, const Json& key) {
            return SkeletonData::ShapeKey{frame, indexOrNone(shapes_, key.at(1), "shape")};
        };
        return {{curve(tracks, "red", frames), curve(tracks, "green", frames), curve(tracks, "blue", frames),
                 curve(tracks, "alpha", frames)},
                timeline<SkeletonData::ShapeKey>(optional(tracks, "shape"), frames, shapeKey)};
    }

    SkeletonData::Animation animation(const Json& json) const {
        SkeletonData::Animation result = data_.rest;
        const float frames = result.frames = number(json.at("frames"));
        // Each round of a loop takes this length off the clock; with a length of 0 a looping
        // skeleton would never finish its step.
        require(frames >= 1, "an animation is shorter than a frame");
        for (const auto& [name, tracks] : optional(json, "bones").items()) {
            // Curves that the file leaves out stay empty and yield their rest value.
            result.bones[named(bones_, name, "bone")] = {
                curve(tracks, "x", frames), curve(tracks, "y", frames), curve(tracks, "turn", frames),
                curve(tracks, "scaleX", frames), curve(tracks, "scaleY", frames)};
        }
        for (const auto& [name, tracks] : optional(json, "slots").items()) {
            result.slots[named(data_.slotIndices, name, "slot")] = slotTrack(tracks, frames);
        }
        result.events = timeline<SkeletonData::Event>(optional(json, "events"), frames,
                                                      [](float frame, const Json& event) {
                                                          return SkeletonData::Event{frame, event.at(1)};
                                                      });
        return result;
    }

    SkeletonData data_;
    Indices bones_;
    Indices shapes_;
};

struct DataInUse : std::map<std::pair<std::string, std::string>, std::weak_ptr<const SkeletonData>> {};

}  // namespace

float Curve::at(float frame, float rest) const {
    if (keys.empty()) return rest;
    // Finds the first key after the frame. The key before that one is not later than the frame, so
    // the span divided by below is never zero.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    // With keys of 0 at frame 10 and 8 at frame 20, frame 15 gives 4 when linear and 2 with In.
    const float share = eased(next->ease, (frame - last.frame) / (next->frame - last.frame));
    return last.value + (next->value - last.value) * share;
}

std::shared_ptr<const SkeletonData> loadSkeletonData(std::string_view jsonPath, std::string_view atlasPath) {
    // A new pair gets an empty weak pointer. A failed read leaves it empty, so the next call tries
    // again.
    auto& inUse = perRun<DataInUse>()[{std::string(jsonPath), std::string(atlasPath)}];
    if (auto data = inUse.lock()) return data;

    std::string_view reading = jsonPath;
    try {
        const Json file = readJson(jsonPath);
        reading = atlasPath;
        const Sheet atlas = readAtlas(atlasPath);
        // From here on a fault is laid to the skeleton file, even a picture name that the atlas
        // lacks.
        reading = jsonPath;
        auto data = std::make_shared<const SkeletonData>(Reader().read(file, atlas));
        inUse = data;
        return data;
    } catch (const std::exception& fault) {
        reportBadResource(reading, fault.what());
        return nullptr;
    }
}

}  // namespace engine
