#include "GameClass/Config/Numbers.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

/// Whether a number that no double can hold is too close to zero rather than too large.
bool isVanishing(std::string_view number) {
    const size_t exponent = number.find_first_of("eE");
    if (exponent != std::string_view::npos) return number[exponent + 1] == '-';
    return number[number.find_first_not_of('0')] == '.';
}

double magnitude(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc::result_out_of_range) return value;
    return isVanishing({text.data(), end}) ? 0 : std::numeric_limits<double>::max();
}

/// The signed number at the start of `text`, looking only at a run of `characters`.
double leading(std::string_view text, std::string_view characters) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    if (text.starts_with('-')) return 0;

    const double value = magnitude(text.substr(0, text.find_first_not_of(characters)));
    return negative ? -value : value;
}

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kDecimal = "0123456789.eE+-";

template <class T>
T clampedTo(double value) {
    using Limits = std::numeric_limits<T>;
    return static_cast<T>(std::clamp<double>(value, Limits::lowest(), Limits::max()));
}

}  // namespace

int leadingDigits(std::string_view text) {
    return saturated(leading(text, kDigits));
}

int leadingNumber(std::string_view text) {
    return saturated(leading(text, kDecimal));
}

float leadingFloat(std::string_view text) {
    return clampedTo<float>(leading(text, kDecimal));
}

int saturated(double value) {
    return clampedTo<int>(value);
}
