// The programs as a desktop user meets them, run as built: started for their window where there is
// no display, they say so in one line and how to go on; on a display (Xvfb), their windows carry
// their icons and open where they were last left.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/plotter_run.h"

namespace {

using plotter_e2e::Environment;
using plotter_e2e::Result;
using plotter_e2e::Spawn;
using test_support::TempDir;

struct Desktop {
  const char* name;
  const char* path;
};

void PrintTo(const Desktop& program, std::ostream* os) {
  *os << program.name;
}

const Desktop kDesktops[] = {
    {"rondax", RONDAX_PATH},
    {"quadrx", QUADRX_PATH},
    {"bincvt", BINCVT_PATH},
};

// The test's environment without any display or window platform, plus extra ("NAME=value"); the
// settings go to a private folder.
std::vector<std::string> Without(const std::vector<std::string>& extra) {
  std::vector<std::string> env;
  for (const std::string& v : Environment()) {
    if (v.starts_with("DISPLAY=") || v.starts_with("WAYLAND_DISPLAY=") || v.starts_with("QT_QPA_PLATFORM=")) {
      continue;
    }
    env.push_back(v);
  }
  env.insert(env.end(), extra.begin(), extra.end());
  return env;
}

class NoDisplay : public ::testing::TestWithParam<Desktop> {};

TEST_P(NoDisplay, TheWindowlessStartSaysInOneLineWhatIsMissingAndHowToGoOn) {
  const Desktop& p = GetParam();
  const TempDir dir;
  const std::string name = p.name;
  struct Case {
    std::vector<std::string> env;
    std::string reason;
  };
  const Case cases[] = {
      // Nothing names a display: Qt is never asked.
      {{}, "no display to open a window on"},
      {{"QT_QPA_PLATFORM=xcb"}, "no display to open a window on (DISPLAY is not set)"},
      // A display that nobody serves: Qt gives up, and its lines give way to the program's.
      {{"DISPLAY=:65000"}, "cannot connect to the display :65000"},
      {{"DISPLAY=:65000", "QT_QPA_PLATFORM=xcb"}, "cannot connect to the display :65000"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> env = Without(c.env);
    env.push_back("XDG_CONFIG_HOME=" + dir.File("config"));
    const Result r = Spawn(p.path, {p.path}, env, dir.path().string());
    SCOPED_TRACE(::testing::PrintToString(c.env));
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    ASSERT_FALSE(r.err.empty());
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;  // one line
    EXPECT_TRUE(r.err.starts_with(name + ": ")) << r.err;
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("xvfb-run -a " + name), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(name + " --help"), std::string::npos) << r.err;
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, NoDisplay, ::testing::ValuesIn(kDesktops),
                         [](const auto& p) { return std::string(p.param.name); });

// --- On a display ---

// A program started in the background, ended (SIGTERM) when this goes.
class Background {
 public:
  Background(const std::string& path, std::vector<std::string> argv, std::vector<std::string> env,
             int outFd = -1) {
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (outFd >= 0) posix_spawn_file_actions_adddup2(&actions, outFd, 3);
    if (posix_spawn(&pid_, path.c_str(), &actions, nullptr, args.data(), envp.data()) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Background() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  Background(const Background&) = delete;
  Background& operator=(const Background&) = delete;
  bool Started() const { return pid_ > 0; }

 private:
  pid_t pid_ = 0;
};

// A virtual display of its own (Xvfb picks a free number and tells it); empty when Xvfb is not
// installed. It never starts over when its last client leaves (-noreset): a client that connects
// while it does is refused.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int fds[2];
    if (pipe(fds) != 0) return;
    server_.emplace("/usr/bin/Xvfb",
                    std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0", "1600x1200x24",
                                             "-nolisten", "tcp", "-noreset"},
                    Environment(), fds[1]);
    close(fds[1]);
    std::string number;
    char c = 0;
    while (server_->Started() && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  const std::string& Name() const { return display_; }

 private:
  std::optional<Background> server_;
  std::string display_;
};

// The titled X windows of the program on the display, by the program's name in their class, as
// xwininfo lists them: 0x400007 "Zorvex(Rondax)": ("rondax" "rondax")  533x307+...
std::vector<std::string> WindowsOf(const std::string& display, const std::string& name,
                                   const std::string& cwd) {
  std::vector<std::string> env = Without({"DISPLAY=" + display});
  const Result r = Spawn("xwininfo", {"xwininfo", "-root", "-tree"}, env, cwd);
  std::vector<std::string> ids;
  const std::regex line("\\s*(0x[0-9a-f]+) \"[^\"]+\": \\(\"" + name + "\" .*");
  std::istringstream in(r.out);
  for (std::string l; std::getline(in, l);) {
    std::smatch m;
    if (std::regex_match(l, m, line)) ids.push_back(m[1]);
  }
  return ids;
}

// Waits (boundedly) until the program has put up its window.
std::vector<std::string> AwaitWindow(const std::string& display, const std::string& name,
                                     const std::string& cwd) {
  for (int i = 0; i < 200; ++i) {
    std::vector<std::string> ids = WindowsOf(display, name, cwd);
    if (!ids.empty()) return ids;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return {};
}

class OnADisplay : public ::testing::TestWithParam<Desktop> {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists("/usr/bin/Xvfb") || !std::filesystem::exists("/usr/bin/xprop") ||
        !std::filesystem::exists("/usr/bin/xwininfo")) {
      GTEST_SKIP() << "Xvfb, xprop and xwininfo (scripts/setup installs them) are needed";
    }
    ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start";
  }
  std::vector<std::string> ProgramEnv() const {
    return Without(
        {"DISPLAY=" + display.Name(), "XDG_CONFIG_HOME=" + dir.File("config"), "HOME=" + dir.File("home")});
  }

  TempDir dir;
  VirtualDisplay display;
};

TEST_P(OnADisplay, TheMainWindowCarriesTheProgramsIcon) {
  const Desktop& p = GetParam();
  const Background program(p.path, {p.path}, ProgramEnv());
  ASSERT_TRUE(program.Started());
  const std::vector<std::string> windows = AwaitWindow(display.Name(), p.name, dir.path().string());
  ASSERT_FALSE(windows.empty()) << p.name << " showed no window";
  const Result icon = Spawn("xprop", {"xprop", "-id", windows.front(), "_NET_WM_ICON"},
                            Without({"DISPLAY=" + display.Name()}), dir.path().string());
  EXPECT_EQ(icon.code, 0) << icon.err;
  // Qt hands the window manager the sizes up to 128 pixels of the icon's six.
  for (const char* size : {"16 x 16", "32 x 32", "48 x 48", "64 x 64", "128 x 128"}) {
    EXPECT_NE(icon.out.find(std::string("Icon (") + size + ")"), std::string::npos)
        << size << "\n"
        << icon.out.substr(0, 200);
  }
}

// The geometry xwininfo gives a window: "  Absolute upper-left X:  200" and the like.
int WindowValue(const std::string& info, const std::string& label) {
  const size_t at = info.find(label + ":");
  return at == std::string::npos ? -1 : std::stoi(info.substr(at + label.size() + 1));
}

TEST_P(OnADisplay, TheMainWindowOpensWhereTheUsersSettingsSayItWasLeft) {
  const Desktop& p = GetParam();
  const std::string name = p.name;
  // What an earlier run kept when its window was closed, in pixels.
  const std::string form = name == "rondax" ? "frmRondax" : name == "quadrx" ? "frmQuadrx" : "frmBincvt";
  std::filesystem::create_directories(dir.File("config") + "/zorvex");
  test_support::WriteAll(dir.File("config") + "/zorvex/" + name + ".conf",
                         "[" + form + "]\nx=210\ny=140\nwidth=900\nheight=640\n");
  const Background program(p.path, {p.path}, ProgramEnv());
  ASSERT_TRUE(program.Started());
  const std::vector<std::string> windows = AwaitWindow(display.Name(), p.name, dir.path().string());
  ASSERT_FALSE(windows.empty()) << p.name << " showed no window";
  const Result info = Spawn("xwininfo", {"xwininfo", "-id", windows.front()},
                            Without({"DISPLAY=" + display.Name()}), dir.path().string());
  // No window manager: the window stands exactly where it was asked to.
  EXPECT_EQ(WindowValue(info.out, "Absolute upper-left X"), 210) << info.out;
  EXPECT_EQ(WindowValue(info.out, "Absolute upper-left Y"), 140) << info.out;
  const int width = WindowValue(info.out, "Width");
  if (name == "bincvt") {
    EXPECT_EQ(width, 420) << "Bincvt keeps its laid-out size";
  } else {
    EXPECT_EQ(width, 900 - 2 * 4) << "the client area of the remembered window";
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, OnADisplay, ::testing::ValuesIn(kDesktops),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
