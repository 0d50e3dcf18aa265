/// The scrambled form in which a table may be shipped: Base64 with an alphabet of our own.
#pragma once

#include <cstddef>
#include <string>

class Base64 {
public:
    /// Stops at the first character outside the alphabet, padding included.
    static std::string decode(const std::string& text);
    static std::string encode(const unsigned char* bytes, std::size_t length);
};

class Base64Help {
public:
    /// The text of a table, from its ".miwen" variant when there is one; empty when it cannot be read.
    static std::string xmlDecode(const std::string& path);
};
