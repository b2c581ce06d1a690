#include "tests/support/unprivileged.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace test_support {

namespace {

// What the child says about one result: the kind, the line, then the file and the message, each
// with its length first.
struct Report {
  int type = 0;
  int line = -1;
  std::string file;
  std::string message;
};

void Append(std::string& out, const void* data, size_t size) {
  out.append(static_cast<const char*>(data), size);
}

void AppendText(std::string& out, const std::string& text) {
  const uint32_t size = static_cast<uint32_t>(text.size());
  Append(out, &size, sizeof size);
  out += text;
}

std::string Encode(const Report& report) {
  std::string out;
  const int32_t head[2] = {report.type, report.line};
  Append(out, head, sizeof head);
  AppendText(out, report.file);
  AppendText(out, report.message);
  return out;
}

// Reads reports until the text ends; false when it ends inside one.
bool Decode(const std::string& in, std::vector<Report>& reports) {
  size_t at = 0;
  auto take = [&](void* data, size_t size) {
    if (in.size() - at < size) return false;
    std::memcpy(data, in.data() + at, size);
    at += size;
    return true;
  };
  auto takeText = [&](std::string& text) {
    uint32_t size = 0;
    if (!take(&size, sizeof size) || in.size() - at < size) return false;
    text.assign(in, at, size);
    at += size;
    return true;
  };
  while (at < in.size()) {
    Report report;
    int32_t head[2] = {};
    if (!take(head, sizeof head) || !takeText(report.file) || !takeText(report.message)) return false;
    report.type = head[0];
    report.line = head[1];
    reports.push_back(std::move(report));
  }
  return true;
}

void WriteAllTo(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

std::string ReadAllFrom(int fd) {
  std::string bytes;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return bytes;
    bytes.append(buffer, static_cast<size_t>(n));
  }
}

struct Nobody {
  uid_t uid = 65534;
  gid_t gid = 65534;
};

Nobody FindNobody() {
  Nobody who;
  if (const passwd* entry = ::getpwnam("nobody")) {
    who.uid = entry->pw_uid;
    who.gid = entry->pw_gid;
  }
  return who;
}

// Catches every result in the child and passes it on at once, so that what went wrong before a
// crash still reaches the test.
class Forwarder : public ::testing::ScopedFakeTestPartResultReporter {
 public:
  Forwarder(int fd, InterceptMode mode, ::testing::TestPartResultArray* unused)
      : ScopedFakeTestPartResultReporter(mode, unused), fd_(fd) {}

  void ReportTestPartResult(const ::testing::TestPartResult& r) override {
    Send(r.type(), r.file_name() != nullptr ? r.file_name() : "", r.line_number(), r.message());
  }

  void Send(::testing::TestPartResult::Type type, const std::string& file, int line,
            const std::string& message) const {
    WriteAllTo(fd_, Encode({static_cast<int>(type), line, file, message}));
  }

 private:
  int fd_;
};

// The child: becomes `nobody`, runs the body with every result caught and ends without running
// anything of the parent's.
[[noreturn]] void RunChild(int fd, const Nobody& who, const std::string& tmp,
                           const std::function<void()>& body) {
  // Both: the test thread may already have a catcher of its own (EXPECT_FATAL_FAILURE around the
  // call), which would otherwise take the body's results in the child.
  ::testing::TestPartResultArray unused;
  const Forwarder everyThread(fd, Forwarder::INTERCEPT_ALL_THREADS, &unused);
  const Forwarder forward(fd, Forwarder::INTERCEPT_ONLY_CURRENT_THREAD, &unused);
  if (::setgroups(0, nullptr) != 0 || ::setgid(who.gid) != 0 || ::setuid(who.uid) != 0) {
    // Root that may not change its user (a user namespace without the mapping): nothing to test.
    const int error = errno;
    forward.Send(::testing::TestPartResult::kSkip, "", -1,
                 std::string("cannot become an unprivileged user here: ") + std::strerror(error));
    ::_exit(0);
  }
  if (::access(tmp.c_str(), W_OK | X_OK) != 0) {
    forward.Send(
        ::testing::TestPartResult::kFatalFailure, "", -1,
        "the unprivileged user cannot reach " + tmp + "; let TMPDIR name a folder that everyone may enter");
    ::_exit(0);
  }
  ::setenv("TMPDIR", tmp.c_str(), 1);
  try {
    body();
  } catch (const std::exception& e) {
    forward.Send(::testing::TestPartResult::kFatalFailure, "", -1,
                 std::string("the unprivileged body threw: ") + e.what());
  } catch (...) {
    forward.Send(::testing::TestPartResult::kFatalFailure, "", -1,
                 "the unprivileged body threw something that is not a std::exception");
  }
  ::_exit(0);
}

}  // namespace

bool RunningAsRoot() {
  return ::geteuid() == 0;
}

void RunAsUnprivileged(const std::function<void()>& body) {
  if (!RunningAsRoot()) {
    body();
    return;
  }
  const Nobody who = FindNobody();
  // The child's temporary folder, made here so that it goes even when the child dies.
  const TempDir tmp;
  if (::chown(tmp.path().c_str(), who.uid, who.gid) != 0) {
    ADD_FAILURE() << "cannot give " << tmp.path() << " to the unprivileged user: " << std::strerror(errno);
    return;
  }
  int pipeEnds[2];
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
    ADD_FAILURE() << "no pipe for the unprivileged child: " << std::strerror(errno);
    return;
  }
  // What this process has buffered must not be written twice.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) {
    ADD_FAILURE() << "cannot start the unprivileged child: " << std::strerror(errno);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    return;
  }
  if (child == 0) {
    ::close(pipeEnds[0]);
    RunChild(pipeEnds[1], who, tmp.path().string(), body);
  }
  ::close(pipeEnds[1]);
  const std::string said = ReadAllFrom(pipeEnds[0]);
  ::close(pipeEnds[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }

  std::vector<Report> reports;
  const bool whole = Decode(said, reports);
  bool skipped = false;
  std::string skipMessage;
  for (const Report& r : reports) {
    const auto type = static_cast<::testing::TestPartResult::Type>(r.type);
    if (type == ::testing::TestPartResult::kSkip) {
      skipped = true;
      skipMessage = r.message;
      continue;
    }
    GTEST_MESSAGE_AT_(r.file.empty() ? nullptr : r.file.c_str(), r.line, r.message.c_str(), type);
  }
  if (!whole) ADD_FAILURE() << "the unprivileged child's report is cut short";
  if (WIFSIGNALED(status)) {
    ADD_FAILURE() << "the unprivileged child was killed by signal " << WTERMSIG(status);
  } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    ADD_FAILURE() << "the unprivileged child exited with " << WEXITSTATUS(status);
  }
  if (skipped) GTEST_SKIP() << skipMessage;
}

}  // namespace test_support
