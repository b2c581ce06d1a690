#pragma once
// The messages of the legend and standard-line windows and their dialogs.
#include <string>

#include "core/notice.h"

namespace annotations {

// A number, a colour or a line type that a field does not accept.
core::Notice BadParameterNotice();
// A font name that is not in the font table.
core::Notice BadFontNameNotice();
// A legend position that is not one of the circled numbers.
core::Notice BadPositionNumberNotice();

core::Notice TooManyStandardLinesNotice();
core::Notice SingleStandardLineMoveNotice();
core::Notice DeleteStandardLineQuestion(int line);

// The legend holds as many entries as the store holds traces; a further one is refused.
core::Notice TooManyLegendEntriesNotice();
core::Notice DeleteLegendEntryQuestion(int entry);

}  // namespace annotations
