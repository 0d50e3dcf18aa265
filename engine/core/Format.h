/// printf-style formatting that is safe whatever the pattern says.
#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

struct FormatArgument {
    std::variant<long long, double, std::string_view> value;

    template <class T>
    requires std::integral<T> || std::is_enum_v<T> FormatArgument(T number)
        : value(static_cast<long long>(number)) {}
    FormatArgument(std::floating_point auto number) : value(static_cast<double>(number)) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(const char* text) : value(std::string_view(text ? text : "")) {}
};

std::string formatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// A pattern that does not fit its arguments is an assertion failure, and comes back as it is.
template <class... Args>
std::string format(std::string_view pattern, const Args&... arguments) {
    return formatList(pattern, {FormatArgument(arguments)...});
}

}  // namespace engine
