#pragma once
// Permissions bind everyone but root, and the suite often runs as root (in CI, in containers). A
// test that needs a refusal runs its body through RunAsUnprivileged: as root, the body runs in a
// child process that has become the unprivileged user `nobody`, and every failure it meets is
// raised again in the test with the child's own file, line and message; as anyone else, the body
// simply runs here.
//
// In the child the system's temporary folder is a fresh folder of the child's own (TMPDIR), so a
// TempDir made inside the body is writable for it; the folder goes when the body ends. Make
// everything the body touches inside the body: the child cannot reach the parent's TempDirs
// (mode 0700, root's). The child ends with _exit, so no other test and no destructor of this
// process's objects runs there.
#include <functional>

namespace test_support {

void RunAsUnprivileged(const std::function<void()>& body);

// True when this process may ignore file permissions: what RunAsUnprivileged is for.
bool RunningAsRoot();

}  // namespace test_support
