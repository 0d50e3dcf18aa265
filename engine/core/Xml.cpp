/*
 * Loads an XML asset and checks its root, and reads attributes without null pointers. `loadXml`
 * reports the first check that fails and returns null; otherwise the caller owns the document, and
 * its elements live only as long as it does.
 */
#include "engine/core/Xml.h"

#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<tinyxml2::XMLDocument> loadXml(std::string_view resource, std::string_view rootName) {
    const auto text = readAsset(resource);
    auto document = std::make_unique<tinyxml2::XMLDocument>();
    if (!text) {
        reportBadResource(resource, "missing");
    } else if (document->Parse(text->c_str()) != tinyxml2::XML_SUCCESS) {
        reportBadResource(resource, format("line %d: %s", document->ErrorLineNum(), document->ErrorName()));
    } else if (!document->RootElement() || document->RootElement()->Name() != rootName) {
        reportBadResource(resource, format("the root element is not <%s>", rootName));
    } else {
        return document;
    }
    return nullptr;
}

// The view points into the document. An absent attribute and an empty one look the same.
std::string_view attribute(const tinyxml2::XMLElement& element, const char* name) {
    const char* value = element.Attribute(name);
    return value ? value : "";
}

}  // namespace engine
