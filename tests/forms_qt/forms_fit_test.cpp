// Every form of the three programs as Qt lays it out: each control's widget lies inside its
// window's client area (and inside the frame that holds it), at the scale the test runs at. ctest
// runs this binary at scale 1 and again with QT_SCALE_FACTOR=2. With ZX_FORM_SHOTS=<folder> each
// form's window is also written there as FORM.png to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cartesian/frm_quadrx.h"
#include "cartesian/quadrx_state.h"
#include "converter/frm_bincvt.h"
#include "polar/frm_rondax.h"
#include "polar/rondax_state.h"
#include "shell/plotter_program.h"
#include "tests/support/qt_output_devices.h"
#include "ui/clipboard.h"
#include "ui/qt/control_binding.h"
#include "ui/qt/form_window.h"
#include "ui/qt/qt_platform.h"

namespace {

// The Qt platform, keeping the list of the forms a program makes. A message box would wait for a
// click nobody gives: it fails the test instead.
class FormListPlatform : public ui::qt::QtPlatform {
 public:
  void FormCreated(ui::Form& form) override { forms_.push_back(&form); }
  void FormDestroyed(ui::Form& form) override {
    std::erase(forms_, &form);
    QtPlatform::FormDestroyed(form);
  }
  int MsgBox(const std::string& text, int flags, const std::string& /*title*/) override {
    ADD_FAILURE() << "message box while the forms were laid out: " << text;
    return ui::MsgBoxDefaultAnswer(flags);
  }
  const std::vector<ui::Form*>& Forms() const { return forms_; }

 private:
  std::vector<ui::Form*> forms_;
};

std::string Describe(const QRect& r) {
  std::ostringstream out;
  out << r.width() << "x" << r.height() << " at " << r.x() << "," << r.y();
  return out.str();
}

// The widget and each widget above it up to the client area lie inside their parent.
std::vector<std::string> Overhangs(const ui::Control& control, QWidget* widget, const QWidget* client) {
  std::vector<std::string> found;
  for (QWidget* w = widget; w != nullptr && w != client; w = w->parentWidget()) {
    const QWidget* parent = w->parentWidget();
    if (parent == nullptr) break;
    if (!parent->rect().contains(w->geometry())) {
      found.push_back(control.Name() + " (" + w->objectName().toStdString() + " " + Describe(w->geometry()) +
                      ") outside " + parent->objectName().toStdString() + " " + Describe(parent->rect()));
    }
  }
  return found;
}

// Lays out one form in a real window, shown offscreen with its Load and Resize run, and lists what
// reaches outside.
std::vector<std::string> CheckForm(FormListPlatform& platform, ui::Form& form, double scale) {
  form.Load();
  ui::qt::FormWindow window(platform, form);
  QWidget* top = window.TopWidget();
  top->show();
  QCoreApplication::processEvents();
  window.Flush();
  EXPECT_DOUBLE_EQ(top->devicePixelRatioF(), scale) << form.Name();
  const QWidget* client = window.ClientWidget();
  if (const QByteArray shots = qgetenv("ZX_FORM_SHOTS"); !shots.isEmpty()) {
    top->grab().save(QString::fromLocal8Bit(shots) + "/" + QString::fromStdString(form.Name()) + ".png");
  }
  std::vector<std::string> found;
  if (!top->rect().contains(client->geometry())) {
    found.push_back(form.Name() + " client " + Describe(client->geometry()) + " outside the window " +
                    Describe(top->rect()));
  }
  for (const ui::Control* control : form.Controls()) {
    const ui::qt::ControlBinding* binding = window.BindingFor(*control);
    if (binding == nullptr || binding->Widget() == nullptr) continue;
    for (std::string& o : Overhangs(*control, binding->Widget(), client))
      found.push_back(form.Name() + "." + o);
  }
  top->hide();
  return found;
}

double TestedScale() {
  const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
  return factor.isEmpty() ? 1.0 : factor.toDouble();
}

struct Program {
  const char* name;
  // Makes the program's main window (and with it every form it keeps) on the platform.
  std::function<std::shared_ptr<void>(FormListPlatform&)> start;
  // A few of its forms by name, to know the walk saw them.
  std::vector<std::string> someForms;
};

template <class State, class Window>
std::shared_ptr<void> StartPlotter(FormListPlatform& platform) {
  return std::make_shared<shell::PlotterProgram<State, Window>>(platform, ui::qt::testing::TestDevices(),
                                                                std::make_unique<ui::MemoryClipboard>(), "");
}

const Program kPrograms[] = {
    {"Rondax",
     StartPlotter<polar::RondaxState, polar::frmRondax>,
     {"frmRondax", "frmlodah", "frmSavah", "frmflWMF", "frmflH31", "frmHpreview", "frmData", "frmNewAH"}},
    {"Quadrx",
     StartPlotter<cartesian::QuadrxState, cartesian::frmQuadrx>,
     {"frmQuadrx", "frmLodar", "frmSavar", "frmRpreview", "frmData", "frmNewAR"}},
    {"Bincvt",
     [](FormListPlatform& platform) -> std::shared_ptr<void> {
       return std::make_shared<converter::frmBincvt>(platform);
     },
     {"frmBincvt"}},
};

class FormsFit : public ::testing::TestWithParam<Program> {};

TEST_P(FormsFit, EveryControlOfEveryFormInsideItsClientArea) {
  ui::qt::testing::TestDevices();
  FormListPlatform platform;
  platform.SetOutputDevices(&ui::qt::testing::TestDevices());
  const std::shared_ptr<void> program = GetParam().start(platform);
  std::set<std::string> names;
  std::vector<std::string> overhangs;
  // Until no form is left unseen: loading a form may make further forms, or replace some.
  std::set<const ui::Form*> seen;
  for (bool more = true; more;) {
    more = false;
    const std::vector<ui::Form*> forms = platform.Forms();
    for (ui::Form* form : forms) {
      const bool alive =
          std::find(platform.Forms().begin(), platform.Forms().end(), form) != platform.Forms().end();
      if (!alive || !seen.insert(form).second) continue;
      more = true;
      names.insert(form->Name());
      for (std::string& o : CheckForm(platform, *form, TestedScale())) overhangs.push_back(std::move(o));
    }
  }
  RecordProperty("forms", static_cast<int>(names.size()));
  for (const std::string& name : GetParam().someForms)
    EXPECT_TRUE(names.count(name)) << name << " not walked";
  EXPECT_TRUE(overhangs.empty()) << ::testing::PrintToString(overhangs);
}

INSTANTIATE_TEST_SUITE_P(Programs, FormsFit, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<Program>& p) {
                           return std::string(p.param.name);
                         });

}  // namespace
