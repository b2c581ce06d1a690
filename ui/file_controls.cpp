#include "ui/file_controls.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "base/file_error.h"
#include "base/file_pattern.h"
#include "ui/control_error.h"
#include "ui/form.h"
#include "ui/key_codes.h"
#include "ui/platform.h"

namespace fs = std::filesystem;

namespace ui {
namespace {

fs::path Normalised(const std::string& path, const std::string& base) {
  fs::path p(path);
  if (p.is_relative()) p = fs::path(base) / p;
  p = p.lexically_normal();
  // "/tmp/" keeps an empty last element; the folder is "/tmp".
  if (!p.has_filename() && p != p.root_path()) p = p.parent_path();
  return p;
}

bool Hidden(const std::string& name) {
  return !name.empty() && name.front() == '.';
}

std::string RootOf(const std::string& path, const std::vector<std::string>& roots) {
  const std::string absolute = fs::path(path).is_absolute() ? path : fs::absolute(path).string();
  std::string best;
  for (const std::string& root : roots) {
    if (absolute.compare(0, root.size(), root) == 0 && root.size() > best.size()) best = root;
  }
  return best;
}

}  // namespace

std::string ResolveFolder(const std::string& path) {
  std::error_code ec;
  const fs::path current = fs::current_path(ec);
  const fs::path p = Normalised(path.empty() ? std::string(".") : path, current.string());
  const fs::file_status status = fs::status(p, ec);
  if (ec || !fs::is_directory(status)) {
    int number = ec ? base::FileErrorFromCode(ec) : base::kErrPathNotFound;
    if (number == base::kErrFileNotFound || number == base::kErrBadFileName) number = base::kErrPathNotFound;
    throw ControlError(number, base::FileErrorText(number) + ": " + p.string());
  }
  return p.string();
}

// --- DriveList ---

DriveList::DriveList(ControlParent parent, std::string name)
    : ListControl(parent, std::move(name), ControlKind::kDriveList) {
  Refresh();
  const std::string root = RootOf(ParentForm().GetPlatform().CurrentFolder(), Items());
  const auto it = std::find(Items().begin(), Items().end(), root);
  SetListIndexQuietly(it == Items().end() ? (Items().empty() ? -1 : 0)
                                          : static_cast<int>(it - Items().begin()));
}

std::vector<std::string> DriveList::Roots() const {
  return ParentForm().GetPlatform().FileSystemRoots();
}

void DriveList::Refresh() {
  const std::string current = Drive();
  ReplaceItems(Roots(), &current);
  if (ListIndex() < 0 && ListCount() > 0) SetListIndexQuietly(0);
}

void DriveList::SetDrive(const std::string& path) {
  const std::string root = RootOf(path, Items());
  const auto it = std::find(Items().begin(), Items().end(), root);
  if (root.empty() || it == Items().end()) {
    throw ControlError(base::kErrDeviceUnavailable, FileErrorText(base::kErrDeviceUnavailable) + ": " + path);
  }
  SetListIndex(static_cast<int>(it - Items().begin()));
}

void DriveList::SetListIndex(int index) {
  if (index < 0 || index >= ListCount() || index == ListIndex()) return;
  SetListIndexQuietly(index);
  Changed(Aspect::kListIndex);
  Raise(OnChange);
}

void DriveList::UserChooseDrive(const std::string& drive) {
  const auto it = std::find(Items().begin(), Items().end(), drive);
  if (it == Items().end()) return;
  if (!CanFocus() || !ParentForm().UserFocus(*this)) return;
  SetListIndex(static_cast<int>(it - Items().begin()));
}

// --- DirList ---

DirList::DirList(ControlParent parent, std::string name)
    : ListControl(parent, std::move(name), ControlKind::kDirList) {
  try {
    path_ = ResolveFolder(ParentForm().GetPlatform().CurrentFolder());
  } catch (const ControlError&) {
    path_ = "/";
  }
  lastOnDrive_[RootOf(path_, ParentForm().GetPlatform().FileSystemRoots())] = path_;
  // Forms keep their folder lists for the whole run, most never shown: the folder is read when
  // its subfolders are first asked for.
  SetItemsPending();
  Read();
}

void DirList::Read() {
  ancestors_.clear();
  for (fs::path p(path_);; p = p.parent_path()) {
    ancestors_.push_back(p.string());
    if (p == p.root_path() || p.parent_path() == p || p.parent_path().empty()) break;
  }
  RereadItems();
}

std::vector<std::string> DirList::ReadItems() const {
  std::vector<std::string> folders;
  std::error_code ec;
  for (fs::directory_iterator it(path_, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    const std::string name = it->path().filename().string();
    if (Hidden(name) || !it->is_directory(typeError)) continue;
    folders.push_back(name);
  }
  std::sort(folders.begin(), folders.end(), base::FileNameLess);
  for (std::string& f : folders) f = (fs::path(path_) / f).string();
  return folders;
}

void DirList::SetPath(const std::string& path) {
  const std::vector<std::string> roots = ParentForm().GetPlatform().FileSystemRoots();
  if (std::find(roots.begin(), roots.end(), path) == roots.end()) {
    GoTo(path);
    return;
  }
  // A drive by itself means the drive's current folder: the one shown when the list is on that
  // drive already, else the last one it showed there, else the drive's root. So setting a drive
  // list back to the drive of the folder shown leaves the folder as it is.
  if (RootOf(path_, roots) == path) return;
  const auto last = lastOnDrive_.find(path);
  std::error_code ec;
  if (last != lastOnDrive_.end() && fs::is_directory(last->second, ec)) {
    GoTo(last->second);
    return;
  }
  try {
    GoTo(path);
  } catch (const ControlError&) {
    throw ControlError(base::kErrDiskNotReady, FileErrorText(base::kErrDiskNotReady) + ": " + path);
  }
}

void DirList::GoTo(const std::string& path) {
  const std::string resolved = ResolveFolder(path);
  if (resolved == path_) return;
  path_ = resolved;
  lastOnDrive_[RootOf(path_, ParentForm().GetPlatform().FileSystemRoots())] = path_;
  Read();
  Changed(Aspect::kList);
  Raise(OnChange);
}

void DirList::Refresh() {
  Read();
  Changed(Aspect::kList);
}

std::string DirList::List(int index) const {
  if (index >= 0) return ListControl::List(index);
  const size_t level = static_cast<size_t>(-index - 1);
  return level < ancestors_.size() ? ancestors_[level] : std::string();
}

void DirList::SetListIndex(int index) {
  if (index < -Depth() || index >= ListCount() || index == ListIndex()) return;
  SetListIndexQuietly(index);
  Changed(Aspect::kListIndex);
  RaiseClick();
}

void DirList::UserOpen(int index) {
  if (!CanFocus() || !ParentForm().UserFocus(*this)) return;
  DefaultDoubleClick(index);
}

void DirList::UserOpenPath(const std::string& path) {
  if (!CanFocus() || !ParentForm().UserFocus(*this)) return;
  try {
    GoTo(path);
  } catch (const ControlError&) {
    ParentForm().GetPlatform().Beep();
    Refresh();
  }
}

void DirList::DefaultDoubleClick(int index) {
  const std::string target = List(index);
  if (target.empty()) return;
  try {
    GoTo(target);
  } catch (const ControlError&) {
    ParentForm().GetPlatform().Beep();
    Refresh();
  }
}

void DirList::DefaultKeyPress(int keyAscii) {
  if (keyAscii == kKeyReturn) DefaultDoubleClick(ListIndex());
}

// --- FileList ---

FileList::FileList(ControlParent parent, std::string name)
    : ListControl(parent, std::move(name), ControlKind::kFileList) {
  try {
    path_ = ResolveFolder(ParentForm().GetPlatform().CurrentFolder());
  } catch (const ControlError&) {
    path_ = "/";
  }
  // As for the folder list: the files are read when first asked for.
  SetItemsPending();
}

void FileList::Refresh() {
  const std::string selected = FileName();
  if (selected.empty()) {
    RereadItems();
  } else {
    ReplaceItems(ReadItems(), &selected);
  }
}

std::vector<std::string> FileList::ReadItems() const {
  std::vector<std::string> files;
  std::error_code ec;
  for (fs::directory_iterator it(path_, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    const std::string name = it->path().filename().string();
    if ((!showHidden_ && Hidden(name)) || !it->is_regular_file(typeError)) continue;
    if (base::MatchesFilePattern(name, pattern_)) files.push_back(name);
  }
  std::sort(files.begin(), files.end(), base::FileNameLess);
  return files;
}

void FileList::SetPath(const std::string& path) {
  const std::string resolved = ResolveFolder(path);
  if (resolved == path_) return;
  path_ = resolved;
  SetListIndexQuietly(-1);
  Refresh();
  Raise(OnPathChange);
}

void FileList::SetPattern(const std::string& pattern) {
  if (pattern == pattern_) return;
  pattern_ = pattern;
  SetListIndexQuietly(-1);
  Refresh();
  Raise(OnPatternChange);
}

void FileList::SetShowHidden(bool on) {
  if (on == showHidden_) return;
  showHidden_ = on;
  Refresh();
}

void FileList::SetFileName(const std::string& name) {
  const fs::path p(name);
  std::string file = p.filename().string();
  if (p.has_parent_path()) SetPath(p.parent_path().string());
  if (base::HasWildcard(file)) {
    SetPattern(file);
    return;
  }
  const auto it = std::find(Items().begin(), Items().end(), file);
  if (it != Items().end()) SetListIndex(static_cast<int>(it - Items().begin()));
}

bool FileList::UserClickFile(const std::string& name) {
  const auto it = std::find(Items().begin(), Items().end(), name);
  if (it == Items().end()) return false;
  const int index = static_cast<int>(it - Items().begin());
  return UserChoose(index) && ListIndex() == index;
}

void FileList::UserDoubleClickFile(const std::string& name) {
  const auto it = std::find(Items().begin(), Items().end(), name);
  if (it == Items().end()) return;
  UserDoubleClick(static_cast<int>(it - Items().begin()));
}

}  // namespace ui
