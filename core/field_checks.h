#pragma once
// The checks that the fields of every settings dialog share, the messages of a failed one, how a
// checked field is read back and how a measure is shown in one.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/device.h"
#include "core/notice.h"

namespace core {

// Nothing when the field's text is accepted, else the message to show.
using FieldCheck = std::function<std::optional<Notice>(const std::string& text)>;

// The check that refuses with `failure` every text that `passes` does not hold for; no check at all
// when `passes` is empty.
FieldCheck MakeCheck(std::function<bool(const std::string& text)> passes, Notice failure);

// A number as typed (blanks, sign, decimals, exponent).
bool IsNumber(const std::string& text);
// A number greater than `minimum`.
bool IsNumberAbove(const std::string& text, double minimum);
// One of the eight colour names, exactly.
bool IsColorName(const std::string& text);
// One of the six line-type names, exactly.
bool IsLineTypeName(const std::string& text);
// A name of the font table, exactly.
bool IsFontName(std::string_view text, const std::vector<FontEntry>& fontTable);
// A scale interval: a number of magnitude 1e-6 or more.
bool IsScaleInterval(const std::string& text);
// Label decimals: a number that rounds to a whole number in 0..5.
bool IsLabelDecimals(const std::string& text);

// The message of a font name not in the font table ("入力パラメータが不正です。" is InputErrorNotice).
Notice FontNameNotice();

// The checks above with their messages.
FieldCheck NumberCheck();
// A number greater than 0.01 (sizes, lengths, widths).
FieldCheck SizeCheck();
// A number greater than 0.1 (the lengths and the radius of the axes).
FieldCheck LengthCheck();
FieldCheck IntervalCheck();
FieldCheck DecimalsCheck();
FieldCheck ColorNameCheck();
FieldCheck LineTypeCheck();
// Reads the table when the check runs, so the table may be built after the dialog.
FieldCheck FontNameCheck(const std::vector<FontEntry>& fontTable);

// The number a field holds, or `fallback` when it holds none (its check keeps that from OK).
float FieldNumber(const std::string& text, float fallback = 0);
// How the fields show a position or length in millimetres ("###0.00"), and a text size or line
// width ("##0.00").
std::string MmText(double mm);
std::string SizeText(double mm);

}  // namespace core
