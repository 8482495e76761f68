#include "engine/pixels/numbertext.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace nubelia {

namespace {

constexpr int kSignificantDigits = 7;

std::string ExponentForm(const std::string& digits, int exponent) {
    std::string text(1, digits[0]);
    if (digits.size() > 1) text.append(1, '.').append(digits, 1);
    char tail[16];
    std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return text + tail;
}

std::string DecimalForm(const std::string& digits, int exponent) {
    std::string text;
    if (exponent < 0) {
        text.assign(1, '.');
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        return text.append(digits);
    }
    const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
    text = digits.substr(0, whole);
    if (digits.size() <= whole) return text.append(whole - digits.size(), '0');
    return text.append(1, '.').append(digits, whole);
}

}  // namespace

std::string NumberText(float value) {
    const std::string sign = std::signbit(value) && value != 0 ? "-" : " ";
    if (std::isnan(value)) return " NAN";
    if (std::isinf(value)) return std::string(sign).append("INF");
    if (value == 0) return " 0";
    // Rounding the exact value of the float to seven significant digits is
    // what the single-precision display of the series shows.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1,
                  std::fabs(static_cast<double>(value)));
    std::string digits;
    const char* p = buffer;
    for (; *p != 'e'; ++p)
        if (*p != '.') digits += *p;
    const int exponent = std::atoi(p + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int afterPoint = static_cast<int>(digits.size()) - 1 - exponent;
    const bool exponentForm = exponent >= kSignificantDigits || afterPoint > kSignificantDigits;
    std::string text = sign;
    return text.append(exponentForm ? ExponentForm(digits, exponent) : DecimalForm(digits, exponent));
}

float LeadingNumber(std::string_view text) { return TypedNumber(text).value_or(0); }

std::optional<float> TypedNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::string number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if ((c == '.' || c == ',') && !point) {
            // A Brazilian student types the decimal comma.
            point = true;
            number += '.';
            continue;
        } else {
            break;
        }
        number += c;
    }
    if (!digits) return std::nullopt;
    // An exponent counts only when at least one digit follows it.
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
        const std::size_t first = j;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9' && j - first < 4) exponent += text[j++];
        if (j > first) number += exponent;
    }
    const double value = std::strtod(number.c_str(), nullptr);
    if (!std::isfinite(value) || std::fabs(value) > 3.4e38) return std::nullopt;
    return static_cast<float>(value);
}

bool ReadReal(std::string_view text, double& out) {
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        return i - from;
    };
    if (i < text.size() && text[i] == '-') ++i;
    std::size_t mantissa = digits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    if (i != text.size()) return false;
    const double value = std::strtod(std::string(text).c_str(), nullptr);
    if (!std::isfinite(value)) return false;
    out = value;
    return true;
}

std::string NumberText(int value) {
    std::string text = value < 0 ? "" : " ";
    return text.append(std::to_string(value));
}

}  // namespace nubelia
