#pragma once
// A form: a window or dialog with its controls and menus as members, its events, focus handling and
// life cycle (Load, Show, Hide, Unload). It runs the same under the Qt platform and under the
// headless platform of the tests, because everything that needs the screen goes through Platform.
//
//   class frmAsk : public ui::Form {
//    public:
//     explicit frmAsk(ui::Platform& platform) : Form(platform, "frmAsk") {
//       SetCaption("...");
//       Move(960, 1245, 6420, 5775);
//       txtName.Move(240, 480, 4575, 405);
//       cmdOK.SetCaption("OK");
//       cmdOK.OnClick = [this] { cmdOK_Click(); };
//       txtName.OnLostFocus = [this] { txtName_LostFocus(); };
//     }
//     ui::TextBox txtName{*this, "txtName"};
//     ui::CommandButton cmdOK{*this, "cmdOK"};
//    private:
//     void cmdOK_Click() { Hide(); }
//     void txtName_LostFocus() { ... txtName.SetFocus(); ... }
//   };
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/surface.h"

namespace ui {

class FormView;
class MenuItem;
class Platform;

inline constexpr int kModeless = 0;
inline constexpr int kModal = 1;

// Why a form is being unloaded (passed to QueryUnload).
inline constexpr int kUnloadUserClose = 0;  // the user closed the window
inline constexpr int kUnloadCode = 1;       // the program called Unload
inline constexpr int kUnloadAppEnd = 2;     // the program is ending

// What changed on a form; a view reads the new state back from the form.
enum class FormAspect {
  kCaption,
  kGeometry,  // position or size
  kVisible,
  kEnabled,
  kColors,
  kFont,
  kStyle,       // border style, control box, buttons
  kSurface,     // the form's own drawing changed
  kPointerTip,  // the text shown beside the mouse pointer
};

enum class BorderStyle { kNone = 0, kFixedSingle = 1, kSizable = 2, kFixedDialog = 3 };

class Form {
 public:
  Form(Platform& platform, std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  Platform& GetPlatform() const { return *platform_; }
  const std::string& Name() const { return name_; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

  // The window's outer rectangle in twips, as the window designer gives it (frame, caption and menu
  // bar included).
  double Left() const { return left_; }
  double Top() const { return top_; }
  double Width() const { return width_; }
  double Height() const { return height_; }
  void Move(double left, double top, double width, double height);
  // The client area in twips: the outer size less the frame, the caption and the menu bar.
  double ScaleWidth() const;
  double ScaleHeight() const;
  // The non-client parts in pixels, as the classic window manager drew them; platforms size the
  // client area from ScaleWidth/ScaleHeight so that the controls' twip positions always fit.
  int FramePixels() const;
  int CaptionPixels() const;
  int MenuBarPixels() const;

  BorderStyle GetBorderStyle() const { return borderStyle_; }
  void SetBorderStyle(BorderStyle style);
  bool ControlBox() const { return controlBox_; }
  void SetControlBox(bool on);
  bool MinButton() const { return minButton_; }
  void SetMinButton(bool on);
  bool MaxButton() const { return maxButton_; }
  void SetMaxButton(bool on);

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  std::optional<Color> BackColor() const { return backColor_; }
  void SetBackColor(Color color);
  std::optional<Color> ForeColor() const { return foreColor_; }
  void SetForeColor(Color color);
  // The font of the form and of every control that names none; empty: the platform's font.
  const std::string& FontName() const { return fontName_; }
  void SetFontName(const std::string& name);
  double FontSize() const { return fontSize_; }
  void SetFontSize(double points);

  // When set, the form sees every key (KeyPress) before the control that has the focus.
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool on) { keyPreview_ = on; }

  // --- Life cycle ---
  bool Loaded() const { return loaded_; }
  bool Visible() const { return visible_; }
  bool ShownModal() const { return visible_ && modal_; }
  // Raises Load unless the form is loaded already.
  void Load();
  // Loads the form if needed, shows it, raises Activate and gives the focus to a control: the one a
  // handler chose with SetFocus before or during Activate, else the one that had it when the form
  // was hidden, else the first in tab order. That control gets GotFocus. A modal Show returns when
  // the form has been hidden or unloaded.
  void Show(int style = kModeless);
  // Hides the form (a modal Show returns). The control that has the focus keeps it for the next Show
  // and gets no LostFocus.
  void Hide();
  // Unloads the form by code: QueryUnload (mode kUnloadCode), Unload, then hides it. A handler that
  // sets cancel keeps the form. Returns true when the form was unloaded. The object and its
  // controls' state remain; a later Show loads it again.
  bool Unload(int mode = kUnloadCode);

  // --- Controls and focus ---
  const std::vector<Control*>& Controls() const { return controls_; }
  Control* FindControl(const std::string& name) const;
  // Menu items on the menu bar, in order (their sub-items hang below them).
  const std::vector<MenuItem*>& Menus() const { return menus_; }
  bool HasMenuBar() const;
  MenuItem* FindMenu(const std::string& name) const;

  Control* ActiveControl() const { return active_; }
  // Focusable controls ordered by tab index (ties in declaration order).
  std::vector<Control*> TabOrder() const;
  // The next (or previous) focusable control after `from` in tab order, wrapping around; `from` may
  // be any control, even one that cannot take the focus (a label: the one after it).
  Control* NextInTabOrder(const Control* from, bool backwards = false) const;

  // Moves the focus to `target`. On a shown form: LostFocus of the control that has it; a LostFocus
  // handler may send the focus elsewhere (back to itself or to a third control) with SetFocus, and
  // then the original target gets nothing and the control the handler chose gets GotFocus;
  // otherwise the target gets GotFocus. On a hidden form the target is only remembered for Show.
  // A target that cannot take the focus is ignored.
  void FocusControl(Control& target);
  // True while a LostFocus handler runs (a SetFocus then redirects the focus change).
  bool InFocusChange() const { return inFocusChange_; }

  // The form's own drawing surface (forms that are drawn on, such as chart windows), created by the
  // platform on first use with the client area's size. Null when the platform has none.
  Surface* GetSurface();
  // The surface if it has been made, without making it.
  Surface* ExistingSurface() const { return surface_.get(); }
  // Sets the mouse pointer (kPointerDefault, kPointerHourglass) through the platform.
  void SetMousePointer(int shape);
  // A short text shown beside the mouse pointer while it is over the client area, as a tooltip
  // that covers nothing of the form's own area; empty: none.
  const std::string& PointerTip() const { return pointerTip_; }
  void SetPointerTip(const std::string& text);

  // --- Events ---
  std::function<void()> OnLoad;
  std::function<void()> OnActivate;
  std::function<void(bool& cancel, int unloadMode)> OnQueryUnload;
  std::function<void(bool& cancel)> OnUnload;
  std::function<void()> OnResize;
  std::function<void(int& keyAscii)> OnKeyPress;  // with KeyPreview only
  std::function<void()> OnClick;
  std::function<void()> OnDblClick;
  // The mouse pointer moved over the client area (not over a control): where it is, in twips from
  // the client area's top-left corner. OnMouseLeave: it left the client area.
  std::function<void(double x, double y)> OnMouseMove;
  std::function<void()> OnMouseLeave;
  // The mouse wheel turned over the form's own area (not over a control): whole notches, positive
  // away from the user, with the Shift/Ctrl/Alt state (key_codes.h).
  std::function<void(int steps, int shift)> OnMouseWheel;

  // --- What the user did, reported by the platform or a scripted user ---
  // The user moved into a control (clicked it, used its mnemonic); returns true when the focus is
  // there afterwards (a field check elsewhere may have kept it away).
  bool UserFocus(Control& control);
  // Tab or Shift+Tab.
  void UserTab(bool backwards);
  // The user closed the window: QueryUnload with kUnloadUserClose; true when it unloaded.
  bool UserClose();
  // The user resized the window so that its client area is this size in twips: Resize.
  void UserResize(double clientWidth, double clientHeight);
  // The platform moved the window (no event).
  void UserMoved(double left, double top);
  // The mouse pointer moved to (x, y) twips in the client area, or left it: MouseMove, MouseLeave.
  void UserMouseMove(double x, double y);
  void UserMouseLeave();
  // The user turned the mouse wheel over the form's area: MouseWheel.
  void UserWheel(int steps, int shift);

  // --- For platforms and controls ---
  void AttachView(FormView* view) { view_ = view; }
  FormView* View() const { return view_; }
  void RegisterControl(Control& control);
  void UnregisterControl(Control& control);
  void RegisterMenu(MenuItem& item);
  void UnregisterMenu(MenuItem& item);
  void NotifyControl(Control& control, Aspect aspect);
  void NotifyMenu(MenuItem& item);
  // Called when a control became disabled or hidden: the focus moves on if it was there.
  void ControlLostAbility(Control& control);

 private:
  void Notify(FormAspect aspect);
  void GiveInitialFocus();
  void ResizeSurface();

  Platform* platform_;
  std::string name_;
  std::string caption_;
  double left_ = 0;
  double top_ = 0;
  double width_ = 4800;
  double height_ = 3600;
  BorderStyle borderStyle_ = BorderStyle::kSizable;
  bool controlBox_ = true;
  bool minButton_ = true;
  bool maxButton_ = true;
  bool enabled_ = true;
  std::optional<Color> backColor_;
  std::optional<Color> foreColor_;
  std::string fontName_;
  double fontSize_ = 0;
  bool keyPreview_ = false;
  std::string pointerTip_;

  bool loaded_ = false;
  bool visible_ = false;
  bool modal_ = false;
  bool resizedSinceLoad_ = false;

  std::vector<Control*> controls_;
  std::vector<MenuItem*> menus_;  // top level only
  Control* active_ = nullptr;
  bool inFocusChange_ = false;
  Control* focusRedirect_ = nullptr;

  std::unique_ptr<Surface> surface_;
  FormView* view_ = nullptr;
};

}  // namespace ui
