/// The readers' shared helper: a record is described as a list of fields, and one walk over an element's
/// attributes fills it. Only the readers include this.
#pragma once

#include <tinyxml2.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "GameClass/Config/ItemData.h"
#include "GameClass/Config/Numbers.h"

namespace fields {

using Element = tinyxml2::XMLElement;

template <class Record>
struct Field {
    std::string_view name;
    std::function<void(Record&, std::string_view)> set;
};

template <class Record>
using Fields = std::vector<Field<Record>>;

/// Applies the attributes in document order; names that are not in the list are ignored.
template <class Record, class Described>
void readInto(const Element& element, const Fields<Described>& list, Record& record) {
    for (const auto* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
        const std::string_view name = attribute->Name();
        for (const Field<Described>& field : list) {
            if (field.name == name) field.set(record, attribute->Value());
        }
    }
}

/// A new record, from its own fields and those of the structs it derives from.
template <class Record, class... Bases>
Record read(const Element& element, const Fields<Record>& list, const Fields<Bases>&... inherited) {
    Record record;
    readInto(element, list, record);
    (readInto(element, inherited, record), ...);
    return record;
}

/// The child elements, whatever their names.
std::vector<const Element*> children(const Element& element);
bool isNamed(const Element& element, std::string_view name);

/// Appends one record for every child element.
template <class Record>
void readChildren(const Element& element, const Fields<Record>& list, std::vector<Record>& records) {
    for (const Element* child : children(element)) records.push_back(read(*child, list));
}

/// The first four comma-separated numbers; those that are missing are 0.
std::array<float, 4> floats(std::string_view text);
/// The same for whole numbers, under the given reading.
std::array<int, 4> integers(std::string_view text, int (*reading)(std::string_view));
size_t fieldCount(std::string_view text);

// The three ways to file a record in a map under one of its members, when the key may come twice.

template <class Record>
void keepFirst(std::map<int, Record>& map, auto keyMember, Record record) {
    const int key = record.*keyMember;
    map.try_emplace(key, std::move(record));
}

template <class Record>
void keepLast(std::map<int, Record>& map, auto keyMember, Record record) {
    const int key = record.*keyMember;
    map.insert_or_assign(key, std::move(record));
}

template <class Record>
void keepAll(std::map<int, std::vector<Record>>& map, auto keyMember, Record record) {
    const int key = record.*keyMember;
    map[key].push_back(std::move(record));
}

// The kinds of field. Each takes a pointer to a member and gives its setter.

/// A whole number that may be written with a point or an exponent.
auto num(auto member) {
    return [member](auto& record, std::string_view value) { record.*member = leadingNumber(value); };
}

/// A whole number that ends at the first character that is not a digit.
auto digits(auto member) {
    return [member](auto& record, std::string_view value) { record.*member = leadingDigits(value); };
}

auto real(auto member) {
    return [member](auto& record, std::string_view value) { record.*member = leadingFloat(value); };
}

auto text(auto member) {
    return [member](auto& record, std::string_view value) { record.*member = value; };
}

auto pair(auto member) {
    return [member](auto& record, std::string_view value) {
        const auto numbers = floats(value);
        record.*member = {numbers[0], numbers[1]};
    };
}

/// A rectangle, or anything else made of four numbers.
auto quad(auto member) {
    return [member](auto& record, std::string_view value) {
        const auto numbers = floats(value);
        record.*member = {numbers[0], numbers[1], numbers[2], numbers[3]};
    };
}

auto rewards(auto member) {
    return [member](auto& record, std::string_view value) { splitString(value, record.*member); };
}

}  // namespace fields
