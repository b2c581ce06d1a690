#include "ui/qt/font_faces.h"

#include <fontconfig/fontconfig.h>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include "ui/face_substitutes.h"

namespace ui::qt {
namespace {

QString ToQString(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// A family as the list shows it, without the foundry it adds when several make the family.
QString WithoutFoundry(const QString& family) {
  const qsizetype open = family.lastIndexOf(QStringLiteral(" ["));
  return open > 0 && family.endsWith(u']') ? family.left(open) : family;
}

}  // namespace

void LoadFontConfiguration() {
  static const bool loaded = [] {
    FcConfig* config = FcConfigCreate();
    if (config == nullptr) return false;
    // The default file: FONTCONFIG_FILE when set, else the system's fonts.conf with its rules.
    // Without one the font library falls back to a configuration of its own on first use, and
    // says so once.
    FcChar8* file = FcConfigGetFilename(config, nullptr);
    if (file == nullptr) {
      FcConfigDestroy(config);
      return false;
    }
    FcStrFree(file);
    if (FcConfigParseAndLoad(config, nullptr, FcTrue) != FcTrue || FcConfigBuildFonts(config) != FcTrue ||
        FcConfigSetCurrent(config) != FcTrue) {
      FcConfigDestroy(config);
      return false;
    }
    // Kept for the program's life: older libraries take it over as it is, newer ones add a
    // reference of their own, so releasing it here would free it under the older ones.
    return true;
  }();
  static_cast<void>(loaded);
}

void RegisterFontSubstitutions() {
  for (const FaceSubstitute& s : kFaceSubstitutes) {
    // Qt keeps each substitute once, however often it is inserted.
    QFont::insertSubstitution(ToQString(s.windowsFace), ToQString(s.installedFace));
  }
}

std::vector<std::string> InstalledFontNames() {
  // The family list shows each family under one name, which for some depends on the locale, and
  // a family that more than one foundry makes once for each ("C059 [urw]"). Qt answers for a
  // family's other names too, and resolves them to the listed one: so the listed name of a
  // stand-in that is not listed under its own name is found by asking for the stand-in, never by
  // comparing names. Asking loads the face, which costs more than the whole list: only the
  // stand-ins the list does not show by their own names are asked for.
  // The list first: it fills the font database, and before that the other names of a family are
  // not known yet.
  const QStringList families = QFontDatabase::families();
  QSet<QString> listed;
  for (const QString& family : families) listed.insert(WithoutFoundry(family));
  QSet<QString> chartFaces;
  QHash<QString, QString> ownName;
  for (const FaceSubstitute& s : kFaceSubstitutes) {
    chartFaces.insert(ToQString(s.windowsFace));
    const QString standIn = ToQString(s.installedFace);
    chartFaces.insert(standIn);
    if (listed.contains(standIn) || !QFontDatabase::hasFamily(standIn)) continue;
    QFont font(standIn);
    font.setStyleStrategy(QFont::NoFontMerging);
    const QString listedName = QFontInfo(font).family();
    if (!listedName.isEmpty()) ownName.insert(WithoutFoundry(listedName), standIn);
  }
  std::vector<std::string> names;
  QSet<QString> named;
  for (const QString& family : families) {
    const QString base = WithoutFoundry(family);
    const QString name = ownName.value(base, base);
    if (!chartFaces.contains(name) || named.contains(name)) continue;
    named.insert(name);
    names.push_back(name.toStdString());
  }
  return names;
}

}  // namespace ui::qt
