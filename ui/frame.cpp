#include "ui/frame.h"

namespace ui {

void Frame::SetCaption(const std::string& caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  Changed(Aspect::kCaption);
}

}  // namespace ui
