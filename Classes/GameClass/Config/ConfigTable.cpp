/*
 * Turns a table's XML into records: it takes the text for `path_`, parses it and passes each child
 * of the root to the subclass's readRecord, then calls finish once. A failed parse stops before
 * the first record and leaves its reason in `error_`.
 */
#include "GameClass/Config/ConfigTable.h"

#include "GameClass/Config/Base64.h"
#include "GameClass/Config/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace {

std::string describeFailure(const tinyxml2::XMLDocument& document) {
    // Text that holds only a declaration or a comment parses without an error yet has no root, so
    // ErrorName would have nothing to tell.
    if (!document.Error() || document.ErrorID() == tinyxml2::XML_ERROR_EMPTY_DOCUMENT) {
        return "the table is missing or has no root element";
    }
    return engine::format("line %d: %s", document.ErrorLineNum(), document.ErrorName());
}

}  // namespace

bool ConfigTable::loadFromFile() {
    return loadFromText(Base64Help::xmlDecode(path_));
}

bool ConfigTable::loadFromText(const std::string& xml) {
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (document.Parse(xml.c_str()) != tinyxml2::XML_SUCCESS || !document.RootElement()) {
        error_ = describeFailure(document);
        engine::reportBadResource(path_, error_);
        return false;
    }

    error_.clear();
    for (const Element* record : fields::children(*document.RootElement())) readRecord(*record);
    finish();
    return true;
}
