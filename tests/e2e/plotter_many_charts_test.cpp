// Many charts in one run (-d OUTDIR --format ...) and exports to standard output, end to end: the
// built plotters run as processes with no display. What one run over many documents writes is
// what a run for each would write; a document or a name that fails is told and leaves the others
// alone; nothing is written over without --force, and never one document's output over another's.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "tests/e2e/plotter_run.h"
#include "tests/support/unprivileged.h"

namespace plotter_e2e {
namespace {

namespace fs = std::filesystem;

const std::string kExists = "このﾌｧｲﾙは既に存在します。";

// A file's bytes, a PDF's without its creation time, which is all that differs from one run to the next.
std::string Contents(const fs::path& path) {
  std::string bytes = ReadAll(path.string());
  if (path.extension() == ".pdf") {
    const size_t at = bytes.find("/CreationDate (D:");
    if (at != std::string::npos) bytes.erase(at, bytes.find(')', at) - at);
  }
  return bytes;
}

class ManyCharts : public ::testing::TestWithParam<Program> {
 protected:
  const Program& P() const { return GetParam(); }
  std::string Ext() const { return P().extension; }
  Result Run(const std::vector<std::string>& args) {
    return plotter_e2e::Run(P(), args, dir.path().string());
  }
  std::string Err(const std::string& subject, const std::string& text) const {
    return std::string(P().name) + ": " + subject + ": " + text + "\n";
  }
  // A chart of the sample traces named (one to three of them), saved under name in the test's folder.
  std::string MakeChart(const std::string& name, const std::vector<std::string>& samples) {
    std::vector<std::string> args = {"--new"};
    for (const std::string& s : samples) {
      args.insert(args.end(), {"--data", std::string(ZX_SOURCE_DIR) + "/samples/" + s, "--legend", s});
    }
    const std::string doc = dir.File(name + "." + Ext());
    fs::create_directories(fs::path(doc).parent_path());
    args.insert(args.end(), {"--save", doc});
    const Result r = Run(args);
    EXPECT_EQ(r.code, 0) << r.err;
    return doc;
  }
  std::string Out(const std::string& name) const { return (out / name).string(); }
  std::vector<std::string> OutEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(out)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  TempDir dir;
  fs::path out = [this] {
    fs::create_directory(dir.path() / "out");
    return dir.path() / "out";
  }();
};

// Each document's files are those a run of its own writes, under its own name.
TEST_P(ManyCharts, EveryDocumentInEveryFormatAsARunOfItsOwn) {
  const std::string a = MakeChart("a", {"HORN_H.PDT"});
  const std::string b = MakeChart("sub/b", {"ARRAY2_E.PDT", "DIPOLE_E.PDT"});
  const Result r = Run({"-d", out.string(), "--format", "svg,H31", a, b});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(OutEntries(), (std::vector<std::string>{"a.h31", "a.svg", "b.h31", "b.svg"}));
  for (const std::string& doc : {a, b}) {
    const std::string stem = fs::path(doc).stem().string();
    ASSERT_EQ(Run({"--export", dir.File(stem + ".svg"), "--export", dir.File(stem + ".h31"), doc}).code, 0);
    EXPECT_TRUE(ReadAll(Out(stem + ".svg")) == ReadAll(dir.File(stem + ".svg"))) << stem << ".svg differs";
    EXPECT_TRUE(ReadAll(Out(stem + ".h31")) == ReadAll(dir.File(stem + ".h31"))) << stem << ".h31 differs";
  }
  EXPECT_NE(ReadAll(Out("a.svg")), ReadAll(Out("b.svg")));
}

// The options of the exports are those of a run of one chart: --normalise on every document, --dpi.
TEST_P(ManyCharts, NormalisedAtTheResolutionGiven) {
  const std::string a = MakeChart("a", {"HORN_H.PDT", "DIPOLE_E.PDT"});
  const Result r = Run({"-d", out.string(), "--format", "h31,png", "--normalise", "both", "--dpi", "50", a});
  ASSERT_EQ(r.code, 0) << r.err;
  ASSERT_EQ(Run({"--normalise", "both", "--dpi", "50", "--export", dir.File("a.h31"), "--export",
                 dir.File("a.png"), a})
                .code,
            0);
  EXPECT_TRUE(ReadAll(Out("a.h31")) == ReadAll(dir.File("a.h31"))) << "the record files differ";
  EXPECT_TRUE(ReadAll(Out("a.png")) == ReadAll(dir.File("a.png"))) << "the pictures differ";
}

TEST_P(ManyCharts, FilesThereAreKeptWithoutForceAndReplacedWithIt) {
  const std::string a = MakeChart("a", {"HORN_H.PDT"});
  const std::string b = MakeChart("b", {"DIPOLE_E.PDT"});
  WriteAll(Out("a.svg"), "old a");
  WriteAll(Out("b.pdf"), "old b");
  Result r = Run({"-d", out.string(), "--format", "svg,pdf", a, b});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, Err(Out("a.svg"), kExists + " (use --force to overwrite)") +
                       Err(Out("b.pdf"), kExists + " (use --force to overwrite)"));
  EXPECT_EQ(ReadAll(Out("a.svg")), "old a");
  EXPECT_EQ(ReadAll(Out("b.pdf")), "old b");
  // The other format of each was written all the same.
  EXPECT_EQ(ReadAll(Out("a.pdf")).substr(0, 5), "%PDF-");
  EXPECT_NE(ReadAll(Out("b.svg")).find("<svg"), std::string::npos);

  r = Run({"-d", out.string(), "--format", "svg,pdf", "--force", a, b});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_NE(ReadAll(Out("a.svg")).find("<svg"), std::string::npos);
  EXPECT_EQ(ReadAll(Out("b.pdf")).substr(0, 5), "%PDF-");
}

TEST_P(ManyCharts, ADocumentThatFailsLeavesTheOthersWritten) {
  const std::string a = MakeChart("a", {"HORN_H.PDT"});
  const std::string c = MakeChart("c", {"DIPOLE_E.PDT"});
  const std::string broken = dir.Write("broken." + Ext(), "not a chart document at all");
  const std::string missing = dir.File("missing." + Ext());
  const Result r = Run({"-d", out.string(), "--format", "png,wmf", a, broken, missing, c});
  EXPECT_EQ(r.code, 1);
  // One message for each that failed, naming it, in the order given.
  const size_t brokenAt = r.err.find(P().name + std::string(": ") + broken + ": ");
  const size_t missingAt = r.err.find(P().name + std::string(": ") + missing + ": ");
  EXPECT_NE(brokenAt, std::string::npos) << r.err;
  EXPECT_NE(missingAt, std::string::npos) << r.err;
  EXPECT_LT(brokenAt, missingAt) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << r.err;
  EXPECT_EQ(OutEntries(), (std::vector<std::string>{"a.png", "a.wmf", "c.png", "c.wmf"}));
  EXPECT_EQ(ReadAll(Out("c.png")).substr(1, 3), "PNG");
}

// Two documents of one name in different folders: the first one's files stay, even with --force.
TEST_P(ManyCharts, ASecondDocumentOfTheSameNameIsNotWrittenOverTheFirst) {
  const std::string first = MakeChart("one/x", {"HORN_H.PDT"});
  const std::string second = MakeChart("two/x", {"DIPOLE_E.PDT"});
  const std::string other = MakeChart("y", {"ARRAY2_E.PDT"});
  for (const char* force : {"", "--force"}) {
    SCOPED_TRACE(force);
    std::vector<std::string> args = {"-d", out.string(), "--format", "svg,h31", first, second, other, first};
    if (*force != '\0') args.push_back(force);
    const Result r = Run(args);
    EXPECT_EQ(r.code, 1);
    const std::string taken = " (written for " + first + " in this run)";
    EXPECT_EQ(r.err, Err(Out("x.svg"), kExists + taken) + Err(Out("x.h31"), kExists + taken) +
                         Err(Out("x.svg"), kExists + taken) + Err(Out("x.h31"), kExists + taken));
    ASSERT_EQ(Run({"--force", "--export", dir.File("first.svg"), first}).code, 0);
    EXPECT_TRUE(ReadAll(Out("x.svg")) == ReadAll(dir.File("first.svg"))) << "x.svg is not the first's";
    EXPECT_EQ(OutEntries(), (std::vector<std::string>{"x.h31", "x.svg", "y.h31", "y.svg"}));
    fs::remove_all(out);
    fs::create_directory(out);
  }
}

// A folder the run cannot use is a usage error before any work: nothing is written anywhere.
TEST_P(ManyCharts, AFolderThatIsNotThereOrTakesNoFileIsAUsageError) {
  const std::string a = MakeChart("a", {"HORN_H.PDT"});
  const std::string notAFolder = dir.Write("file", "x");
  for (const std::string& folder : {dir.File("missing"), notAFolder}) {
    const Result r = Run({"-d", folder, "--format", "svg", a});
    EXPECT_EQ(r.code, 2) << folder;
    EXPECT_TRUE(r.err.starts_with(P().name + std::string(": -d ") + folder + ": ")) << r.err;
    EXPECT_NE(r.err.find("(give a folder this run can write into)"), std::string::npos) << r.err;
  }
  EXPECT_FALSE(fs::exists(dir.File("missing")));
  const Program program = P();
  test_support::RunAsUnprivileged([&program] {
    TempDir own;
    const std::string doc = own.File(std::string("a.") + program.extension);
    ASSERT_EQ(plotter_e2e::Run(program, {"--new", "--save", doc}, own.path().string()).code, 0);
    const fs::path locked = own.path() / "locked";
    fs::create_directory(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    const Result r =
        plotter_e2e::Run(program, {"-d", locked.string(), "--format", "svg", doc}, own.path().string());
    fs::permissions(locked, fs::perms::owner_all);
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.starts_with(program.name + std::string(": -d ") + locked.string() + ": ")) << r.err;
    EXPECT_TRUE(fs::is_empty(locked));
  });
}

// The forms of the command line are checked where they are read; here, that a slip stops the run
// before it starts.
TEST_P(ManyCharts, AnUnknownFormatIsAUsageErrorNamingIt) {
  const std::string a = MakeChart("a", {"HORN_H.PDT"});
  const Result r = Run({"-d", out.string(), "--format", "png,emf", a});
  EXPECT_EQ(r.code, 2);
  EXPECT_TRUE(r.err.starts_with(P().name +
                                std::string(": --format: unknown format emf (h31, wmf, svg, pdf or png)\n")))
      << r.err;
  EXPECT_TRUE(fs::is_empty(out));
}

// Several threads write the very files one thread writes, PNG pictures included.
TEST_P(ManyCharts, FourThreadsWriteWhatOneWrites) {
  const std::vector<std::vector<std::string>> traces = {{"HORN_H.PDT"},
                                                        {"DIPOLE_E.PDT"},
                                                        {"ARRAY2_E.PDT"},
                                                        {"HORN_H.PDT", "DIPOLE_E.PDT"},
                                                        {},
                                                        {"ARRAY2_E.PDT", "HORN_H.PDT", "DIPOLE_E.PDT"}};
  std::vector<std::string> args = {"--format", "png,svg,pdf,h31,wmf", "--dpi", "120"};
  for (size_t k = 0; k < traces.size(); ++k) {
    std::string name = "c";
    name += std::to_string(k);
    args.push_back(MakeChart(name, traces[k]));
  }
  const fs::path one = dir.path() / "one";
  const fs::path four = dir.path() / "four";
  fs::create_directory(one);
  fs::create_directory(four);
  std::vector<std::string> oneArgs = {"-d", one.string(), "-j", "1"};
  std::vector<std::string> fourArgs = {"-d", four.string(), "--jobs=4"};
  oneArgs.insert(oneArgs.end(), args.begin(), args.end());
  fourArgs.insert(fourArgs.end(), args.begin(), args.end());
  const Result r1 = Run(oneArgs);
  const Result r4 = Run(fourArgs);
  ASSERT_EQ(r1.code, 0) << r1.err;
  ASSERT_EQ(r4.code, 0) << r4.err;
  size_t files = 0;
  for (const auto& entry : fs::directory_iterator(one)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(Contents(entry.path()) == Contents(four / name)) << name << " differs";
    ++files;
  }
  EXPECT_EQ(files, traces.size() * 5);
}

// "FMT:-" puts the export on standard output, byte for byte the file's, and nothing else there.
TEST_P(ManyCharts, AnExportToStandardOutput) {
  const std::string a = MakeChart("a", {"HORN_H.PDT"});
  ASSERT_EQ(Run({"--export", dir.File("a.svg"), "--export", dir.File("a.h31"), a}).code, 0);
  for (const auto& [format, file] : {std::pair{"svg", "a.svg"}, std::pair{"H31", "a.h31"}}) {
    // A file named "-" in the current folder is neither read nor replaced.
    WriteAll(dir.File("-"), "keep");
    const Result r = Run({"--export", std::string(format) + ":-", a});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(r.out == ReadAll(dir.File(file))) << format << " on standard output differs from the file";
    EXPECT_EQ(ReadAll(dir.File("-")), "keep");
  }
  // One standard output takes one export.
  const Result twice = Run({"--export", "svg:-", "--export", "png:-", a});
  EXPECT_EQ(twice.code, 2);
  EXPECT_EQ(twice.out, "");
}

INSTANTIATE_TEST_SUITE_P(Programs, ManyCharts, ::testing::Values(kRondax, kQuadrx),
                         [](const ::testing::TestParamInfo<Program>& param) { return param.param.name; });

}  // namespace
}  // namespace plotter_e2e
