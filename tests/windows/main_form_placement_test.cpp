#include "windows/main_form.h"
#include "support/program_fixture.h"
#include "support/store_lock.h"

#include <sqlite3.h>

using testing_support::drawLine;

namespace {

const QString kAccepted = QStringLiteral("了解しました｡");
const QStringList kResident = {
    QStringLiteral("AppearanceForm"), QStringLiteral("DoReForm"),       QStringLiteral("OptionForm"),
    QStringLiteral("PastForm"),       QStringLiteral("UseDataForm"),    QStringLiteral("AverageForm"),
    QStringLiteral("DoReNumberForm"), QStringLiteral("ExpectationForm"), QStringLiteral("YosouKForm")};

struct Spot {
  int state;
  double left = 0, top = 0;
};
constexpr int N = 0, M = 1;
// The four arrangements by window, in the order of kResident.
const Spot kArrangement[4][9] = {
    {{N, 4755, 30}, {M}, {M}, {M}, {N, 360, 30}, {N, 390, 3120}, {M}, {M}, {M}},
    {{N, 3780, 15}, {N, 8085, 15}, {M}, {N, 15, 5300}, {N, 15, 15}, {N, 15, 3120}, {N, 8190, 4290}, {M}, {M}},
    {{N, 3930, 75}, {N, 10800, 5460}, {N, 8325, 75}, {N, 120, 5475}, {N, 75, 90}, {N, 105, 3210}, {N, 7170, 5475},
     {N, 10850, 75}, {M}},
    {{N, 3930, 75}, {N, 135, 7835}, {N, 8325, 75}, {N, 120, 5475}, {N, 75, 90}, {N, 105, 3210}, {N, 7170, 5475},
     {N, 10850, 75}, {N, 10830, 5490}},
};

void writeDraws(testing_support::ProgramHarness& h) {
  QStringList lines;
  for (int i = 1; i <= 20; ++i) lines << drawLine(i, QStringLiteral("1234"), QStringLiteral("567"));
  h.writeDataFile(lines);
}

// A first start of a program of its own on a screen of that size: disclaimer
// accepted, tips window closed.
void startFirstRun(testing_support::ProgramHarness& run, QSize screen) {
  writeDraws(run);
  run.ws.setScreenSize(screen);
  run.ws.answerMsgBox(forms::vbOK);
  run.ws.onModal(QStringLiteral("DoYouForm"), [](forms::Form&) {});
  run.program->mainForm().load();
}

}  // namespace

class PlacementTest : public ProgramTest {
 protected:
  void SetUp() override { writeDraws(h); }
  MainForm& main() { return p().mainForm(); }
  forms::Form& window(int i) { return *p().residentWindows()[std::size_t(i)]; }
  // A start on a fresh store: disclaimer accepted, tips window closed.
  void firstStart(QSize screen) {
    ws().setScreenSize(screen);
    ws().answerMsgBox(forms::vbOK);
    ws().onModal(QStringLiteral("DoYouForm"), [](forms::Form&) {});
    main().load();
  }
  void returningStart() {
    p().saveSetting(QStringLiteral("Ok"), kAccepted);
    if (p().setting(QStringLiteral("AppearanceForm.Top")).isEmpty())
      p().saveSetting(QStringLiteral("AppearanceForm.Top"), QStringLiteral("75"));
    main().load();
  }
  // The next run of the program on the same folder and settings.
  std::unique_ptr<Program> restart(forms::TestWindowSystem& ws2) {
    auto next = std::make_unique<Pb32Program>(ws2, *h.registry, h.dir() + QStringLiteral("pb32.exe"), QString());
    next->mainForm().load();
    return next;
  }
  // Where window i stands as designed, before any placement.
  std::pair<double, double> designedPlace(int i) {
    testing_support::ProgramHarness probe;
    forms::Form& f = *probe.program->residentWindows()[std::size_t(i)];
    f.load();
    return {f.left(), f.top()};
  }
  void expectArrangement(int column, const std::string& what) {
    for (int i = 0; i < 9; ++i) {
      const Spot& s = kArrangement[column - 5][i];
      EXPECT_EQ(window(i).windowState(), s.state) << what << " " << kResident[i].toStdString();
      if (s.state == N) {
        EXPECT_EQ(window(i).left(), s.left) << what << " " << kResident[i].toStdString();
        EXPECT_EQ(window(i).top(), s.top) << what << " " << kResident[i].toStdString();
      }
    }
  }
};

TEST_F(PlacementTest, FreshStoreOn1024x768) {
  firstStart({1024, 768});
  ASSERT_TRUE(main().isLoaded());
  EXPECT_EQ(p().setting(QStringLiteral("OneMore")), QStringLiteral("1"));
  EXPECT_EQ(main().windowState(), forms::vbMaximized);
  // Normal place centred, 150 twips above the centre: (11520 - 11040) / 2 - 150 and (15360 - 15240) / 2.
  EXPECT_EQ(p().setting(QStringLiteral("MainForm.Top")), QStringLiteral("90"));
  EXPECT_EQ(p().setting(QStringLiteral("MainForm.Left")), QStringLiteral("60"));
  EXPECT_EQ(p().setting(QStringLiteral("MainForm.Width")), QStringLiteral("15240"));
  EXPECT_EQ(p().setting(QStringLiteral("MainForm.Height")), QStringLiteral("11040"));
  EXPECT_EQ(p().setting(QStringLiteral("MainForm.WindowState")), QStringLiteral("2"));
  expectArrangement(7, "first run");

  ws().tickTimers();
  for (int i = 0; i < 9; ++i) {
    const QString& name = kResident[i];
    const Spot& s = kArrangement[2][i];
    EXPECT_EQ(p().setting(name + QStringLiteral(".WindowSate")), QString::number(s.state)) << name.toStdString();
    if (name == QStringLiteral("YosouKForm")) continue;  // minimised: its position is not saved
    EXPECT_EQ(p().setting(name + QStringLiteral(".Left")), QString::number(s.left)) << name.toStdString();
    EXPECT_EQ(p().setting(name + QStringLiteral(".Top")), QString::number(s.top)) << name.toStdString();
  }
}

TEST_F(PlacementTest, ScreenSizeChoosesTheArrangement) {
  const std::pair<QSize, int> cases[] = {{{640, 480}, 5},   {{800, 600}, 6},  {{1024, 768}, 7}, {{1280, 1024}, 8},
                                         {{1280, 800}, 8},  {{1024, 600}, 8}, {{1920, 1080}, 8}, {{480, 640}, 8}};
  for (auto [screen, column] : cases) {
    testing_support::ProgramHarness run;
    startFirstRun(run, screen);
    auto windows = run.program->residentWindows();
    const std::string what = std::to_string(screen.width()) + "x" + std::to_string(screen.height());
    for (int i = 0; i < 9; ++i) {
      const Spot& s = kArrangement[column - 5][i];
      EXPECT_EQ(windows[i]->windowState(), s.state) << what << " " << kResident[i].toStdString();
      if (s.state == N) {
        EXPECT_EQ(windows[i]->left(), s.left) << what << " " << kResident[i].toStdString();
        EXPECT_EQ(windows[i]->top(), s.top) << what << " " << kResident[i].toStdString();
      }
    }
  }
}

TEST_F(PlacementTest, AFirstStartKeepsEveryWindowsDesignedSize) {
  // Arranging moves a window that nothing has opened yet: it opens at its
  // designed size (過去の予想 is 3660 x 4260) and keeps it.
  testing_support::ProgramHarness probe;
  std::vector<std::pair<double, double>> designed;
  for (forms::Form* f : probe.program->residentWindows()) {
    f->load();
    designed.emplace_back(f->width(), f->height());
  }
  EXPECT_EQ(designed[8], std::make_pair(3660.0, 4260.0));
  for (QSize screen : {QSize(1024, 768), QSize(1280, 1024)}) {
    testing_support::ProgramHarness run;
    startFirstRun(run, screen);
    auto windows = run.program->residentWindows();
    for (int i = 0; i < 9; ++i) {
      SCOPED_TRACE(std::to_string(screen.width()) + " " + kResident[i].toStdString());
      EXPECT_EQ(windows[i]->width(), designed[i].first);
      EXPECT_EQ(windows[i]->height(), designed[i].second);
    }
  }
}

TEST_F(PlacementTest, MinimisedWindowKeepsItsPlaceAndComesBackMinimised) {
  firstStart({1280, 1024});
  window(1).move(1000, 2000.5);  // DoReForm
  window(8).move(3000, 4000);    // YosouKForm
  ws().tickTimers();
  window(1).setWindowState(forms::vbMinimized);
  window(8).setWindowState(forms::vbMinimized);
  window(1).move(0, 0);  // an icon's place is not its place
  ws().tickTimers();
  EXPECT_EQ(p().setting(QStringLiteral("DoReForm.Left")), QStringLiteral("1000"));
  EXPECT_EQ(p().setting(QStringLiteral("DoReForm.Top")), QStringLiteral("2000.5"));
  EXPECT_EQ(p().setting(QStringLiteral("DoReForm.WindowSate")), QStringLiteral("1"));
  EXPECT_EQ(p().setting(QStringLiteral("YosouKForm.WindowSate")), QStringLiteral("1"));

  forms::TestWindowSystem ws2;
  ws2.setScreenSize({1280, 1024});
  ws2.onModal(QStringLiteral("DoYouForm"), [](forms::Form&) {});
  auto next = restart(ws2);
  auto windows = next->residentWindows();
  EXPECT_EQ(windows[1]->windowState(), forms::vbMinimized);
  EXPECT_EQ(windows[1]->left(), 1000);
  EXPECT_EQ(windows[1]->top(), 2000.5);
  EXPECT_EQ(windows[8]->windowState(), forms::vbNormal);
  EXPECT_EQ(windows[8]->left(), 3000);
  EXPECT_EQ(windows[8]->top(), 4000);
  EXPECT_EQ(windows[0]->windowState(), forms::vbNormal);
  EXPECT_TRUE(ws2.unexpected.isEmpty()) << ws2.unexpected.join(u'\n').toStdString();
}

TEST_F(PlacementTest, MainWindowPlacementSurvivesARestart) {
  struct Case {
    const char* what;
    int state;
    int stateAfter;
  };
  for (const Case& c : {Case{"normal", 0, 0}, Case{"maximised", 2, 2}, Case{"minimised", 1, 2}}) {
    testing_support::ProgramHarness run;
    writeDraws(run);
    run.program->saveSetting(QStringLiteral("Ok"), kAccepted);
    run.program->saveSetting(QStringLiteral("AppearanceForm.Top"), QStringLiteral("75"));
    MainForm& m = run.program->mainForm();
    m.load();
    m.setWindowState(forms::vbNormal);
    m.move(1500.5, 1200, 9000, 7000);
    run.ws.tickTimers();
    m.setWindowState(c.state);
    if (c.state != 0) m.move(0, 0, 15360, 11520);  // the maximised frame is not its normal place
    run.ws.tickTimers();
    EXPECT_EQ(run.program->setting(QStringLiteral("MainForm.WindowState")), QString::number(c.stateAfter)) << c.what;
    EXPECT_EQ(run.program->setting(QStringLiteral("MainForm.Left")), QStringLiteral("1500.5")) << c.what;

    forms::TestWindowSystem ws2;
    Pb32Program next(ws2, *run.registry, run.dir() + QStringLiteral("pb32.exe"), QString());
    next.mainForm().load();
    EXPECT_EQ(next.mainForm().windowState(), c.stateAfter) << c.what;
    EXPECT_EQ(next.mainForm().left(), 1500.5) << c.what;
    EXPECT_EQ(next.mainForm().top(), 1200) << c.what;
    EXPECT_EQ(next.mainForm().width(), 9000) << c.what;
    EXPECT_EQ(next.mainForm().height(), 7000) << c.what;
  }
}

TEST_F(PlacementTest, UnusableSettingsAreSkipped) {
  p().saveSetting(QStringLiteral("AppearanceForm.Top"), QStringLiteral("abc"));  // not empty: no first run
  p().saveSetting(QStringLiteral("AppearanceForm.Left"), QStringLiteral("100"));
  p().saveSetting(QStringLiteral("DoReForm.Left"), QStringLiteral("200"));
  p().saveSetting(QStringLiteral("DoReForm.Top"), QStringLiteral("1e3"));
  p().saveSetting(QStringLiteral("DoReForm.WindowSate"), QStringLiteral("min"));
  p().saveSetting(QStringLiteral("PastForm.Left"), QStringLiteral("12,5"));
  p().saveSetting(QStringLiteral("PastForm.Top"), QStringLiteral("5"));
  p().saveSetting(QStringLiteral("PastForm.WindowSate"), QStringLiteral("1"));
  p().saveSetting(QStringLiteral("MainForm.Left"), QStringLiteral("10"));
  p().saveSetting(QStringLiteral("MainForm.Top"), QStringLiteral("20"));
  p().saveSetting(QStringLiteral("MainForm.Width"), QStringLiteral("wide"));
  p().saveSetting(QStringLiteral("MainForm.Height"), QStringLiteral("7000"));
  p().saveSetting(QStringLiteral("MainForm.WindowState"), QStringLiteral("9"));
  returningStart();
  ASSERT_TRUE(main().isLoaded());
  EXPECT_TRUE(ws().messages.empty());

  // Top is no number: not moved at all.
  EXPECT_EQ(window(0).left(), designedPlace(0).first);
  EXPECT_EQ(window(0).top(), designedPlace(0).second);
  EXPECT_EQ(window(1).left(), 200);
  EXPECT_EQ(window(1).top(), 1000);
  EXPECT_EQ(window(1).windowState(), forms::vbNormal);
  // "12,5" is no number.
  EXPECT_EQ(window(3).left(), designedPlace(3).first);
  EXPECT_EQ(window(3).top(), designedPlace(3).second);
  EXPECT_EQ(window(3).windowState(), forms::vbMinimized);
  EXPECT_EQ(main().left(), 60);  // as designed
  EXPECT_EQ(main().top(), 90);
  EXPECT_EQ(main().windowState(), forms::vbNormal);
}

TEST_F(PlacementTest, WindowsOutsideTheScreenAreBroughtBack) {
  // 1024 x 768 pixels are 15360 x 11520 twips; a child window keeps 600
  // twips of its width and its 300-twip title bar in view.
  p().saveSetting(QStringLiteral("AppearanceForm.Left"), QStringLiteral("99999"));
  p().saveSetting(QStringLiteral("AppearanceForm.Top"), QStringLiteral("-5000"));
  p().saveSetting(QStringLiteral("DoReForm.Left"), QStringLiteral("-1e9"));
  p().saveSetting(QStringLiteral("DoReForm.Top"), QStringLiteral("1e9"));
  p().saveSetting(QStringLiteral("PastForm.Left"), QStringLiteral("14000"));  // on the screen: kept
  p().saveSetting(QStringLiteral("PastForm.Top"), QStringLiteral("-0"));
  p().saveSetting(QStringLiteral("MainForm.Left"), QStringLiteral("-50000"));
  p().saveSetting(QStringLiteral("MainForm.Top"), QStringLiteral("99999"));
  p().saveSetting(QStringLiteral("MainForm.Width"), QStringLiteral("9000"));
  p().saveSetting(QStringLiteral("MainForm.Height"), QStringLiteral("7000"));
  p().saveSetting(QStringLiteral("MainForm.WindowState"), QStringLiteral("0"));
  returningStart();
  EXPECT_EQ(window(0).left(), 15360 - 600);
  EXPECT_EQ(window(0).top(), 0);
  EXPECT_EQ(window(1).left(), 600 - window(1).width());
  EXPECT_EQ(window(1).top(), 11520 - 300);
  EXPECT_EQ(window(3).left(), 14000);
  EXPECT_EQ(window(3).top(), 0);
  // The main window is a window of its own: its whole title bar comes back.
  EXPECT_EQ(main().left(), 0);
  EXPECT_EQ(main().top(), 11520 - 300);
  EXPECT_EQ(main().width(), 9000);
}

TEST_F(PlacementTest, WindowMoveNormalisesMinimisesAndArranges) {
  firstStart({1280, 1024});
  window(0).setWindowState(forms::vbMaximized);
  window(4).setWindowState(forms::vbMinimized);
  main().WindowMove(2);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(window(i).windowState(), forms::vbNormal) << kResident[i].toStdString();
  main().WindowMove(3);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(window(i).windowState(), forms::vbMinimized) << kResident[i].toStdString();

  main().WindowMove(2);
  window(1).move(500, 600);
  window(1).setWindowState(forms::vbMaximized);  // DoReForm
  main().WindowMove(5);
  expectArrangement(5, "arrangement 5");
  EXPECT_EQ(window(1).left(), 500);  // minimised where it stood
  EXPECT_EQ(window(1).top(), 600);

  for (int column : {6, 7, 8, 5}) {
    main().WindowMove(column);
    expectArrangement(column, "arrangement " + std::to_string(column));
  }
}

TEST_F(PlacementTest, OtherIndexesChangeNothing) {
  firstStart({1280, 1024});
  window(2).setWindowState(forms::vbMaximized);
  window(3).move(111, 222);
  auto snapshot = [&] {
    std::vector<std::tuple<int, double, double>> v;
    for (int i = 0; i < 9; ++i) v.emplace_back(window(i).windowState(), window(i).left(), window(i).top());
    v.emplace_back(main().windowState(), main().left(), main().top());
    return v;
  };
  const auto before = snapshot();
  for (int index : {0, 1, 4, 9, -1, 40}) {
    main().WindowMove(index);
    EXPECT_EQ(snapshot(), before) << index;
  }
}

TEST_F(PlacementTest, PlacementTextIsTheShortestSinglePrecisionForm) {
  const std::pair<double, const char*> cases[] = {
      {4755, "4755"}, {120.5, "120.5"}, {0, "0"},  {-0.0, "0"}, {-15, "-15"}, {0.1, "0.1"},
      {15360, "15360"}, {16777217, "16777216"},  // beyond single precision's whole numbers
      {1234.56789, "1234.5679"},
  };
  for (auto [value, text] : cases) EXPECT_EQ(placementText(value), QString::fromLatin1(text)) << value;
}

// Ticks while a message box is open, as the real timer does.
class TickingWindowSystem : public forms::TestWindowSystem {
 public:
  int msgBox(const QString& prompt, int style, const QString& title) override {
    tickTimers();
    return TestWindowSystem::msgBox(prompt, style, title);
  }
};

TEST(PlacementTimerTest, NothingIsSavedBeforeThePlacementIsRestored) {
  testing_support::ProgramHarness h;
  TickingWindowSystem ws;
  // The program's own data file is missing: the message ends the start early.
  Pb32Program program(ws, *h.registry, h.dir() + QStringLiteral("pb32.exe"), QString());
  program.saveSetting(QStringLiteral("MainForm.Left"), QStringLiteral("777"));
  ws.answerMsgBox(forms::vbOK);
  program.mainForm().load();
  EXPECT_FALSE(program.mainForm().isLoaded());
  EXPECT_EQ(program.setting(QStringLiteral("MainForm.Left")), QStringLiteral("777"));
  EXPECT_EQ(program.setting(QStringLiteral("AppearanceForm.Top")), QString());
  EXPECT_EQ(program.setting(QStringLiteral("MainForm.WindowState")), QString());
}

TEST(PlacementTimerTest, TimerSavesDuringTheDisclaimer) {
  testing_support::ProgramHarness h;
  writeDraws(h);
  TickingWindowSystem ws;
  Pb32Program program(ws, *h.registry, h.dir() + QStringLiteral("pb32.exe"), QString());
  ws.answerMsgBox(forms::vbCancel);
  program.mainForm().load();
  EXPECT_FALSE(program.mainForm().isLoaded());
  // The first-run arrangement was in place when the box was open.
  EXPECT_EQ(program.setting(QStringLiteral("AppearanceForm.Left")), QStringLiteral("3930"));
  EXPECT_EQ(program.setting(QStringLiteral("YosouKForm.WindowSate")), QStringLiteral("1"));
  EXPECT_EQ(program.setting(QStringLiteral("Ok")), QString());
}

TEST_F(PlacementTest, RefusedWritesDuringATickAreSkippedQuietly) {
  firstStart({1024, 768});
  ws().tickTimers();
  window(0).move(1111, 2222);
  h.registry->setBusyTimeout(20);

  // Another process holds the store in a write transaction.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(h.registry->path().toUtf8().constData(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  ws().tickTimers();
  ws().tickTimers();
  EXPECT_EQ(ws().messages.size(), 1u);  // only the disclaimer of the start
  EXPECT_TRUE(main().isLoaded());
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  ws().tickTimers();
  EXPECT_EQ(p().setting(QStringLiteral("AppearanceForm.Left")), QStringLiteral("1111"));
  EXPECT_EQ(p().setting(QStringLiteral("AppearanceForm.Top")), QStringLiteral("2222"));
}

// While another process holds the store for a second, a tick writes nothing
// (waiting, it would have seen the lock go and written); the next tick does.
TEST_F(PlacementTest, ATickNeverWaitsForALockedStore) {
  firstStart({1024, 768});
  ws().tickTimers();
  h.registry->setBusyTimeout(20000);
  window(0).move(1111, 2222);
  {
    testing_support::StoreLock lock(h.registry->path());
    ASSERT_TRUE(lock.locked());
    ws().tickTimers();
    EXPECT_NE(p().setting(QStringLiteral("AppearanceForm.Left")), QStringLiteral("1111"));
  }
  ws().tickTimers();
  EXPECT_EQ(p().setting(QStringLiteral("AppearanceForm.Left")), QStringLiteral("1111"));
  EXPECT_EQ(p().setting(QStringLiteral("AppearanceForm.Top")), QStringLiteral("2222"));
  EXPECT_EQ(ws().messages.size(), 1u);  // only the disclaimer of the start
}

TEST_F(PlacementTest, ModalWindowsOpenOverTheMaximisedMainWindow) {
  // The player restores the main window, shrinks it to 200 x 110 pixels at
  // (100, 100) and maximises it again: its normal place is a small one in the
  // corner, but it fills the screen, so each modal window opens in the middle
  // of the screen, (15360 - width) / 2 and (11520 - height) / 2.
  firstStart({1024, 768});
  main().setWindowState(forms::vbNormal);
  main().move(1500, 1500, 3000, 1650);
  main().setWindowState(forms::vbMaximized);
  struct Opened {
    QString name;
    std::function<void()> open;
  };
  const Opened windows[] = {
      {QStringLiteral("SaitenForm"), [&] { main().SubMenuOp_Click(0); }},
      {QStringLiteral("TuikaForm"), [&] { main().SMF_Click(0); }},
      {QStringLiteral("VersionForm"), [&] { main().SMH_Click(5); }},
  };
  for (const Opened& w : windows) {
    QRectF seen;
    ws().onModal(w.name, [&](forms::Form& f) { seen = QRectF(f.left(), f.top(), f.width(), f.height()); });
    w.open();
    ASSERT_FALSE(seen.isNull()) << w.name.toStdString();
    EXPECT_EQ(seen.left(), (15360 - seen.width()) / 2) << w.name.toStdString();
    EXPECT_EQ(seen.top(), (11520 - seen.height()) / 2) << w.name.toStdString();
  }
  EXPECT_EQ(main().left(), 1500);  // its normal place stays for the next restore
  EXPECT_TRUE(ws().unexpected.isEmpty()) << ws().unexpected.join(u'\n').toStdString();
}

TEST_F(PlacementTest, TheDrawEntryWindowKeepsItsTitleBarOnTheScreen) {
  // Over a main window in its normal state the entry window centres on it;
  // over one that stands in the top left corner, or partly off the right
  // and bottom edges, it is pulled in until its title bar is on the screen.
  struct Case {
    const char* what;
    QRectF main;
    // Where the entry window goes, from its width and its height.
    std::function<double(double)> x, y;
  };
  firstStart({1024, 768});
  main().setWindowState(forms::vbNormal);
  const Case cases[] = {
      {"centred", {2000, 1500, 12000, 9000}, [](double w) { return 2000 + (12000 - w) / 2; },
       [](double h) { return 1500 + (9000 - h) / 2; }},
      {"corner", {0, 0, 3000, 1650}, [](double) { return 0.0; }, [](double) { return 0.0; }},
      // Centred below the screen's bottom edge (14000 + (1650 - h) / 2 is below 11220).
      {"off the edges", {14000, 14000, 3000, 1650}, [](double w) { return 15360 - w; },
       [](double) { return 11520.0 - 300; }},
  };
  for (const Case& c : cases) {
    main().move(c.main.left(), c.main.top(), c.main.width(), c.main.height());
    QRectF seen;
    ws().onModal(QStringLiteral("TuikaForm"), [&](forms::Form& f) {
      seen = QRectF(f.left(), f.top(), f.width(), f.height());
      f.unload();  // its close box: the next opening loads it again
    });
    main().SMF_Click(0);
    ASSERT_FALSE(seen.isNull()) << c.what;
    EXPECT_EQ(seen.left(), c.x(seen.width())) << c.what;
    EXPECT_EQ(seen.top(), c.y(seen.height())) << c.what;
  }
}
