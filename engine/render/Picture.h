/// Pictures, sprite sheets and their caches. Sizes are in design units whatever the file's density.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Texture;

enum class Blend { Normal, Additive };

/// The margins that keep their size when a picture is stretched.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A region of a texture. A picture without a texture draws nothing.
struct Picture {
    std::shared_ptr<Texture> texture;
    /// Measured from the texture's top left corner, y down.
    Rect region;
    Insets insets;

    explicit operator bool() const { return texture != nullptr; }
    Size size() const { return region.size(); }
    /// The file it comes from.
    std::string path() const;
    /// A part of it, measured from its own top left corner and cut to its edges.
    Picture cut(const Rect& part) const;
};

/// A whole image file. A missing or malformed one is reported and gives an empty picture.
Picture loadPicture(std::string_view path);

/// The frames of a sheet file by name; a bad file is reported and has none.
using Sheet = std::map<std::string, Picture, std::less<>>;
std::shared_ptr<const Sheet> loadSheet(std::string_view path);

/// Makes a sheet's frames known to `sheetFrame` until `dropUnusedPictures` finds none of them in use.
void addSheet(std::string_view path);
/// A frame of any added sheet; empty, and not reported, when there is none.
Picture sheetFrame(std::string_view name);

/// Forgets the sheets and textures that nothing shows.
void dropUnusedPictures();

}  // namespace engine
