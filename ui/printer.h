#pragma once
// The printer: a drawing surface whose scale is the printable area of the page in twips, plus the
// print job. Drawing starts the job; NewPage ejects the page and goes on with the next one; EndDoc
// ends the job (the last page is ejected, a PDF file is closed). Drawing after EndDoc starts a new
// job.
#include <string>

#include "ui/surface.h"

namespace ui {

// Shown (flags 48) by the commands that need a printer when the system has none.
inline constexpr const char* kNoPrinterMessage = "ﾌﾟﾘﾝﾀが見つかりません。";
inline constexpr const char* kNoPrinterTitle = "印刷エラー";

class Printer : public Surface {
 public:
  virtual void NewPage() = 0;
  virtual void EndDoc() = 0;
  // The printer's name as the system shows it, or the output file for a PDF printer.
  virtual std::string DeviceName() const = 0;
  // The last failure of the print job (the output could not be opened or written); empty when
  // none. Cleared when a new job starts.
  virtual std::string LastError() const { return {}; }
};

}  // namespace ui
