#include "polar/polar_grid_types.h"

namespace polar {

std::string GridTypeName(int igrid) {
  if (igrid < 0 || igrid >= static_cast<int>(kGridTypeNames.size())) return {};
  return kGridTypeNames[static_cast<size_t>(igrid)];
}

int16_t GridTypeValue(const std::string& name) {
  for (size_t i = 0; i < kGridTypeNames.size(); ++i) {
    if (name == kGridTypeNames[i]) return static_cast<int16_t>(i);
  }
  return -1;
}

}  // namespace polar
