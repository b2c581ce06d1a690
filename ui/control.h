#pragma once
// The base of every control on a form: the properties all controls share, the focus and key
// events, and the entry points through which a platform (or a scripted user in tests) reports
// what the user did. A control is a plain object; the platform's view mirrors it.
//
// Controls are declared as members of their form, with the form (or a frame of it) as parent:
//
//   class frmX : public ui::Form {
//     ui::TextBox txtName{*this, "txtName"};
//     ui::Frame fraDir{*this, "fraDir"};
//     ui::OptionButton optCW{fraDir, "optCW"};
//   };
#include <functional>
#include <optional>
#include <string>

#include "ui/surface.h"

namespace ui {

class Form;
class Frame;

enum class ControlKind {
  kLabel,
  kTextBox,
  kCommandButton,
  kCheckBox,
  kOptionButton,
  kFrame,
  kComboBox,
  kListBox,
  kGrid,
  kDriveList,
  kDirList,
  kFileList,
  kPictureBox,
};

// What changed on a control; a view reads the new state back from the control.
enum class Aspect {
  kEnabled,
  kVisible,
  kGeometry,
  kTabOrder,
  kCaption,
  kText,       // text of a text box or combo box
  kSelection,  // caret and selection of a text box
  kValue,      // check box, option button
  kList,       // the items of a list, combo box, drive, folder or file list
  kListIndex,  // the selected item
  kColors,
  kFont,
  kStyle,        // any style property (alignment, multi-line, locked, max length, border, ...)
  kCells,        // grid: size, cell texts
  kCellLayout,   // grid: column widths, row heights, alignments
  kCurrentCell,  // grid: current cell
  kCellSelection,
  kTopRow,
  kSurface,  // a picture box's drawing changed
};

// Where a control sits: directly on a form or inside a frame of it.
struct ControlParent {
  ControlParent(Form& owner);   // NOLINT(google-explicit-constructor): reads as the designer wrote it
  ControlParent(Frame& frame);  // NOLINT(google-explicit-constructor)
  Form* form;
  Frame* frame;
};

class Control {
 public:
  Control(ControlParent parent, std::string name, ControlKind kind);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& Name() const { return name_; }
  ControlKind Kind() const { return kind_; }
  Form& ParentForm() const { return *form_; }
  // The frame the control sits in, or nullptr when it sits on the form itself.
  Frame* Container() const { return frame_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  // Enabled and visible, and so is every frame around it.
  bool EffectivelyEnabled() const;
  bool EffectivelyVisible() const;

  // Position in twips relative to the container (the form's client area or the frame).
  double Left() const { return left_; }
  double Top() const { return top_; }
  double Width() const { return width_; }
  double Height() const { return height_; }
  void Move(double left, double top, double width, double height);
  void SetLeft(double left) { Move(left, top_, width_, height_); }
  void SetTop(double top) { Move(left_, top, width_, height_); }
  void SetWidth(double width) { Move(left_, top_, width, height_); }
  void SetHeight(double height) { Move(left_, top_, width_, height); }

  int TabIndex() const { return tabIndex_; }
  void SetTabIndex(int index);
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool stop);

  // Colours: unset means the platform's default for this kind of control.
  std::optional<Color> ForeColor() const { return foreColor_; }
  void SetForeColor(Color color);
  std::optional<Color> BackColor() const { return backColor_; }
  void SetBackColor(Color color);

  // Font: an empty name (and size 0) means the form's font.
  const std::string& FontName() const { return fontName_; }
  void SetFontName(const std::string& name);
  double FontSize() const { return fontSize_; }
  void SetFontSize(double points);
  bool FontBold() const { return fontBold_; }
  void SetFontBold(bool bold);

  // Whether this kind of control can hold the focus at all (labels and frames cannot).
  virtual bool TakesFocus() const { return true; }
  // Takes the focus now: enabled, visible, of a kind that takes it, on a form that is shown.
  bool CanFocus() const;
  bool HasFocus() const;
  // Moves the focus here (see Form::FocusControl for the order of events).
  void SetFocus();

  // Events common to all controls. A KeyPress handler receives the character code and may change
  // it, or swallow the key by setting it to 0.
  std::function<void()> OnGotFocus;
  std::function<void()> OnLostFocus;
  std::function<void(int& keyAscii)> OnKeyPress;
  std::function<void(int& keyCode, int shift)> OnKeyDown;
  std::function<void()> OnClick;
  std::function<void()> OnDblClick;

  // --- What the user did, reported by the platform or a scripted user. ---
  // A character typed while this control has the focus: KeyPress (the form's first when it previews
  // keys), then, unless swallowed, the control's own reaction (a text box inserts the character, a
  // button pressed with Enter or Space clicks).
  void UserKeyPress(int keyAscii);
  // A key pressed (before its character): KeyDown, then the control's own reaction to it.
  void UserKeyDown(int keyCode, int shift);
  // Only the events of the two above, for platforms whose widgets react to the keys themselves:
  // the key code left after the handlers (0 when swallowed).
  int RaiseKeyPress(int keyAscii);
  int RaiseKeyDown(int keyCode, int shift);
  // Only the control's own reaction to a key, after the platform raised the events itself.
  void DoDefaultKeyPress(int keyAscii) { DefaultKeyPress(keyAscii); }
  void DoDefaultKeyDown(int keyCode, int shift) { DefaultKeyDown(keyCode, shift); }

  // Raising events from code or from a platform.
  void RaiseGotFocus();
  void RaiseLostFocus();
  void RaiseClick();
  void RaiseDblClick();

 protected:
  // The control's own reaction to a character that KeyPress left alone.
  virtual void DefaultKeyPress(int /*keyAscii*/) {}
  virtual void DefaultKeyDown(int /*keyCode*/, int /*shift*/) {}
  // The control's width or height changed.
  virtual void SizeChanged() {}
  // Tells the form's view (if any) that an aspect of this control changed.
  void Changed(Aspect aspect);

 private:
  Form* form_;
  Frame* frame_;
  std::string name_;
  ControlKind kind_;
  bool enabled_ = true;
  bool visible_ = true;
  double left_ = 0;
  double top_ = 0;
  double width_ = 1200;
  double height_ = 360;
  int tabIndex_;
  bool tabStop_ = true;
  std::optional<Color> foreColor_;
  std::optional<Color> backColor_;
  std::string fontName_;
  double fontSize_ = 0;
  bool fontBold_ = false;
};

// Calls an event slot when something is connected to it.
template <typename Slot, typename... Args>
void Raise(const Slot& slot, Args&&... args) {
  if (slot) slot(std::forward<Args>(args)...);
}

}  // namespace ui
