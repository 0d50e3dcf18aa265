/// Opening an XML resource.
#pragma once

#include <tinyxml2.h>

#include <memory>
#include <string_view>

namespace engine {

/// Null, and reported, unless the file is well-formed and its root element has that name.
std::unique_ptr<tinyxml2::XMLDocument> loadXml(std::string_view resource, std::string_view rootName);

/// An attribute's text; empty when there is none.
std::string_view attribute(const tinyxml2::XMLElement& element, const char* name);

}  // namespace engine
