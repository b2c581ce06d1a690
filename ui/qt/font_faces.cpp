#include "ui/qt/font_faces.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QString>
#include <QStringList>

#include "ui/face_substitutes.h"

namespace ui::qt {
namespace {

QString ToQString(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

void RegisterFontSubstitutions() {
  for (const FaceSubstitute& s : kFaceSubstitutes) {
    // Qt keeps each substitute once, however often it is inserted.
    QFont::insertSubstitution(ToQString(s.windowsFace), ToQString(s.installedFace));
  }
}

std::vector<std::string> InstalledFontNames() {
  // The family list shows each family under one name, which for some depends on the locale. Qt
  // answers for a family's other names too, and resolves them to the listed one: so the listed
  // name of each stand-in is found by asking for the stand-in, never by comparing names.
  // The list first: it fills the font database, and before that the other names of a family are
  // not known yet.
  const QStringList families = QFontDatabase::families();
  QHash<QString, QString> ownName;
  for (const FaceSubstitute& s : kFaceSubstitutes) {
    const QString standIn = ToQString(s.installedFace);
    if (!QFontDatabase::hasFamily(standIn)) continue;
    QFont font(standIn);
    font.setStyleStrategy(QFont::NoFontMerging);
    const QString listed = QFontInfo(font).family();
    if (!listed.isEmpty()) ownName.insert(listed, standIn);
  }
  std::vector<std::string> names;
  for (const QString& family : families) {
    names.push_back(ownName.value(family, family).toStdString());
  }
  return names;
}

}  // namespace ui::qt
