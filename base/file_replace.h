#pragma once
// Replacing a whole file safely: the one way every save and export of the tool set writes a file.
#include <string>
#include <string_view>

#include "base/file_error.h"

namespace base {

// What a save does when its file name is taken by the time the new file is complete.
enum class ExistingFile {
  kReplace,  // the new file replaces the old one (the user was asked, or said --force)
  kKeep,     // a file that is there, or appeared meanwhile, is kept and the save fails with 58
};

// Replaces the file at path by bytes without ever leaving a half-written file under its name: the
// bytes go into a new file created exclusively under an unpredictable name in the same folder
// (nobody can plant a file or a link there in advance), which is flushed to disk and renamed over
// the old one (with kKeep linked to the name, which fails if the name appeared meanwhile). On
// failure the new file is removed and the old one is left as it was.
//   - A symbolic link is followed to its target, a dangling one included: the target's file is
//     written and the link stays a link.
//   - An existing file keeps its permission bits, and its owner and group as far as the process
//     may give them away.
//   - A file the user may not write is refused (70), so renaming cannot defeat its protection; a
//     folder, a device or a pipe is never replaced by a file.
//   - A folder that takes no new file refuses the save (70): the old file is never rewritten in
//     place, where a full disk would leave it half old, half new.
FileError ReplaceFile(const std::string& path, std::string_view bytes,
                      ExistingFile existing = ExistingFile::kReplace);

// The new file of a replacement, for a writer that must write a file by its name itself (the PDF
// printer): Open makes it beside the target, the writer fills it under TemporaryPath(), Commit
// puts it in place as ReplaceFile does. One never committed is removed when this goes.
class FileReplacement {
 public:
  FileReplacement() = default;
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  ~FileReplacement();

  // Checks the target and creates the new file; on failure nothing is left behind.
  FileError Open(const std::string& path, ExistingFile existing = ExistingFile::kReplace);
  bool IsOpen() const { return fd_ >= 0; }
  const std::string& TemporaryPath() const { return temp_; }
  // Appends bytes to the new file.
  FileError Write(std::string_view bytes);
  // Flushes the new file (as the writer left it under TemporaryPath()) and puts it under the
  // target's name. Whatever fails, the new file is gone afterwards and the old one unchanged.
  FileError Commit();
  // Removes the new file without touching the target.
  void Discard();

 private:
  std::string path_;    // as the caller named it, for the error numbers
  std::string target_;  // the file to replace, links followed
  std::string temp_;
  ExistingFile existing_ = ExistingFile::kReplace;
  int fd_ = -1;
};

}  // namespace base
