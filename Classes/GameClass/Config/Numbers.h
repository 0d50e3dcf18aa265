/// How the tables read numbers. Each reading takes the number a text begins with, after any blanks;
/// a text without one reads 0, a number out of range saturates, and the locale plays no part.
#pragma once

#include <string_view>

/// An optional sign and decimal digits: "2.9" is 2, "1e3" is 1.
int leadingDigits(std::string_view text);

/// A decimal number with point and exponent, truncated toward zero: "2.9" is 2, "1e3" is 1000.
int leadingNumber(std::string_view text);

/// The same number with its fraction.
float leadingFloat(std::string_view text);

/// `value` truncated toward zero and held inside the range of int.
int saturated(double value);
