/*
 * Walks child elements and cuts up comma-separated numbers for the field setters and the table
 * readers.
 */
#include "GameClass/Config/Fields.h"

#include <algorithm>

#include "engine/core/Text.h"

namespace fields {
namespace {

template <class Number>
std::array<Number, 4> firstFour(std::string_view text, Number (*reading)(std::string_view)) {
    const auto pieces = engine::split(text, ',');
    // Starts from zeros and fills only as far as the text goes: "1,2" gives {1, 2, 0, 0}, and a
    // fifth number is ignored.
    std::array<Number, 4> numbers{};
    for (size_t i = 0; i < std::min(numbers.size(), pieces.size()); ++i) numbers[i] = reading(pieces[i]);
    return numbers;
}

}  // namespace

std::vector<const Element*> children(const Element& element) {
    std::vector<const Element*> found;
    for (const Element* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) {
        found.push_back(child);
    }
    return found;
}

bool isNamed(const Element& element, std::string_view name) {
    return name == element.Name();
}

std::array<float, 4> floats(std::string_view text) {
    return firstFour(text, leadingFloat);
}

std::array<int, 4> integers(std::string_view text, int (*reading)(std::string_view)) {
    return firstFour(text, reading);
}

size_t fieldCount(std::string_view text) {
    // Counts commas, not numbers: "1,2" gives 2 and so does "1,", while empty text gives 1.
    return std::ranges::count(text, ',') + 1;
}

}  // namespace fields
