#pragma once
// The drive, folder and file lists, on the real file system. Drives are the file system roots the
// platform reports (on Linux the single root "/"). Paths use the platform's separator.
//
// A folder or file list sent to a path that is not a reachable folder raises ControlError with the
// file error number (76 path not found, 71 disk not ready, 68 device unavailable): a form that
// changes the folder when the drive list changes catches it to offer a retry.
#include <map>
#include <string>
#include <vector>

#include "ui/list_control.h"

namespace ui {

class DriveList : public ListControl {
 public:
  DriveList(ControlParent parent, std::string name);

  // The selected drive (a root such as "/").
  std::string Drive() const { return List(ListIndex()); }
  // Selects the drive of `path` (a drive or any path on it): Change when it differs. A path on no
  // known drive raises ControlError(68).
  void SetDrive(const std::string& path);
  // Reads the drives again from the platform.
  void Refresh();
  void SetListIndex(int index) override;

  std::function<void()> OnChange;

  // The user chose a drive: the focus comes here, then Drive (Change).
  void UserChooseDrive(const std::string& drive);

 private:
  std::vector<std::string> Roots() const;
};

class DirList : public ListControl {
 public:
  // Starts on the process's current folder.
  DirList(ControlParent parent, std::string name);

  // The folder shown, absolute and without a trailing separator (but for a root).
  const std::string& Path() const { return path_; }
  // Changes the folder (Change when it differs); relative paths count from the current folder. A
  // path that is not a reachable folder raises ControlError (76) and leaves the list as it was.
  // A path that is exactly one of the drives means that drive's current folder, as drive letters
  // did: the folder shown when the list is on that drive already, else the last folder the list
  // showed there, else the drive's root (an unreachable drive: ControlError 71, disk not ready).
  // So `dirX.SetPath(drvX.Drive())` in a drive list's Change moves to the chosen drive, and setting
  // the drive list back to the folder's drive leaves the folder where it is.
  void SetPath(const std::string& path);
  // Reads the subfolders again.
  void Refresh();

  // The list holds the subfolders (indices 0 .. ListCount-1, full paths, sorted); the folder itself
  // is index -1, its parent -2, and so on up to the root. ListIndex is -1 after every change of Path.
  std::string List(int index) const override;
  // Levels above index 0: the folder and each of its ancestors.
  int Depth() const { return static_cast<int>(ancestors_.size()); }
  void SetListIndex(int index) override;
  int MinIndex() const override { return -Depth(); }

  std::function<void()> OnChange;

  // The user opened an entry (double-click on it, or Enter): the focus comes here, then the path
  // changes to it. An entry that has gone away beeps and the list is read again.
  void UserOpen(int index);
  // The user opened a folder given by path (a scripted user's shortcut for the same thing).
  void UserOpenPath(const std::string& path);

 protected:
  void DefaultKeyPress(int keyAscii) override;
  void DefaultDoubleClick(int index) override;
  std::vector<std::string> ReadItems() const override;

 private:
  void Read();
  // Goes to a folder, without the meaning a bare drive has for SetPath (the user opening "/" in
  // the list goes to the root).
  void GoTo(const std::string& path);
  std::string path_;
  std::vector<std::string> ancestors_;  // [0] the folder itself, [1] its parent, ...
  std::map<std::string, std::string> lastOnDrive_;
};

class FileList : public ListControl {
 public:
  // Starts on the process's current folder with the pattern "*.*".
  FileList(ControlParent parent, std::string name);

  const std::string& Path() const { return path_; }
  // Lists another folder (PathChange when it differs); errors as DirList::SetPath.
  void SetPath(const std::string& path);
  const std::string& Pattern() const { return pattern_; }
  void SetPattern(const std::string& pattern);
  // The selected file's name (without folder), or empty.
  std::string FileName() const { return List(ListIndex()); }
  // A name with a wildcard sets the pattern; a name with a folder sets the path and selects the file;
  // a plain name selects that file when it is listed.
  void SetFileName(const std::string& name);
  // Reads the folder again, keeping the selected file selected when it is still there.
  void Refresh();
  // Whether hidden files (names starting with ".") are listed; default off.
  bool ShowHidden() const { return showHidden_; }
  void SetShowHidden(bool on);

  std::function<void()> OnPathChange;
  std::function<void()> OnPatternChange;

  // The user clicked a file (by name): the focus comes here, then it is selected (Click). Unknown
  // names are ignored; returns whether the file was chosen.
  bool UserClickFile(const std::string& name);
  void UserDoubleClickFile(const std::string& name);

 protected:
  std::vector<std::string> ReadItems() const override;

 private:
  std::string path_;
  std::string pattern_ = "*.*";
  bool showHidden_ = false;
};

// The absolute, normalised form of a folder path, checked to be a reachable folder; raises
// ControlError otherwise.
std::string ResolveFolder(const std::string& path);

}  // namespace ui
