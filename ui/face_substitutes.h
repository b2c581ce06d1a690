#pragma once
// The Windows faces that charts and dialogs name, and the installed faces that stand in for them
// on this platform. A face counts as installed when it or its stand-in is present.
#include <array>
#include <string_view>

namespace ui {

struct FaceSubstitute {
  std::string_view windowsFace;
  std::string_view installedFace;  // the family's own (not localized) name
};

inline constexpr std::array<FaceSubstitute, 7> kFaceSubstitutes{{
    {"ＭＳ 明朝", "IPAMincho"},
    {"ＭＳ ゴシック", "IPAGothic"},
    {"ＭＳ Ｐ明朝", "IPAPMincho"},
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
}};

// The stand-in of a Windows face; empty when the face has none.
constexpr std::string_view SubstituteFace(std::string_view windowsFace) {
  for (const FaceSubstitute& s : kFaceSubstitutes) {
    if (s.windowsFace == windowsFace) return s.installedFace;
  }
  return {};
}

}  // namespace ui
