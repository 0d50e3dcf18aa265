// The resources that only the code names, found among the string literals of the game's sources. Nothing
// else would notice most of them missing: a sound is skipped silently, and a picture until it is shown.
#include <fnmatch.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Picture.h"
#include "tools/playtest/check/ContentCheck.h"
#include "tools/playtest/check/Subject.h"

const char* const kGameSources = HALVENSTRO_GAME_SOURCES;

namespace check {
namespace {

namespace fs = std::filesystem;

constexpr auto kNowhere = std::string_view::npos;
constexpr std::string_view kEndings[] = {".png", ".jpg", ".zub", ".plist", ".font", ".json", ".atlas"};

constexpr const char* kSound = "%s.mp3";
constexpr const char* kEffect = "effect/%s.plist";
constexpr const char* kPanel = "zub/Panel/%s.zub";

/// A function whose first argument is a short name, and the file that it makes of it.
struct ShortName {
    std::string_view callee;
    const char* file;
};

constexpr ShortName kShortNames[] = {
    {"playSound", kSound},    {"playEffect", kSound},   {"playBgSound", kSound},
    {"creatEffect", kEffect}, {"frameEffect", kEffect}, {"loopingFrameEffect", kEffect},
    {"ZupLayer", kPanel},     {"addRow", kPanel},
};

struct Literal {
    std::string_view text;
    /// The source up to its opening quote.
    std::string_view before;

    int line() const { return static_cast<int>(std::ranges::count(before, '\n')) + 1; }

    bool isFirstArgumentOf(std::string_view callee) const {
        const std::string_view call = before.substr(0, before.find_last_not_of(" \n") + 1);
        return call.ends_with('(') && call.substr(0, call.size() - 1).ends_with(callee);
    }
};

std::vector<Literal> literalsOf(std::string_view source) {
    std::vector<Literal> literals;
    for (size_t at = 0; at < source.size();) {
        const std::string_view rest = source.substr(at);
        size_t length = 1;
        if (rest.starts_with("//") || rest.starts_with("#include")) {
            length = std::min(rest.find('\n'), rest.size());
        } else if (rest.starts_with("'\"'")) {
            length = 3;
        } else if (rest.starts_with('"')) {
            while (length < rest.size() && rest[length] != '"') length += rest[length] == '\\' ? 2 : 1;
            literals.push_back({rest.substr(1, length++ - 1), source.substr(0, at)});
        }
        at += length;
    }
    return literals;
}

/// What a name leaves to be filled in, by a printf conversion or after a closing slash, becomes a wildcard.
std::string wildcardOf(std::string name) {
    for (size_t at = name.find('%'); at != kNowhere; at = name.find('%', at)) {
        const size_t letter = std::min(name.find_first_not_of("0123456789", at + 1), name.size());
        name.replace(at, letter + 1 - at, "*");
    }
    return name.ends_with('/') ? name + '*' : name;
}

class Assets {
public:
    Assets() : files_(engine::listAssets("")) {
        for (const std::string& file : files_) {
            if (!file.ends_with(".plist")) continue;
            for (const auto& [name, picture] : *engine::loadSheet(file)) frames_.push_back(name);
        }
        // A bad sheet has been reported already.
        engine::takeFaults();
    }

    bool hasFolder(std::string_view folder) const {
        return std::ranges::any_of(files_, [&](const std::string& file) { return file.starts_with(folder); });
    }

    /// Sounds and skeletons are named without their endings.
    bool hasFile(const std::string& name) const {
        return anyMatches(files_, wildcardOf(name)) || anyMatches(files_, wildcardOf(name) + ".*");
    }

    bool hasFrame(const std::string& name) const { return anyMatches(frames_, wildcardOf(name)); }

private:
    static bool anyMatches(const std::vector<std::string>& names, const std::string& wildcard) {
        return std::ranges::any_of(names, [&](const std::string& name) {
            return fnmatch(wildcard.c_str(), name.c_str(), FNM_PATHNAME) == 0;
        });
    }

    std::vector<std::string> files_;
    std::vector<std::string> frames_;
};

bool hasAssetEnding(std::string_view text) {
    return std::ranges::any_of(kEndings, [text](std::string_view ending) { return text.ends_with(ending); });
}

/// The file that a literal stands for; empty when it is some other text, such as the path of a node.
std::string fileNamedBy(const Literal& literal, const Assets& assets) {
    const std::string_view text = literal.text;
    for (const ShortName& name : kShortNames) {
        if (literal.isFirstArgumentOf(name.callee)) return engine::format(name.file, text);
    }
    const size_t slash = text.find('/');
    if (slash == kNowhere) return text.starts_with("effect_") ? engine::format(kEffect, text) : "";
    return hasAssetEnding(text) || assets.hasFolder(text.substr(0, slash + 1)) ? std::string(text) : "";
}

void checkSource(const Subject& file, std::string_view source, const Assets& assets) {
    for (const Literal& literal : literalsOf(source)) {
        // The others finish a name that begins elsewhere.
        if (literal.text.empty() || !std::isalpha(static_cast<unsigned char>(literal.text.front()))) continue;

        if (const std::string name = fileNamedBy(literal, assets); !name.empty()) {
            file.part("line", literal.line()).require(assets.hasFile(name), "%s does not exist", name);
        } else if (literal.text.ends_with(".png")) {
            file.part("line", literal.line())
                .require(assets.hasFrame(std::string(literal.text)), "no sheet has the frame %s",
                         literal.text);
        }
    }
}

}  // namespace

void checkCode(Findings& findings, const std::string& sourceFolder) {
    std::set<fs::path> sources;
    std::error_code error;
    for (const fs::path& path : fs::recursive_directory_iterator(sourceFolder, error)) {
        if (path.extension() == ".cpp" || path.extension() == ".h") sources.insert(path);
    }
    Subject(findings, sourceFolder).require(!sources.empty(), "the game's sources are not there");

    const Assets assets;
    for (const fs::path& path : sources) {
        checkSource(Subject(findings, path.lexically_relative(sourceFolder)),
                    engine::readFile(path).value_or(""), assets);
    }
}

}  // namespace check
