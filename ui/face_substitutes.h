#pragma once
// The Windows faces that charts and dialogs name, and the installed faces that stand in for them
// on this platform. A face counts as installed when it or its stand-in is present.
#include <array>
#include <string_view>

namespace ui {

struct FaceSubstitute {
  std::string_view windowsFace;
  std::string_view installedFace;  // the family's own (not localized) name
  // The CSS generic family that pictures name after the face, for readers that have neither it
  // nor its stand-in: the face's design first (Mincho, Times and Century serif, Gothic and Arial
  // sans-serif), its pitch where the design says nothing (Courier New is fixed pitch).
  std::string_view genericFamily;
};

// Every face of the font table has one: a face the system lacks still draws, and a document naming
// it keeps the name on open. The free faces are installed by scripts/setup (fonts-ipafont,
// fonts-liberation, fonts-urw-base35, fonts-blankenburg).
inline constexpr std::array<FaceSubstitute, 10> kFaceSubstitutes{{
    {"ＭＳ 明朝", "IPAMincho", "serif"},
    {"ＭＳ ゴシック", "IPAGothic", "sans-serif"},
    {"ＭＳ Ｐ明朝", "IPAPMincho", "serif"},
    {"ＭＳ Ｐゴシック", "IPAPGothic", "sans-serif"},
    {"Arial", "Liberation Sans", "sans-serif"},
    {"Times New Roman", "Liberation Serif", "serif"},
    {"Courier New", "Liberation Mono", "monospace"},
    // Century Old Style by a Century Schoolbook design.
    {"CenturyOldst", "C059", "serif"},
    // The formal script by a chancery script. The script and the Fraktur name serif: the cursive
    // and fantasy generics are often not set up at all and then fall back to any face.
    {"Embassy JS", "Z003", "serif"},
    // The Fraktur by a blackletter; the family's own name carries its file's suffix.
    {"Fraktur JS", "Blankenburg_UNZ1A", "serif"},
}};

// The generic family of a Windows face or of its stand-in; empty for a face the table lacks.
constexpr std::string_view GenericFamily(std::string_view face) {
  for (const FaceSubstitute& s : kFaceSubstitutes) {
    if (s.windowsFace == face || s.installedFace == face) return s.genericFamily;
  }
  return {};
}

// The stand-in of a Windows face; empty when the face has none.
constexpr std::string_view SubstituteFace(std::string_view windowsFace) {
  for (const FaceSubstitute& s : kFaceSubstitutes) {
    if (s.windowsFace == windowsFace) return s.installedFace;
  }
  return {};
}

}  // namespace ui
