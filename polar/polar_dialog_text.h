#pragma once
// Numbers as the polar settings dialogs show and read them.
#include <string>

#include "core/field_checks.h"

namespace polar {

// value with n decimals. Decimal counts outside 0..5 (a minor interval shown with one decimal more
// than labels of 5 decimals, a count read from a document) are taken as the nearest of 0 and 5, so
// that a field never comes up empty.
std::string DecimalsText(double value, int n);
// The number in a field, or fallback when the field holds none (the checks keep that from OK).
using core::FieldNumber;

// The field checks of the polar dialogs.
bool IsScaleInterval(const std::string& text);  // |v| >= 1e-6
bool IsAngleInterval(const std::string& text);  // also divides 90 within one degree
bool IsLabelDecimals(const std::string& text);  // rounds to 0..5
bool IsGridTypeText(const std::string& text);

// "入力パラメータが不正です。" with the second line "(目盛間隔は90度の約数)".
}  // namespace polar
