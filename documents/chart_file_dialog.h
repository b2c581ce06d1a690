#pragma once
// What the chart document's open and save-as dialogs share: the name field above a file list of
// the plotter's documents, a folder list and a drive list, kept as the user left them from one
// use to the next. The name field follows the lists (folder + separator, or the file clicked),
// the caret goes to its end when it gets the focus, and a drive that cannot be read is offered
// again until the user gives up. The dialogs report through DialogAccepted and hide themselves.
#include <string>

#include "codecs/document_result.h"
#include "ui/controls.h"

namespace documents {

enum class ChartDocumentKind { kRondax, kQuadrx };

// The extension of a plotter's documents, lower case without the dot: "awh" or "awr".
const char* DocumentExtension(ChartDocumentKind kind);
// The file list's pattern: "*.awh" or "*.awr".
const char* DocumentPattern(ChartDocumentKind kind);

// The open dialog's refusal of a name that names no file.
codecs::Notice InvalidFileNameNotice();
// A drive that cannot be read: OK tries it again.
codecs::Notice DriveNotReadyNotice();

class ChartFileDialog : public ui::Form {
 public:
  ChartDocumentKind Kind() const { return kind_; }

  // Takes the other dialog's drive, folder, file-list folder and name text, as the main window
  // does from the open dialog into the save-as dialog after a document was opened. Both dialogs
  // are loaded first, so that neither's Load overwrites what was copied.
  void TakeFileChoice(ChartFileDialog& from);

  ui::Label lblFileName{*this, "lblFileName"};
  ui::TextBox txtFileName{*this, "txtFileName"};
  ui::FileList filList{*this, "filList"};
  ui::DirList dirList{*this, "dirList"};
  ui::DriveList drvList{*this, "drvList"};

 protected:
  // chartFileName and dialogAccepted belong to the main window and must outlive the dialog.
  ChartFileDialog(ui::Platform& platform, const std::string& formName, const std::string& caption,
                  ChartDocumentKind kind, std::string& chartFileName, bool& dialogAccepted);

  // Lays out the two buttons and gives every control its place in the tab order.
  void PlaceButtons(ui::CommandButton& ok, ui::CommandButton& cancel);

  // Each time the dialog is shown, after the lists have been read again and before the focus goes
  // to the name field.
  virtual void Shown() {}

  // The end of a successful OK: the main window's name, DialogAccepted, hidden.
  void Accept(const std::string& name);
  void Reject();
  // Runs the load or save with the hourglass pointer up.
  template <class Operation>
  auto WithHourglass(Operation operation) {
    SetMousePointer(ui::kPointerHourglass);
    const auto result = operation();
    SetMousePointer(ui::kPointerDefault);
    return result;
  }

 private:
  void Form_Load();
  void Form_Activate();
  void drvList_Change();
  void dirList_Change();
  void filList_Click();
  void txtFileName_GotFocus();

  ChartDocumentKind kind_;
  std::string& chartFileName_;
  bool& dialogAccepted_;
};

}  // namespace documents
