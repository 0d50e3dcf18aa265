/*
 * Loads pictures and sprite sheets on first use and hands out copies that share one texture. A
 * picture's header gives its size at once, while the pixels are read from the file again when the
 * texture is asked for them. Frames of a sheet are cuts of one whole picture, so the reference
 * count of that texture tells `dropUnusedPictures` what is still in use. Empty results are cached
 * too, so a bad file is not read again on every request.
 */
#include "engine/render/Picture.h"

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Xml.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

struct Caches {
    Sheet pictures;
    std::map<std::string, std::shared_ptr<const Sheet>, std::less<>> sheets;
    std::map<std::string, std::shared_ptr<const Sheet>, std::less<>> addedSheets;
};

/// The numbers after "name=" in an image's comment.
std::vector<float> noted(std::string_view comment, std::string_view name) {
    // The first note that matches wins; without one the list is empty and the caller falls back to
    // its default.
    for (const std::string_view note : split(comment, ' ')) {
        if (note.starts_with(name)) return parseFloats(note.substr(name.size()));
    }
    return {};
}

std::optional<Bitmap> readPixels(const std::string& path) {
    auto bitmap = decodeImage(readAsset(path).value_or(""));
    if (!bitmap) reportBadResource(path, "its pixels cannot be decoded");
    return bitmap;
}

Picture readPicture(const std::string& path) {
    constexpr float kLeastDensity = 0.01f;
    const auto bytes = readAsset(path);
    const auto header = bytes ? readImageHeader(*bytes) : std::nullopt;
    if (!header) {
        reportBadResource(path, bytes ? "not a whole PNG or JPEG image" : "missing");
        return {};
    }
    const auto densities = noted(header->comment, "density=");
    // The floor keeps the division below from meeting zero or a negative density. An image 200
    // pixels wide at density 2 is 100 units wide.
    const float density = densities.empty() ? 1 : std::max(densities[0], kLeastDensity);
    const auto slice = noted(header->comment, "slice=");
    return {std::make_shared<Texture>(path, density, [path] { return readPixels(path); }),
            {Vec2{}, Size{header->width, header->height} * (1 / density)},
            slice.size() == 4 ? Insets{slice[0], slice[1], slice[2], slice[3]} : Insets{}};
}

Sheet readSheet(std::string_view path) {
    const auto document = loadXml(path, "Sheet");
    if (!document) return {};
    const auto& root = *document->RootElement();
    const Picture whole = loadPicture(siblingAsset(path, attribute(root, "picture")));
    if (!whole) return {};
    Sheet frames;
    for (auto* frame = root.FirstChildElement("Frame"); frame; frame = frame->NextSiblingElement("Frame")) {
        const auto rect = parseFloats(attribute(*frame, "rect"));
        if (rect.size() != 4 || attribute(*frame, "name").empty()) {
            reportBadResource(path, format("line %d: a frame needs a name and a rect", frame->GetLineNum()));
            return {};
        }
        // A repeated name keeps its first frame.
        frames.emplace(attribute(*frame, "name"), whole.cut({rect[0], rect[1], rect[2], rect[3]}));
    }
    return frames;
}

/// Something holds its texture besides its own frames and the picture cache.
bool isShown(const Sheet& sheet) {
    // A sheet of 3 frames whose whole picture is cached accounts for 4 holders, so a fifth means
    // use elsewhere. An empty sheet counts as not shown.
    return !sheet.empty() && sheet.begin()->second.texture.use_count() > static_cast<long>(sheet.size()) + 1;
}

}  // namespace

std::string Picture::path() const {
    return texture ? texture->path() : std::string();
}

Picture Picture::cut(const Rect& part) const {
    // `part` moves from the picture's own corner to the texture's before it is cut; the insets are
    // not carried over.
    return {texture, region.intersection(part.movedBy(region.origin())), {}};
}

Picture loadPicture(std::string_view path) {
    Sheet& pictures = perRun<Caches>().pictures;
    if (const auto found = pictures.find(path); found != pictures.end()) return found->second;
    return pictures.emplace(path, readPicture(std::string(path))).first->second;
}

std::shared_ptr<const Sheet> loadSheet(std::string_view path) {
    auto& sheets = perRun<Caches>().sheets;
    if (const auto found = sheets.find(path); found != sheets.end()) return found->second;
    return sheets.emplace(path, std::make_shared<const Sheet>(readSheet(path))).first->second;
}

void addSheet(std::string_view path) {
    perRun<Caches>().addedSheets.emplace(path, loadSheet(path));
}

Picture sheetFrame(std::string_view name) {
    // Sheets are searched in order of path, so of two frames with one name the first path's wins.
    for (const auto& [path, sheet] : perRun<Caches>().addedSheets) {
        if (const auto found = sheet->find(name); found != sheet->end()) return found->second;
    }
    return {};
}

void dropUnusedPictures() {
    Caches& caches = perRun<Caches>();
    // The order matters: an added sheet holds a reference to the one in `sheets`, whose frames in
    // turn hold the textures counted last. Going the other way would leave them for a later call.
    std::erase_if(caches.addedSheets, [](const auto& entry) { return !isShown(*entry.second); });
    std::erase_if(caches.sheets, [](const auto& entry) { return entry.second.use_count() == 1; });
    std::erase_if(caches.pictures, [](const auto& entry) { return entry.second.texture.use_count() <= 1; });
}

}  // namespace engine
