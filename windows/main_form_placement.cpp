#include "windows/main_form.h"

#include "platform/forms/window_system.h"
#include "windows/program.h"

#include <QSize>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

struct Spot {
  int state;
  double left, top;
};
constexpr int N = forms::vbNormal;
constexpr int M = forms::vbMinimized;

// The arrangements 5 to 8 for the resident windows in their fixed order:
// AppearanceForm, DoReForm, OptionForm, PastForm, UseDataForm, AverageForm,
// DoReNumberForm, ExpectationForm, YosouKForm. Minimised windows keep their place.
const std::array<std::array<Spot, 9>, 4> kArrangements = {{
    {{{N, 4755, 30}, {M, 0, 0}, {M, 0, 0}, {M, 0, 0}, {N, 360, 30}, {N, 390, 3120}, {M, 0, 0}, {M, 0, 0},
      {M, 0, 0}}},
    {{{N, 3780, 15}, {N, 8085, 15}, {M, 0, 0}, {N, 15, 5300}, {N, 15, 15}, {N, 15, 3120}, {N, 8190, 4290},
      {M, 0, 0}, {M, 0, 0}}},
    {{{N, 3930, 75}, {N, 10800, 5460}, {N, 8325, 75}, {N, 120, 5475}, {N, 75, 90}, {N, 105, 3210},
      {N, 7170, 5475}, {N, 10850, 75}, {M, 0, 0}}},
    {{{N, 3930, 75}, {N, 135, 7835}, {N, 8325, 75}, {N, 120, 5475}, {N, 75, 90}, {N, 105, 3210},
      {N, 7170, 5475}, {N, 10850, 75}, {N, 10830, 5490}}},
}};

// How much of a restored child window must stay in view: a strip of its
// width to grab, and its title bar.
constexpr double kGripTwips = 600;
constexpr double kTitleTwips = forms::Form::kTitleBarTwips;

// Moves a child window's saved position back into an area of areaW x areaH
// twips when it lies outside; a position inside is kept as it is.
std::pair<double, double> intoView(double left, double top, double width, double areaW, double areaH) {
  if (areaW <= 0 || areaH <= 0) return {left, top};
  const double grip = std::clamp(width, 0.0, kGripTwips);
  const double loX = grip - width;
  const double hiX = std::max(loX, areaW - grip);
  const double hiY = std::max(0.0, areaH - kTitleTwips);
  return {std::clamp(left, loX, hiX), std::clamp(top, 0.0, hiY)};
}

}  // namespace

QString placementText(double twips) {
  float value = float(twips);
  if (value == 0) value = 0;  // no "-0"
  char buf[48];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  return QString::fromLatin1(buf, int(r.ptr - buf));
}

std::optional<double> MainForm::settingNumber(const QString& key) const {
  const QString text = p.setting(key).trimmed();
  if (text.isEmpty()) return std::nullopt;
  bool ok = false;
  const double v = text.toDouble(&ok);
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return v;
}

void MainForm::Timer1_Timer() {
  if (!placementRestored_) return;
  // The window may not freeze for a store that another process holds locked:
  // a busy store skips this tick, the next one tries again.
  reg::RegistryStore::WaitBudget noWait(p.registry, 0);
  savePlacement();
}

// Stops at the first write the store refuses: the next tick tries again, and
// a store that is busy elsewhere is not asked thirty more times in a row.
bool MainForm::savePlacement() {
  const std::vector<forms::Form*> windows = p.residentWindows();
  for (forms::Form* f : windows) {
    if (!f->isLoaded() || f->windowState() == forms::vbMinimized) continue;
    if (!p.saveSetting(f->name() + QStringLiteral(".Top"), placementText(f->top()))) return false;
    if (!p.saveSetting(f->name() + QStringLiteral(".Left"), placementText(f->left()))) return false;
  }
  if (windowState() == forms::vbNormal) {
    const std::pair<const char*, double> keys[] = {
        {"MainForm.Top", top()}, {"MainForm.Left", left()}, {"MainForm.Width", width()}, {"MainForm.Height", height()}};
    for (auto& [key, value] : keys)
      if (!p.saveSetting(QString::fromLatin1(key), placementText(value))) return false;
    if (!p.saveSetting(QStringLiteral("MainForm.WindowState"), QStringLiteral("0"))) return false;
  } else {
    // A minimised main window comes back maximised.
    if (!p.saveSetting(QStringLiteral("MainForm.WindowState"), QStringLiteral("2"))) return false;
  }
  for (forms::Form* f : windows) {
    if (!f->isLoaded()) continue;
    if (!p.saveSetting(f->name() + QStringLiteral(".WindowSate"), QString::number(f->windowState()))) return false;
  }
  return true;
}

void MainForm::firstRunStep() {
  tolerant("OneMore", [&] { p.saveSetting(QStringLiteral("OneMore"), QStringLiteral("1")); });
  const QSize px = p.ws.screenSize();
  const double screenW = px.width() * p.ws.twipsPerPixelX();
  const double screenH = px.height() * p.ws.twipsPerPixelY();
  tolerant("first-run main window", [&] {
    p.saveSetting(QStringLiteral("MainForm.Top"), placementText((screenH - height()) / 2 - 150));
    p.saveSetting(QStringLiteral("MainForm.Left"), placementText((screenW - width()) / 2));
    p.saveSetting(QStringLiteral("MainForm.WindowState"), QStringLiteral("2"));
    p.saveSetting(QStringLiteral("MainForm.Width"), placementText(width()));
    p.saveSetting(QStringLiteral("MainForm.Height"), placementText(height()));
  });
  int arrangement = 8;
  if (px == QSize(640, 480))
    arrangement = 5;
  else if (px == QSize(800, 600))
    arrangement = 6;
  else if (px == QSize(1024, 768))
    arrangement = 7;
  tolerant("first-run arrangement", [&] { WindowMove(arrangement); });
}

void MainForm::restorePlacement(bool firstRun) {
  const QSize px = p.ws.screenSize();
  const double screenW = px.width() * p.ws.twipsPerPixelX();
  const double screenH = px.height() * p.ws.twipsPerPixelY();
  const std::vector<forms::Form*> windows = p.residentWindows();
  for (forms::Form* f : windows) {
    tolerant("restore position", [&] {
      // Touching each window opens it, also when it has nothing saved.
      f->load();
      const auto left = settingNumber(f->name() + QStringLiteral(".Left"));
      const auto top = settingNumber(f->name() + QStringLiteral(".Top"));
      if (!left || !top) return;
      // The main window is maximised as a rule, so its client area is about the screen.
      auto [x, y] = intoView(*left, *top, f->width(), screenW, screenH);
      f->move(x, y);
    });
  }
  tolerant("restore main window", [&] {
    const auto left = settingNumber(QStringLiteral("MainForm.Left"));
    const auto top = settingNumber(QStringLiteral("MainForm.Top"));
    const auto width = settingNumber(QStringLiteral("MainForm.Width"));
    const auto height = settingNumber(QStringLiteral("MainForm.Height"));
    if (!left || !top || !width || !height || *width <= 0 || *height <= 0) return;
    move(*left, *top, *width, *height);
    keepTitleBarOnScreen();
  });
  tolerant("restore main window state", [&] {
    const auto state = settingNumber(QStringLiteral("MainForm.WindowState"));
    // Only the three window states are taken; any other number leaves the state.
    if (state && (*state == 0 || *state == 1 || *state == 2)) setWindowState(int(*state));
  });
  if (!firstRun) {
    // YosouKForm, the last of the nine, is never minimised here.
    for (std::size_t i = 0; i + 1 < windows.size(); ++i) {
      tolerant("restore window state", [&] {
        const auto state = settingNumber(windows[i]->name() + QStringLiteral(".WindowSate"));
        if (state && *state == 1) windows[i]->setWindowState(forms::vbMinimized);
      });
    }
  }
  placementRestored_ = true;
}

void MainForm::WindowMove(int Index) {
  const std::vector<forms::Form*> windows = p.residentWindows();
  switch (Index) {
    case 2:
      for (forms::Form* f : windows)
        if (f->windowState() != forms::vbNormal) f->setWindowState(forms::vbNormal);
      break;
    case 3:
      for (forms::Form* f : windows)
        if (f->windowState() != forms::vbMinimized) f->setWindowState(forms::vbMinimized);
      break;
    case 5:
    case 6:
    case 7:
    case 8: {
      const auto& spots = kArrangements[std::size_t(Index - 5)];
      for (std::size_t i = 0; i < windows.size(); ++i)
        if (windows[i]->windowState() != spots[i].state) windows[i]->setWindowState(spots[i].state);
      for (std::size_t i = 0; i < windows.size(); ++i)
        if (spots[i].state == forms::vbNormal) windows[i]->move(spots[i].left, spots[i].top);
      break;
    }
    default:
      break;
  }
}
