#pragma once
// The series' decimal text of a single-precision number, as labels and
// command strings splice it: " 18", " .5", "-.25", " 1.234568E+07".

#include <optional>
#include <string>
#include <string_view>

namespace nubelia {

// At most seven significant digits, trailing zeros dropped, no zero before
// the point of a number below 1, a leading blank when the number is not
// negative. Exponent form only when the decimal exponent is 7 or more or
// more than seven digits would follow the point.
std::string NumberText(float value);

// The same for a whole number (counters, coordinates, colours).
std::string NumberText(int value);

// The number a typed answer starts with, as every lesson reads its answers:
// leading blanks, a sign, digits with one decimal point or decimal comma
// ("-8,3" is -8.3; a second point or comma ends the number), an exponent
// (E or D, with its sign); reading stops at the first character that cannot
// continue the number. A text that does not start with one gives 0.
float LeadingNumber(std::string_view text);

// The same reading for a lesson that asks again rather than take 0: the
// number the text starts with, or nothing when it starts with none (an
// empty line, letters) or with one beyond a single-precision number.
std::optional<float> TypedNumber(std::string_view text);

// A whole text read as one real number — as options and key scripts give
// them: an optional minus, digits with at most one point, an optional
// exponent. False for anything else, and for a value beyond a double.
bool ReadReal(std::string_view text, double& out);

}  // namespace nubelia
