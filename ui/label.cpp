#include "ui/label.h"

namespace ui {

void Label::SetCaption(const std::string& caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  Changed(Aspect::kCaption);
}

void Label::SetAlignment(int alignment) {
  alignment_ = alignment;
  Changed(Aspect::kStyle);
}

void Label::SetWordWrap(bool on) {
  wordWrap_ = on;
  Changed(Aspect::kStyle);
}

void Label::SetBorderStyle(int style) {
  borderStyle_ = style;
  Changed(Aspect::kStyle);
}

void Label::SetUseMnemonic(bool on) {
  useMnemonic_ = on;
  Changed(Aspect::kCaption);
}

}  // namespace ui
