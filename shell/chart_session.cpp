#include "shell/chart_session.h"

#include <algorithm>
#include <cctype>

#include "ui/form.h"
#include "ui/menu_item.h"
#include "ui/message_box.h"
#include "ui/platform.h"

namespace shell {
namespace {

constexpr const char* kCrLf = "\r\n";

int Ask(ui::Platform& platform, const codecs::Notice& notice) {
  return platform.MsgBox(notice.text, notice.flags, notice.title);
}

void EnableChartCommands(ui::Form& window, bool enabled, bool saveUsable) {
  for (const char* name : kChartCommandMenus) {
    ui::MenuItem* item = window.FindMenu(name);
    if (item == nullptr) continue;
    const bool isSave = std::string_view(name) == kSaveMenu;
    item->SetEnabled(enabled && (!isSave || saveUsable));
  }
}

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

std::string ChartCaption(const ChartSession& session) {
  if (session.NoChartYet) return session.programCaption;
  return session.programCaption + "-[" + session.ChartFileName + "]";
}

codecs::Notice NewChartQuestion() {
  return {std::string("設定値が初期化されます。") + kCrLf + "よろしいですか？",
          ui::kMbYesNo | ui::kMbIconQuestion, "初期化確認"};
}

codecs::Notice OpenChartQuestion() {
  return {std::string("現在の設定値がクリヤされます。") + kCrLf + "よろしいですか？",
          ui::kMbYesNo | ui::kMbIconQuestion, "クリヤ確認"};
}

codecs::Notice OverwriteQuestion() {
  return {"上書きしてよろしいですか?", ui::kMbOkCancel | ui::kMbIconQuestion, "ファイルの上書きチェック"};
}

codecs::Notice ExitQuestion() {
  return {std::string("設定が変更されています。") + kCrLf + "本当に終了してよろしいですか？",
          ui::kMbOkCancel | ui::kMbIconExclamation | ui::kMbDefaultButton2, "ＺＯＲＶＥＸ　終了確認"};
}

codecs::Notice BadDocumentNameNotice() {
  return {"ﾌｧｲﾙ名が不正です。", ui::kMbIconExclamation, "入力エラー"};
}

void ShowNoChart(ui::Form& window, const ChartSession& session) {
  window.SetCaption(ChartCaption(session));
  EnableChartCommands(window, !session.NoChartYet, session.SaveUsable);
}

bool ConfirmNewChart(ui::Platform& platform, const ChartSession& session) {
  return !session.ChartDirty || Ask(platform, NewChartQuestion()) == ui::kIdYes;
}

bool ConfirmOpenChart(ui::Platform& platform, const ChartSession& session) {
  return !session.ChartDirty || Ask(platform, OpenChartQuestion()) == ui::kIdYes;
}

bool ConfirmOverwrite(ui::Platform& platform) {
  return Ask(platform, OverwriteQuestion()) == ui::kIdOk;
}

bool ConfirmExit(ui::Platform& platform, const ChartSession& session) {
  return !session.ChartDirty || Ask(platform, ExitQuestion()) == ui::kIdOk;
}

void NewChartCreated(ui::Form& window, ChartSession& session) {
  session.ChartFileName = "noname." + session.extension;
  session.ChartDirty = true;
  session.NoChartYet = false;
  session.SaveUsable = false;
  window.SetCaption(ChartCaption(session));
  EnableChartCommands(window, true, false);
}

void ChartOpened(ui::Form& window, ChartSession& session) {
  session.ChartDirty = false;
  session.NoChartYet = false;
  session.SaveUsable = true;
  window.SetCaption(ChartCaption(session));
  EnableChartCommands(window, true, true);
}

void ChartSavedAs(ui::Form& window, ChartSession& session) {
  session.ChartDirty = false;
  session.SaveUsable = true;
  window.SetCaption(ChartCaption(session));
  if (ui::MenuItem* save = window.FindMenu(kSaveMenu)) save->SetEnabled(true);
}

void ChartSaved(ChartSession& session) {
  session.ChartDirty = false;
}

void ChartChanged(ChartSession& session) {
  session.ChartDirty = true;
}

bool AcceptDocumentName(ui::Platform& platform, const ChartSession& session, const std::string& name) {
  const std::string& ext = session.extension;
  const bool ok =
      name.size() >= ext.size() && ext.size() == 3 &&
      (name.compare(name.size() - 3, 3, ext) == 0 || name.compare(name.size() - 3, 3, Upper(ext)) == 0);
  if (!ok) Ask(platform, BadDocumentNameNotice());
  return ok;
}

}  // namespace shell
