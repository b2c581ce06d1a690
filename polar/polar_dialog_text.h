#pragma once
// Numbers as the polar settings dialogs show and read them, and the checks of their own.
#include <string>

#include "core/field_checks.h"

namespace polar {

// value with n decimals. Decimal counts outside 0..5 (a minor interval shown with one decimal more
// than labels of 5 decimals, a count read from a document) are taken as the nearest of 0 and 5, so
// that a field never comes up empty.
std::string DecimalsText(double value, int n);
// The number in a field, or fallback when the field holds none (the checks keep that from OK).
using core::FieldNumber;

// A scale interval that also divides 90 within one degree; its refusal says so on a second line.
core::FieldCheck AngleIntervalCheck();
// One of the grid-type names.
core::FieldCheck GridTypeCheck();

}  // namespace polar
