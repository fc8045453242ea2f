/*
 * Reads remote texts strictly as numbers or booleans, and throws an error that quotes the text
 * when one does not fit.
 */
#include "services/remote_config.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>

namespace halvex {
namespace {

std::runtime_error Unreadable(const std::string& text, std::string_view wanted) {
    return std::runtime_error(fmt::format("The remote value \"{}\" cannot be read as {}.", text, wanted));
}

}  // namespace

double RemoteValue::AsDouble() const {
    double number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be used up, so "12abc", "1,5" and an empty text throw.
    if (error != std::errc() || stop != end) throw Unreadable(text, "a number");
    return number;
}

int RemoteValue::AsInt() const {
    using Limits = std::numeric_limits<int>;
    const double whole = std::trunc(AsDouble());
    // NaN needs its own test, as both comparisons are false for it. Infinity fails the range, and
    // -2.9 has already become -2.
    if (std::isnan(whole) || whole < Limits::min() || whole > Limits::max()) throw Unreadable(text, "a 32-bit integer");
    return static_cast<int>(whole);
}

bool RemoteValue::AsBoolean() const {
    std::string word = text;
    // Taken as unsigned, because `std::tolower` is undefined for negative values other than EOF.
    std::ranges::transform(word, word.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (word == "true" || word == "1") return true;
    if (word == "false" || word == "0") return false;
    throw Unreadable(text, "a boolean");
}

}  // namespace halvex
