/*
 * Formats through fmt's printf support, with the arguments gathered at run time from the three
 * types a `FormatArgument` can hold.
 */
#include "engine/core/Format.h"

#include <fmt/args.h>
#include <fmt/printf.h>

#include "engine/core/Log.h"

namespace engine {

std::string formatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    fmt::dynamic_format_arg_store<fmt::printf_context> store;
    for (const FormatArgument& argument : arguments) {
        std::visit([&](auto value) { store.push_back(value); }, argument.value);
    }
    // A "%d" without an argument makes fmt throw; the mismatch is reported and the caller still
    // gets text.
    try {
        return fmt::vsprintf(fmt::string_view(pattern), fmt::printf_args(store));
    } catch (const fmt::format_error& error) {
        reportFailedAssertion("the pattern \"" + std::string(pattern) + "\" does not fit: " + error.what());
        return std::string(pattern);
    }
}

}  // namespace engine
