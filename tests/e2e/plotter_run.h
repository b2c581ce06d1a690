#pragma once
// Running the built plotters as a user's script would: no display (a session that names a real
// window platform but has no screen, and no runtime folder), no shell, a chosen current folder;
// the exit status, standard output and standard error come back.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/temp_dir.h"

extern char** environ;

namespace plotter_e2e {

struct Program {
  const char* name;       // "rondax"
  const char* path;       // the built program
  const char* extension;  // "awh"
};

// The program's name in test names and messages.
inline void PrintTo(const Program& program, std::ostream* os) {
  *os << program.name;
}

inline const Program kRondax{"rondax", RONDAX_PATH, "awh"};
inline const Program kQuadrx{"quadrx", QUADRX_PATH, "awr"};

using test_support::ReadAll;
using test_support::TempDir;
using test_support::WriteAll;

struct Result {
  int code = -1;
  std::string out;
  std::string err;
};

// Starts path with argv (argv[0] included) and the environment env in folder cwd, no shell, and
// waits for it; a program looked up on PATH when path has no slash. Standard input is the file
// inPath when one is named.
inline Result Spawn(const std::string& path, std::vector<std::string> argv, std::vector<std::string> env,
                    const std::string& cwd, const std::string& inPath = {}) {
  std::vector<char*> args;
  for (auto& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  const std::string outPath = cwd + "/.stdout";
  const std::string errPath = cwd + "/.stderr";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (!inPath.empty()) posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
  pid_t pid = 0;
  Result r;
  const int rc = path.find('/') == std::string::npos
                     ? posix_spawnp(&pid, path.c_str(), &actions, nullptr, args.data(), envp.data())
                     : posix_spawn(&pid, path.c_str(), &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    r.err = std::string("cannot start ") + path + ": " + std::strerror(rc);
    return r;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.out = ReadAll(outPath);
  r.err = ReadAll(errPath);
  std::filesystem::remove(outPath);
  std::filesystem::remove(errPath);
  return r;
}

inline std::vector<std::string> Environment() {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
  return env;
}

// Runs the program with args in folder cwd. The environment is the test's without a display,
// runtime folder or print settings, plus extraEnv ("NAME=value"); standard input from inPath if named.
inline Result Run(const Program& program, const std::vector<std::string>& args, const std::string& cwd,
                  const std::vector<std::string>& extraEnv = {}, const std::string& inPath = {}) {
  std::vector<std::string> env;
  for (const std::string& v : Environment()) {
    if (v.starts_with("DISPLAY=") || v.starts_with("WAYLAND_DISPLAY=") || v.starts_with("QT_QPA_PLATFORM=") ||
        v.starts_with("XDG_RUNTIME_DIR=") || v.starts_with("ZORVEX_")) {
      continue;
    }
    env.push_back(v);
  }
  // A platform that cannot start here: the program must choose the offscreen one itself.
  env.emplace_back("QT_QPA_PLATFORM=xcb");
  env.insert(env.end(), extraEnv.begin(), extraEnv.end());
  std::vector<std::string> argv = {program.path};
  argv.insert(argv.end(), args.begin(), args.end());
  return Spawn(program.path, argv, env, cwd, inPath);
}

// An outside tool (wmf2gd, pdfinfo, ...) run on the test's files; code -1 when it is not installed.
inline Result RunTool(const std::vector<std::string>& argv, const std::string& cwd) {
  return Spawn(argv.at(0), argv, Environment(), cwd);
}

}  // namespace plotter_e2e
