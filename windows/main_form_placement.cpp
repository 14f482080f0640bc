#include "windows/main_form.h"

#include "platform/forms/window_system.h"
#include "windows/program.h"

#include <QSize>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>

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
  // The window may not freeze for a store that another process holds locked:
  // a busy store skips this tick, the next one tries again. The settings it
  // kept waiting go first.
  reg::RegistryStore::WaitBudget noWait(p.registry, 0);
  if (!p.settings.FlushPending()) return;
  if (!readWhatStartUpCouldNot()) {
    unload();
    return;
  }
  if (placementRestored_) savePlacement();
}

// Stops at the first write the store refuses: the next tick tries again, and
// a store that is busy elsewhere is not asked thirty more times in a row. A
// refused placement is not kept: the next tick takes it afresh.
bool MainForm::savePlacement() {
  const auto save = [this](const QString& key, const QString& value) {
    return p.settings.SaveSettingNow(kAppName, kSettingSection, key, value);
  };
  const std::vector<forms::Form*> windows = p.residentWindows();
  for (forms::Form* f : windows) {
    if (!f->isLoaded() || f->windowState() == forms::vbMinimized) continue;
    if (!save(f->name() + QStringLiteral(".Top"), placementText(f->top()))) return false;
    if (!save(f->name() + QStringLiteral(".Left"), placementText(f->left()))) return false;
  }
  if (windowState() == forms::vbNormal) {
    const std::pair<const char*, double> keys[] = {
        {"MainForm.Top", top()}, {"MainForm.Left", left()}, {"MainForm.Width", width()}, {"MainForm.Height", height()}};
    for (auto& [key, value] : keys)
      if (!save(QString::fromLatin1(key), placementText(value))) return false;
    if (!save(QStringLiteral("MainForm.WindowState"), QStringLiteral("0"))) return false;
  } else {
    // A minimised main window comes back maximised.
    if (!save(QStringLiteral("MainForm.WindowState"), QStringLiteral("2"))) return false;
  }
  for (forms::Form* f : windows) {
    if (!f->isLoaded()) continue;
    if (!save(f->name() + QStringLiteral(".WindowSate"), QString::number(f->windowState()))) return false;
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

bool MainForm::placeWindows() {
  const std::optional<QString> top = p.readSetting(QStringLiteral("AppearanceForm.Top"));
  placementUnread_ = !top || !restorePlacement(top->isEmpty());
  return !placementUnread_;
}

bool MainForm::restorePlacement(bool firstRun) {
  const std::vector<forms::Form*> windows = p.residentWindows();
  // Every value first: a store that cannot be read now moves nothing, and
  // the timer saves nothing over what it holds.
  QStringList keys = {QStringLiteral("MainForm.Left"), QStringLiteral("MainForm.Top"), QStringLiteral("MainForm.Width"),
                      QStringLiteral("MainForm.Height"), QStringLiteral("MainForm.WindowState")};
  for (forms::Form* f : windows) {
    for (const char* part : {".Left", ".Top", ".WindowSate"}) keys << f->name() + QLatin1String(part);
    // Touching each window opens it, also when it has nothing saved.
    tolerant("open window", [&] { f->load(); });
  }
  if (firstRun) firstRunStep();
  std::map<QString, QString> saved;
  for (const QString& key : keys) {
    const std::optional<QString> value = p.readSetting(key);
    if (!value) return false;
    saved[key] = value->trimmed();
  }
  const auto number = [&](const QString& key) -> std::optional<double> {
    bool ok = false;
    const double v = saved[key].toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
  };

  const QSize px = p.ws.screenSize();
  const double screenW = px.width() * p.ws.twipsPerPixelX();
  const double screenH = px.height() * p.ws.twipsPerPixelY();
  for (forms::Form* f : windows) {
    tolerant("restore position", [&] {
      const auto left = number(f->name() + QStringLiteral(".Left"));
      const auto top = number(f->name() + QStringLiteral(".Top"));
      if (!left || !top) return;
      // The main window is maximised as a rule, so its client area is about the screen.
      auto [x, y] = intoView(*left, *top, f->width(), screenW, screenH);
      f->move(x, y);
    });
  }
  tolerant("restore main window", [&] {
    const auto left = number(QStringLiteral("MainForm.Left"));
    const auto top = number(QStringLiteral("MainForm.Top"));
    const auto width = number(QStringLiteral("MainForm.Width"));
    const auto height = number(QStringLiteral("MainForm.Height"));
    if (!left || !top || !width || !height || *width <= 0 || *height <= 0) return;
    move(*left, *top, *width, *height);
    keepTitleBarOnScreen();
  });
  tolerant("restore main window state", [&] {
    const auto state = number(QStringLiteral("MainForm.WindowState"));
    // Only the three window states are taken; any other number leaves the state.
    if (state && (*state == 0 || *state == 1 || *state == 2)) setWindowState(int(*state));
  });
  if (!firstRun) {
    // YosouKForm, the last of the nine, is never minimised here.
    for (std::size_t i = 0; i + 1 < windows.size(); ++i) {
      tolerant("restore window state", [&] {
        const auto state = number(windows[i]->name() + QStringLiteral(".WindowSate"));
        if (state && *state == 1) windows[i]->setWindowState(forms::vbMinimized);
      });
    }
  }
  placementRestored_ = true;
  return true;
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
