/*
 * Builds node trees from XML in two stages, so that text is parsed once per path while nodes are
 * made afresh on each call. `planOf` matches an element's name against `kKinds`, lets that kind's
 * read function turn attributes into steps, and recurses into the children. `build` then makes the
 * node, replays the steps in the order they were planned, and adds the children. Parsing
 * complaints are thrown while planning and caught in `readPlan`, which substitutes a plan for one
 * empty node. Plans are kept per run, keyed by path.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Xml.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

// A file is read once, into a plan: for each element, how to make its node and what to do to it.

namespace engine {
namespace {

using Step = std::function<void(Node&)>;

// One element's recipe. It holds parsed values rather than pointers into the XML, so it outlives
// the document and can be built from repeatedly.
struct Plan {
    Node* (*makeNode)() = nullptr;
    std::vector<Step> steps;
    std::vector<Plan> children;
};

template <class T>
using Choices = std::initializer_list<std::pair<std::string_view, T>>;

/// Turns one element's attributes into steps, and knows which ones nobody has asked for.
class Reader {
public:
    // Both are held by reference, so the element and the plan must outlive the reader.
    Reader(const tinyxml2::XMLElement& element, Plan& plan) : element_(element), plan_(plan) {}

    /// If the attribute is there, plans `apply(node, value)` for a node of class `T`.
    template <class T, class Value, class Apply>
    void read(const char* name, Value (Reader::*parse)(const char*), Apply apply) {
        // The value is parsed here, while planning, so a malformed one stops the load before a
        // node exists. The step captures the result and reuses it for every node built from the
        // plan.
        if (has(name))
            plan<T>([value = (this->*parse)(name), apply](T& node) { std::invoke(apply, node, value); });
    }

    template <class T, class Apply>
    void plan(Apply apply) {
        // The cast is unchecked: `T` must be the class that the kind's `makeNode` creates, or a
        // base of it. The pairs in `kKinds` have to keep that true.
        plan_.steps.push_back([apply](Node& node) { apply(static_cast<T&>(node)); });
    }

    // Asking does not mark the attribute as used. One that is tested but not then read is still
    // rejected by `refuseUnread`.
    bool has(const char* name) const { return element_.Attribute(name) != nullptr; }

    std::string text(const char* name) {
        // Every parser gets its string through here, which is what records the attribute as known.
        // The list stores views, so names must outlive the reader; string literals do.
        used_.emplace_back(name);
        return std::string(attribute(element_, name));
    }
    float number(const char* name) { return required(parseFloat(text(name)), name); }
    int integer(const char* name) { return required(parseInt(text(name)), name); }
    bool flag(const char* name) { return choice<bool>(name, {{"true", true}, {"false", false}}); }

    /// One number stands for both.
    Vec2 point(const char* name) {
        const auto numbers = parseFloats(text(name));
        if (numbers.empty() || numbers.size() > 2) failOn(name);
        // With one number, front and back are the same element: 2 gives {2, 2}, and as a size that
        // is a square.
        return {numbers.front(), numbers.back()};
    }
    Size size(const char* name) {
        const Vec2 sides = point(name);
        return {sides.x, sides.y};
    }

    Rect rect(const char* name) {
        const auto numbers = parseFloats(text(name));
        // Exactly four numbers, in the order x, y, width, height.
        if (numbers.size() != 4) failOn(name);
        return {numbers[0], numbers[1], numbers[2], numbers[3]};
    }

    Color color(const char* name) {
        std::string digits = text(name);
        // `std::size` counts the literal's closing null, hence the minus one. Six digits get an
        // opaque alpha: #ff8000 becomes #ff8000ff.
        if (digits.size() == std::size("#rrggbb") - 1) digits += "ff";
        if (digits.size() != std::size("#rrggbbaa") - 1 || digits[0] != '#') failOn(name);
        std::uint32_t value = 0;
        const char* end = digits.data() + digits.size();
        // Parsing must reach the end of the string, so a stray letter such as g among the digits
        // is refused. Eight hex digits always fit in 32 bits.
        if (std::from_chars(digits.data() + 1, end, value, 16).ptr != end) failOn(name);
        const auto byte = [value](int shift) { return static_cast<std::uint8_t>(value >> shift); };
        // Highest byte first: 0xff8000ff gives red 255, green 128, blue 0, alpha 255.
        return {byte(24), byte(16), byte(8), byte(0)};
    }

    template <class T>
    T choice(const char* name, Choices<T> choices) {
        // The match is exact and case-sensitive: "Left" is not "left". An unlisted word throws, so
        // there is no default to fall back on.
        const std::string word = text(name);
        for (const auto& [candidate, value] : choices) {
            if (candidate == word) return value;
        }
        failOn(name);
    }

    // Must run after the kind's read function, since that is what fills `used_`. It makes a
    // misspelt attribute, or one belonging to another kind, an error instead of being silently
    // ignored.
    void refuseUnread() const {
        for (auto* entry = element_.FirstAttribute(); entry; entry = entry->Next()) {
            if (std::ranges::count(used_, entry->Name()) == 0) fail(format("takes no \"%s\"", entry->Name()));
        }
    }

    // Adds the line number and element name, so the report made in `readPlan` points at the exact
    // place in the file.
    [[noreturn]] void fail(const std::string& complaint) const {
        throw std::runtime_error(
            format("line %d: <%s> %s", element_.GetLineNum(), element_.Name(), complaint));
    }

private:
    [[noreturn]] void failOn(const char* name) const { fail(format("has a bad \"%s\"", name)); }

    template <class T>
    T required(std::optional<T> value, const char* name) const {
        if (!value) failOn(name);
        return *value;
    }

    const tinyxml2::XMLElement& element_;
    Plan& plan_;
    std::vector<std::string_view> used_;
};

/// Pictures are looked up for each new node, so that a plan keeps none alive.
template <class T>
void readPicture(Reader& in, const char* name, void (T::*set)(Picture)) {
    // An empty path sets an empty picture without a lookup.
    in.read<T>(name, &Reader::text, [set](T& node, const std::string& path) {
        (node.*set)(path.empty() ? Picture{} : loadPicture(path));
    });
}

// Steps run in the order of these calls, not in the order the attributes have in the file.
void readNode(Reader& in) {
    in.read<Node>("name", &Reader::text, &Node::setName);
    in.read<Node>("tag", &Reader::integer, &Node::setTag);
    in.read<Node>("pos", &Reader::point, &Node::setPosition);
    in.read<Node>("size", &Reader::size, &Node::setSize);
    in.read<Node>("anchor", &Reader::point, [](Node& node, Vec2 anchor) {
        node.setAnchor(anchor);
        // Giving an anchor also stops the node from ignoring it, which a bare `setAnchor` is not
        // relied on to do.
        node.setIgnoresAnchor(false);
    });
    in.read<Node>("scale", &Reader::point, [](Node& node, Vec2 scale) { node.setScale(scale.x, scale.y); });
    in.read<Node>("rotation", &Reader::number, &Node::setRotation);
    in.read<Node>("z", &Reader::integer, &Node::setZ);
    in.read<Node>("visible", &Reader::flag, &Node::setVisible);
    in.read<Node>("opacity", &Reader::integer, &Node::setOpacity);
    in.read<Node>("tint", &Reader::color, &Node::setTint);
    in.read<Node>("clip", &Reader::flag, &Node::setClips);
    in.read<Node>("key", &Reader::text, [](Node& node, const std::string& keys) {
        // One attribute can carry several keys: "a b" gives two.
        const auto names = split(keys, ' ');
        node.setKeys({names.begin(), names.end()});
    });
}

void readColor(Reader& in) {
    readNode(in);
    in.read<ColorLayer>("color", &Reader::color, &ColorLayer::setColor);
}

void readSprite(Reader& in) {
    // Order matters: `region` cuts the picture that `image` has just set, and `size` from
    // `readNode` is applied after both.
    readPicture<Sprite>(in, "image", &Sprite::setPicture);
    in.read<Sprite>("region", &Reader::rect,
                    [](Sprite& sprite, Rect region) { sprite.setPicture(sprite.picture().cut(region)); });
    readNode(in);
    in.read<Sprite>("flipX", &Reader::flag, &Sprite::setFlipX);
    in.read<Sprite>("flipY", &Reader::flag, &Sprite::setFlipY);
    in.read<Sprite>("grey", &Reader::flag, &Sprite::setGrey);
    in.read<Sprite>("additive", &Reader::flag, [](Sprite& sprite, bool additive) {
        sprite.setBlend(additive ? Blend::Additive : Blend::Normal);
    });
}

void readWidget(Reader& in) {
    readSprite(in);
    // Runs after the constructor, so "false" also switches off touches on kinds that turn them on
    // for themselves, such as buttons.
    in.read<Widget>("touchable", &Reader::flag, &Widget::setTouchable);
    in.read<Widget>("enabled", &Reader::flag, &Widget::setEnabled);
}

/// The text attributes of a label, or of the label that `labelOf` finds in a widget.
void readLettering(Reader& in, Label& (*labelOf)(Node&)) {
    // Adapts a `Label` setter to a step on a node. The label is looked up when the step runs,
    // because it belongs to the node being built and does not exist during planning. A button with
    // no lettering attributes and no `textOffset` therefore gets no title.
    const auto onLabel = [labelOf](auto set) {
        return [labelOf, set](Node& node, const auto& value) { (labelOf(node).*set)(value); };
    };
    in.read<Node>("fontSize", &Reader::number, onLabel(&Label::setFontSize));
    in.read<Node>("color", &Reader::color, onLabel(&Label::setColor));
    in.read<Node>("wrap", &Reader::number, onLabel(&Label::setWrapWidth));
    in.read<Node>("fit", &Reader::number, onLabel(&Label::setFitWidth));
    in.read<Node>("lineHeight", &Reader::number, onLabel(&Label::setLineHeight));
    // A choice needs its list of words, which `read` has no way to pass to a parser, so the test,
    // the parse and the step are written out. `from` and `direction` do the same.
    if (in.has("align")) {
        const auto align = in.choice<Align>(
            "align", {{"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}});
        in.plan<Node>([labelOf, align](Node& node) { labelOf(node).setAlign(align); });
    }
    // Read even when there is no `outline`, so that it counts as used. By itself it plans no step;
    // an outline without it is black.
    const Color ink = in.has("outlineColor") ? in.color("outlineColor") : kBlack;
    in.read<Node>("outline", &Reader::number,
                  [labelOf, ink](Node& node, float width) { labelOf(node).setOutline(width, ink); });
    in.read<Node>("text", &Reader::text, onLabel(&Label::setText));
}

void readText(Reader& in) {
    readNode(in);
    readLettering(in, [](Node& node) -> Label& { return static_cast<Label&>(node); });
}

void readButton(Reader& in) {
    readWidget(in);
    readPicture(in, "pressed", &Button::setPressedPicture);
    readPicture(in, "disabled", &Button::setDisabledPicture);
    readLettering(in, [](Node& node) -> Label& { return *static_cast<Button&>(node).title(); });
    in.read<Button>("textOffset", &Reader::point, [](Button& button, Vec2 offset) {
        // Measured from the button's middle. The size step has already run by now: a 100 by 40
        // button with offset {0, 5} has its title at {50, 25}.
        button.title()->setPosition(button.size().center() + offset);
    });
}

void readCheckBox(Reader& in) {
    readWidget(in);
    readPicture(in, "mark", &CheckBox::setMark);
    in.read<CheckBox>("selected", &Reader::flag, &CheckBox::setSelected);
}

void readTextField(Reader& in) {
    readWidget(in);
    // The label exists from construction, unlike a button's title. `text` goes straight to it, and
    // `maxLength` is applied to typing, not to this text.
    readLettering(in, [](Node& node) -> Label& { return *static_cast<TextField&>(node).label(); });
    in.read<TextField>("maxLength", &Reader::integer, &TextField::setMaxLength);
}

void readBar(Reader& in) {
    using enum LoadingBar::From;
    readSprite(in);
    in.read<LoadingBar>("percent", &Reader::number, &LoadingBar::setPercent);
    // Without the attribute the bar keeps its own default, growing from the left.
    if (!in.has("from")) return;
    const auto from = in.choice<LoadingBar::From>(
        "from", {{"left", Left}, {"right", Right}, {"bottom", Bottom}, {"top", Top}});
    in.plan<LoadingBar>([from](LoadingBar& bar) { bar.setFrom(from); });
}

void readDigits(Reader& in) {
    readNode(in);
    // A font or a strip, not both: with `font` present, `image`, `cell` and `first` stay unread
    // and are refused as unknown.
    if (in.has("font")) {
        in.read<BitmapLabel>("font", &Reader::text, &BitmapLabel::setFont);
    } else {
        const char first = in.has("first") ? in.text("first")[0] : '0';
        // The captures are evaluated now, so a bad `cell` fails the load rather than the build.
        in.plan<BitmapLabel>([image = in.text("image"), cell = in.size("cell"), first](BitmapLabel& label) {
            label.setStrip(image, cell, first);
        });
    }
    in.read<BitmapLabel>("text", &Reader::text, &BitmapLabel::setText);
}

void readScroll(Reader& in) {
    readNode(in);
    // Follows the view's own size, because the inner size is raised to at least that: a 300 by 200
    // view given an inner size of 300 by 150 ends up with 300 by 200.
    in.read<ScrollView>("inner", &Reader::size, &ScrollView::setInnerSize);
    if (!in.has("direction")) return;
    const auto direction = in.choice<Direction>(
        "direction", {{"vertical", Direction::Vertical}, {"horizontal", Direction::Horizontal}});
    in.plan<ScrollView>([direction](ScrollView& view) { view.setDirection(direction); });
}

// Gives every class a maker of the same plain function type, so that it fits the table.
template <class T>
Node* blank() {
    return make<T>();
}

// `read` casts nodes to the class that `makeNode` creates, so the two must be chosen together.
struct Kind {
    std::string_view element;
    Node* (*makeNode)();
    void (*read)(Reader&);
};

constexpr Kind kKinds[] = {
    {"Layout", blank<Node>, readNode},           {"Node", blank<Node>, readNode},
    {"Color", blank<ColorLayer>, readColor},     {"Sprite", blank<Sprite>, readSprite},
    {"Image", blank<Widget>, readWidget},        {"Button", blank<Button>, readButton},
    {"CheckBox", blank<CheckBox>, readCheckBox}, {"TextField", blank<TextField>, readTextField},
    {"Bar", blank<LoadingBar>, readBar},         {"Text", blank<Label>, readText},
    {"Digits", blank<BitmapLabel>, readDigits},  {"Scroll", blank<ScrollView>, readScroll},
};

Plan planOf(const tinyxml2::XMLElement& element) {
    Plan plan;
    // Made before the kind is looked up, so that an unknown element can be reported with its line.
    Reader reader(element, plan);
    const Kind* kind = std::ranges::find(kKinds, element.Name(), &Kind::element);
    if (kind == std::end(kKinds)) reader.fail("is not a layout element");
    plan.makeNode = kind->makeNode;
    kind->read(reader);
    reader.refuseUnread();
    // An error in any descendant passes up through this recursion, so one bad element discards the
    // plan for the whole file.
    for (auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
        plan.children.push_back(planOf(*child));
    }
    return plan;
}

Plan readPlan(std::string_view path) {
    try {
        // The document lives until the end of this `if`; the plan has copied what it needs by
        // then.
        if (const auto document = loadXml(path, "Layout")) return planOf(*document->RootElement());
    } catch (const std::runtime_error& error) {
        reportBadResource(path, error.what());
    }
    // Reached both after an exception and when `loadXml` gives no document. The plan has no steps
    // and no children.
    return {blank<Node>};
}

Node* build(const Plan& plan) {
    Node* node = plan.makeNode();
    // The node's own steps come before its children, so a scroll view has its inner size before
    // content goes in.
    for (const Step& step : plan.steps) step(*node);
    if (plan.children.empty()) return node;
    auto* view = dynamic_cast<ScrollView*>(node);
    // Children of a scroll view go into its container, or they would not move when it scrolls.
    Node* holder = view ? view->inner() : node;
    for (const Plan& child : plan.children) holder->add(build(child));
    return node;
}

// A type of its own gives `perRun` something distinct to key on. `std::less<>` lets `find` take a
// view without making a string.
struct Plans {
    std::map<std::string, Plan, std::less<>> byPath;
};

}  // namespace

Node* loadLayout(std::string_view path) {
    auto& plans = perRun<Plans>().byPath;
    auto found = plans.find(path);
    // The fallback plan is stored too, so a broken file is read and reported once per run; later
    // calls just give another empty node.
    if (found == plans.end()) found = plans.emplace(path, readPlan(path)).first;
    return build(found->second);
}

// Each path appears once, in sorted order, including those whose file failed to load.
std::vector<std::string> loadedLayouts() {
    std::vector<std::string> paths;
    for (const auto& [path, plan] : perRun<Plans>().byPath) paths.push_back(path);
    return paths;
}

}  // namespace engine
