// The Windows faces resolve to their stand-ins, and the installed list names the stand-ins by
// their own names in any locale, in the system's order, without the faces no chart names.
#include "ui/qt/font_faces.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <algorithm>
#include <cstdlib>

#include "tests/support/qt_app.h"
#include "ui/face_substitutes.h"

namespace {

QString Resolved(const QString& family) {
  return QFontInfo(QFont(family)).family();
}

// The family list first: until the database is filled, a family's other names are unknown.
bool Installed(const QString& family) {
  (void)QFontDatabase::families();
  return QFontDatabase::hasFamily(family);
}

TEST(FontFaces, WindowsFacesDrawWithTheirStandIns) {
  test_support::QtApp();
  ui::qt::RegisterFontSubstitutions();
  ui::qt::RegisterFontSubstitutions();
  for (const ui::FaceSubstitute& s : ui::kFaceSubstitutes) {
    const QString face =
        QString::fromUtf8(s.windowsFace.data(), static_cast<qsizetype>(s.windowsFace.size()));
    const QString standIn =
        QString::fromUtf8(s.installedFace.data(), static_cast<qsizetype>(s.installedFace.size()));
    if (!Installed(standIn)) continue;
    EXPECT_EQ(Resolved(face), Resolved(standIn)) << s.windowsFace;
    EXPECT_EQ(QFont::substitutes(face).count(standIn.toLower()), 1) << s.windowsFace;
  }
  ASSERT_TRUE(Installed("IPAMincho")) << "fonts-ipafont is not installed";
  EXPECT_EQ(Resolved("ＭＳ Ｐゴシック"), Resolved("IPAPGothic"));
  EXPECT_NE(Resolved("ＭＳ Ｐゴシック"), Resolved("ＭＳ ゴシック"));
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool IsChartFace(const std::string& name) {
  return std::any_of(
      ui::kFaceSubstitutes.begin(), ui::kFaceSubstitutes.end(),
      [&](const ui::FaceSubstitute& s) { return name == s.windowsFace || name == s.installedFace; });
}

// Every listed family by its own name, each stand-in resolved by opening it: what the list must
// equal, kept to the faces charts name.
std::vector<std::string> ChartFacesOfTheWholeList() {
  const QStringList families = QFontDatabase::families();
  std::vector<std::string> names;
  for (const QString& family : families) {
    std::string name = family.toStdString();
    for (const ui::FaceSubstitute& s : ui::kFaceSubstitutes) {
      const QString standIn =
          QString::fromUtf8(s.installedFace.data(), static_cast<qsizetype>(s.installedFace.size()));
      if (!QFontDatabase::hasFamily(standIn)) continue;
      QFont font(standIn);
      font.setStyleStrategy(QFont::NoFontMerging);
      if (QFontInfo(font).family() == family) name = std::string(s.installedFace);
    }
    // A family of several foundries is listed once for each ("C059 [urw]"); the first stands.
    if (IsChartFace(name) && std::find(names.begin(), names.end(), name) == names.end())
      names.push_back(name);
  }
  return names;
}

void ExpectOwnNames() {
  const std::vector<std::string> names = ui::qt::InstalledFontNames();
  EXPECT_TRUE(Contains(names, "IPAMincho"));
  EXPECT_TRUE(Contains(names, "IPAPGothic"));
  EXPECT_TRUE(Contains(names, "Liberation Sans"));
  EXPECT_FALSE(Contains(names, "IPA明朝"));
  EXPECT_TRUE(std::all_of(names.begin(), names.end(), IsChartFace));
  EXPECT_EQ(names, ChartFacesOfTheWholeList());
}

TEST(FontFaces, InstalledNamesAreTheFamiliesOwnNames) {
  test_support::QtApp();
  if (!Installed("IPAMincho") || !Installed("Liberation Sans")) GTEST_SKIP() << "fonts are not installed";
  ExpectOwnNames();
}

// Under a Japanese locale the system lists IPAMincho as "IPA明朝"; the list still says IPAMincho.
// The locale is fixed when the font database starts, so the check runs in a child process.
TEST(FontFaces, InstalledNamesDoNotDependOnTheLocale) {
  test_support::QtApp();
  if (!Installed("IPAMincho")) GTEST_SKIP() << "fonts-ipafont is not installed";
  if (std::getenv("ZX_FONT_LOCALE_CHILD") != nullptr) {
    if (!QFontDatabase::families().contains(QString::fromUtf8("IPA明朝"))) {
      GTEST_SKIP() << "the font list is not localized here: "
                   << QFontDatabase::families().join(QStringLiteral(", ")).toStdString();
    }
    ExpectOwnNames();
    return;
  }
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("LANG", "ja_JP.UTF-8");
  env.insert("LC_ALL", "ja_JP.UTF-8");
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("ZX_FONT_LOCALE_CHILD", "1");
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(),
              {"--gtest_filter=FontFaces.InstalledNamesDoNotDependOnTheLocale"});
  ASSERT_TRUE(child.waitForFinished(60000));
  const QString output = QString::fromUtf8(child.readAll());
  EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
}

}  // namespace
