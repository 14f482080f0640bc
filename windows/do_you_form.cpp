/*
 * Shows a dialog that steps through eight tips, each with a text and one of six drawn panels. The
 * tables at the top hold the drawings and texts; design() turns them into controls once and leaves
 * every panel hidden. Loading the window and pressing the next button both run Command1_Click,
 * which reads the tip number from a setting, shows that tip and stores the number of the following
 * one. No member holds the current tip, so that setting is the only record of how far the player
 * has come.
 */
#include "windows/do_you_form.h"

#include "windows/program.h"
#include "windows/main_form.h"
#include "windows/version_form.h"

DoYouForm::DoYouForm(Program& program)
    : forms::Form(program.ws, QStringLiteral("DoYouForm"), forms::FormKind::Dialog), p(program) {}

namespace {

using forms::Color;
constexpr Color kFace = forms::colors::ButtonFace;
constexpr Color kWhite = forms::colors::White;
constexpr Color kBlack = forms::colors::Black;
constexpr Color kGrey = forms::rgb(128, 128, 128);
constexpr Color kNavy = forms::rgb(0, 0, 128);
constexpr Color kRed = forms::colors::Red;
// A marker that the design code tests for before it sets a fill or a background; it is not passed
// on as a colour.
constexpr Color kNone = 0xFFFFFFFF;  // transparent

// The tables below count from a panel's own top left corner, and their wider entries end exactly
// at this width: the submenu box of panel 4 starts at 1050 and is 1125 wide, 2175 in all.
constexpr double kPanelWidth = 2175, kPanelHeight = 1815;
constexpr double kPanelLeft = 360, kPanelTop = 840;

// The drawings of the panels, each a miniature of the window or menu that its
// tips talk about. Rectangles and circles first, so that texts lie over them.
struct PanelShape {
  // Index into KnowPic, 0 to 5. It is used without a check, so a new panel needs the loops over
  // six panels and the tables to grow together.
  int panel;
  int shape;  // 0 rectangle, 3 circle, 4 rounded rectangle
  double left, top, width, height;
  Color fill;
};
// A selected option is two circles about one centre, the white one listed before the black dot:
// 150 + 180 / 2 and 195 + 90 / 2 both give 240. Move one and the other must follow.
constexpr PanelShape kShapes[] = {
    // 0: the star cells of the prediction-record table.
    {0, 0, 360, 360, 300, 255, kWhite}, {0, 0, 360, 615, 300, 255, kWhite},
    // 1: the game option, a preset option, the two range boxes, the Enter key.
    {1, 3, 150, 150, 180, 180, kWhite}, {1, 3, 195, 195, 90, 90, kBlack}, {1, 3, 150, 510, 180, 180, kWhite},
    {1, 0, 120, 900, 480, 300, kWhite}, {1, 0, 1260, 900, 480, 300, kWhite}, {1, 4, 1260, 1395, 780, 315, kFace},
    // 2: the frame of the draw-entry window and its boxes.
    {2, 0, 60, 120, 2055, 1635, kNone}, {2, 0, 1230, 300, 780, 240, kWhite}, {2, 0, 1230, 660, 780, 240, kWhite},
    {2, 0, 1230, 1020, 780, 240, kWhite}, {2, 0, 1230, 1380, 780, 240, kWhite},
    // 4: the File menu and its print submenu.
    {4, 0, 60, 120, 1020, 720, kFace}, {4, 0, 90, 165, 960, 255, kNavy}, {4, 0, 1050, 165, 1125, 855, kFace},
    // 5: the two frames of the back-test window and its options.
    {5, 0, 60, 180, 2055, 780, kNone}, {5, 3, 180, 480, 180, 180, kWhite}, {5, 3, 225, 525, 90, 90, kBlack},
    {5, 3, 1260, 480, 180, 180, kWhite}, {5, 0, 60, 1200, 2055, 570, kNone},
};

struct PanelLine {
  int panel;
  double x1, y1, x2, y2;
  Color color;
};
// Each arrow is a shaft and two strokes that share its tip. The pointer's tip (520, 800) lies
// inside the second star cell, which spans 360 to 660 across and 615 to 870 down. The Enter arrows
// fit the gaps between boxes: the first box ends at 300 + 240 = 540 and the next starts at 660, so
// the shaft runs from 545 to 655.
constexpr PanelLine kLines[] = {
    // 0: a pointer clicking the second star cell.
    {0, 520, 800, 1000, 1650, kBlack}, {0, 520, 800, 525, 1020, kBlack}, {0, 520, 800, 705, 918, kBlack},
    // 2: Enter moves on to the next box.
    {2, 1620, 545, 1620, 655, kBlack}, {2, 1560, 595, 1620, 655, kBlack}, {2, 1680, 595, 1620, 655, kBlack},
    {2, 1620, 905, 1620, 1015, kBlack}, {2, 1560, 955, 1620, 1015, kBlack}, {2, 1680, 955, 1620, 1015, kBlack},
    // 4: the separator, and the submenu mark on the highlighted item.
    {4, 120, 480, 1020, 480, kGrey}, {4, 930, 225, 990, 292, kWhite}, {4, 990, 292, 930, 360, kWhite},
};

struct PanelText {
  int panel;
  const char* text;
  double left, top, width, height;
  Color fore, back;  // back kNone: transparent
  int alignment;     // 0 left, 1 right, 2 centre
  double size;
  bool bold;
};
// Order matters in panel 3: each grey text comes just before its black copy, which sits 60 units
// further up and left, so the grey reads as a shadow. Some captions stop in mid-phrase because
// their labels end at the panel's right edge, as with 1800 + 375 = 2175.
constexpr PanelText kTexts[] = {
    {0, "回数", 660, 120, 900, 240, kBlack, kFace, 2, 9, false},
    {0, "予想", 1560, 120, 555, 240, kBlack, kFace, 2, 9, false},
    {0, "★", 360, 390, 300, 210, kRed, kNone, 2, 9, false},
    {0, "第 123 回", 660, 360, 900, 255, kBlack, kWhite, 2, 9, false},
    {0, "111", 1560, 360, 555, 255, kBlack, kWhite, 2, 9, false},
    {0, "第 234 回", 660, 615, 900, 255, kBlack, kWhite, 2, 9, false},
    {0, "222", 1560, 615, 555, 255, kBlack, kWhite, 2, 9, false},
    {1, "ﾅﾝﾊﾞｰｽﾞ3", 420, 120, 1200, 240, kBlack, kNone, 0, 9, false},
    {1, "最近100回のﾃﾞｰﾀを", 420, 480, 1755, 240, kBlack, kNone, 0, 9, false},
    {1, "回から", 660, 945, 600, 240, kBlack, kNone, 0, 9, false},
    {1, "回ま", 1800, 945, 375, 240, kBlack, kNone, 0, 9, false},
    {1, "Enter", 1260, 1440, 780, 240, kBlack, kNone, 2, 9, true},
    {2, "ﾅﾝﾊﾞｰｽﾞ3", 180, 30, 840, 210, kBlack, kFace, 0, 9, false},
    {2, "当選番号 :", 120, 330, 1080, 210, kBlack, kNone, 1, 9, false},
    {2, "ｽﾄﾚｰﾄ :", 120, 690, 1080, 210, kBlack, kNone, 1, 9, false},
    {2, "12,000", 1260, 690, 720, 210, kBlack, kNone, 1, 9, false},
    {2, "ﾎﾞｯｸｽ :", 120, 1050, 1080, 210, kBlack, kNone, 1, 9, false},
    {2, "ｾｯﾄのｽﾄﾚｰﾄ :", 120, 1410, 1080, 210, kBlack, kNone, 1, 9, false},
    {3, "Pelbrook", 180, 240, 1995, 540, kGrey, kNone, 0, 20, true},
    {3, "Pelbrook", 120, 180, 1995, 540, kBlack, kNone, 0, 20, true},
    {3, "32", 1140, 900, 960, 540, kGrey, kNone, 0, 20, true},
    {3, "32", 1080, 840, 960, 540, kBlack, kNone, 0, 20, true},
    {4, " 印刷(&P)", 120, 195, 780, 210, kWhite, kNone, 0, 9, false},
    {4, " 終了", 120, 555, 780, 210, kBlack, kNone, 0, 9, false},
    {4, "次回の予想を", 1110, 225, 1065, 210, kBlack, kNone, 0, 9, false},
    {4, "出現率表を印", 1110, 495, 1065, 210, kBlack, kNone, 0, 9, false},
    {4, "過去のﾃﾞｰﾀを", 1110, 765, 1065, 210, kBlack, kNone, 0, 9, false},
    {5, "採点の仕方", 180, 90, 960, 210, kBlack, kFace, 0, 9, false},
    {5, "ﾅﾝﾊﾞｰｽﾞ3", 420, 465, 780, 210, kBlack, kNone, 0, 9, false},
    {5, "ﾅﾝﾊﾞ", 1500, 465, 675, 210, kBlack, kNone, 0, 9, false},
    {5, "ﾅﾝﾊﾞｰｽﾞ3", 180, 1110, 840, 210, kBlack, kFace, 0, 9, false},
};

// Indexed by tip number. Null slots are skipped when the text is joined, so a short tip gets no
// empty lines at its end. The closing lines of tip 0 are added in TipText, because they contain
// the shared constant kMakerHomePage.
const char* const kTipLines[8][3] = {
    {"  Pelbrook専用のﾎｰﾑﾍﾟｰｼﾞを作成しました。ﾊﾞｸﾞ情報やPelbrookの最新版などﾀﾞｳﾝﾛｰﾄﾞする事が出来ます。",
     "  ｱﾄﾞﾚｽは、", nullptr},
    {" 「過去の予想」ｳｨﾝﾄﾞｳのｸﾞﾗﾌ一番左の四角の中をｸﾘｯｸすると星を表示することが出来ます。",
     "  当選した予想などに星を付けておいて下さい。", nullptr},
    {" 「使用するﾃﾞｰﾀの限定」ｳｨﾝﾄﾞｳの「□回から□回までのﾃﾞｰﾀを使用」の右の四角に始めの回数を左の四角に終わりの回数を入"
     "力した後、ﾘﾀｰﾝｷｰを押して見てください。",
     "  任意の回数で使用することが出来ます。", nullptr},
    {" 「新しいﾃﾞｰﾀの追加」ｳｨﾝﾄﾞｳの当選金額を入力する所は、12,000の用に3桁ごと｢,｣を入れて入力しても入力が可能です。",
     "  新聞の当選金額などを入力する際に利用して下さい。", nullptr},
    {" 「新しいﾃﾞｰﾀの追加」ｳｨﾝﾄﾞｳの当選数字や当選金額を入力するところは、入力後ﾘﾀｰﾝｷｰを押すと次の入力場所に移ります。",
     nullptr, nullptr},
    {" 「新しいﾃﾞｰﾀの追加」ｳｨﾝﾄﾞｳの当選金額を入力するところには、必要なければ入力しなくてもＯＫです。", nullptr, nullptr},
    {"  印刷機能に次回の予想数字を印刷する機能が付きました。", nullptr, nullptr},
    {"  どの買い方をしたら、どのくらい当たるかをｼｭﾐﾚｰﾄする機能です。",
     "  Pelbrookの予想機能の実力がどの程度かを見てください。", nullptr},
};
// Indexed by tip number, with values from 0 to 5. Tips 3, 4 and 5 all explain the draw-entry
// window and share panel 2, which is why eight tips need only six panels.
constexpr int kTipPanel[8] = {3, 0, 1, 2, 2, 2, 4, 5};

// The tips' line break: line feed, then carriage return.
const QString kTipBreak = QStringLiteral("\n\r");

}  // namespace

// Works from the constants alone, so it can be called without a loaded window. A number outside 0
// to 7 gives an empty string.
QString DoYouForm::TipText(int n) {
  if (n < 0 || n > 7) return QString();
  QStringList lines;
  for (const char* line : kTipLines[n])
    if (line) lines << QString::fromUtf8(line);
  // Tip 0 ends up with five lines: two from the table, then the indented address, the indented end
  // of its sentence and a closing line.
  if (n == 0) {
    lines << QString(11, QLatin1Char(' ')) + kMakerHomePage << QString(55, QLatin1Char(' ')) + QStringLiteral("です。")
          << QStringLiteral("  ｶﾞﾝｶﾞﾝ、ｱｸｾｽしてください。");
  }
  return lines.join(kTipBreak);
}

// Here -1 marks a number outside 0 to 7, so a caller must test for it before using the result as
// an index into KnowPic.
int DoYouForm::TipPanel(int n) { return n >= 0 && n <= 7 ? kTipPanel[n] : -1; }

void DoYouForm::design() {
  setCaption(QStringLiteral("Do you know ..."));
  setSizable(false);
  move(0, 0, 7335, 3855);

  auto& heading = add(Label, 0, nullptr);
  heading.setCaption(QStringLiteral("Do you know ..."));
  heading.setBackStyle(0);
  heading.setFont({QStringLiteral("ＭＳ Ｐゴシック"), 14, true});
  heading.move(360, 240, 4200, 420);

  // The text stands beside the shown panel with the same top and height. The panel ends at 360 +
  // 2175 = 2535, which leaves a gap of 225 before 2760.
  auto& text = add(KnowLa, nullptr);
  text.setWordWrap(true);
  text.setBackStyle(0);
  text.move(2760, 840, 4215, 1815);

  designPanels();

  auto& check = add(OneMoreCheck, nullptr);
  check.setCaption(QStringLiteral("次の起動時も表示する"));
  check.move(360, 3060, 2280, 255);
  check.onClick = [this] { OneMoreCheck_Click(); };
  auto& hpa = add(comHPA, nullptr);
  hpa.setCaption(QStringLiteral("HPにｱｸｾｽ"));
  // Hidden at first because the button belongs to tip 0 alone; Command1_Click decides its
  // visibility with every tip it shows.
  hpa.setVisible(false);
  hpa.move(2760, 3000, 1335, 375);
  hpa.onClick = [this] { comHPA_Click(); };
  auto& next = add(Command1, nullptr);
  next.setCaption(QStringLiteral("次を表示"));
  next.move(4380, 3000, 1215, 375);
  next.onClick = [this] { Command1_Click(); };
  auto& close = add(Command2, nullptr);
  close.setCaption(QStringLiteral("閉じる"));
  close.move(5760, 3000, 1215, 375);
  close.onClick = [this] { Command2_Click(); };
}

// Panels come first because every shape, line and text is created as a child of one of them.
void DoYouForm::designPanels() {
  // The panels wait right of the window's visible part until a tip shows one.
  for (int i = 0; i < 6; ++i) {
    auto& pic = add(KnowPic, i, nullptr);
    pic.setBorderStyle(1);
    pic.setBackColor(i == 3 ? kWhite : kFace);
    pic.setVisible(false);
    // The window is 7335 wide, so panel 0 at 7500 already lies outside it. The step of 2300 is
    // wider than a panel's 2175, so the waiting panels do not overlap.
    pic.move(7500 + 2300 * i, kPanelTop, kPanelWidth, kPanelHeight);
  }
  int index = 0;
  for (const PanelShape& s : kShapes) {
    // The index is the entry's position in the whole table, not within its panel, so inserting an
    // entry renumbers the controls after it.
    auto& shape = add(PicShape, index++, &KnowPic(s.panel));
    shape.setShape(s.shape);
    shape.setBorderColor(kBlack);
    // Frames marked kNone get no fill settings, so that what lies inside them is not painted over.
    if (s.fill != kNone) {
      shape.setFillStyle(0);
      shape.setFillColor(s.fill);
    }
    shape.move(s.left, s.top, s.width, s.height);
  }
  index = 0;
  for (const PanelLine& l : kLines) {
    auto& line = add(PicLine, index++, &KnowPic(l.panel));
    line.setBorderColor(l.color);
    line.setPoints(l.x1, l.y1, l.x2, l.y2);
  }
  index = 0;
  for (const PanelText& t : kTexts) {
    auto& label = add(PicLabel, index++, &KnowPic(t.panel));
    label.setCaption(QString::fromUtf8(t.text));
    label.setForeColor(t.fore);
    // An opaque label in the face colour can interrupt a frame line like a group title: in panel 2
    // the title spans 30 to 240 and covers part of the frame's top edge at 120.
    if (t.back == kNone)
      label.setBackStyle(0);
    else
      label.setBackColor(t.back);
    // White labels are the cells of the small record table in panel 0; the border draws the
    // table's grid.
    if (t.back == kWhite) label.setBorderStyle(1);
    label.setAlignment(t.alignment);
    label.setFont({QStringLiteral("ＭＳ Ｐゴシック"), t.size, t.bold});
    label.move(t.left, t.top, t.width, t.height);
  }
}

void DoYouForm::Form_Load() {
  setHeight(3855);
  centerOver(p.mainForm());
  // Only the exact text "1" ticks the box; anything else leaves it clear.
  OneMoreCheck->setValue(p.setting(QStringLiteral("OneMore")) == QLatin1String("1") ? 1 : 0);
  // Loading the window counts as one step: it shows the stored tip and already moves the setting
  // on, so a new load starts with the following tip.
  Command1_Click();
}

void DoYouForm::Command1_Click() {
  const QString stored = p.setting(QStringLiteral("DoYouKnow"));
  // A value the program never wrote that is not a whole number counts as 0 as well.
  const int n = stored.trimmed().toInt();
  if (n >= 0 && n <= 7) {
    const int panel = kTipPanel[n];
    // The new panel is moved into place but never moved back, so panels shown earlier stay stacked
    // at the same spot. Only hiding the others keeps them from covering the current one.
    for (int i = 0; i < 6; ++i)
      if (i != panel) KnowPic(i).setVisible(false);
    KnowPic(panel).move(kPanelLeft, kPanelTop);
    KnowPic(panel).setVisible(true);
    comHPA->setVisible(n == 0);
    KnowLa->setCaption(TipText(n));
  }
  // Stored as soon as the tip is shown, so closing the window needs no save: tip 3 leaves "4", and
  // tip 7 wraps round to "0". The sum is made in 64 bits because the setting may hold the largest
  // int, where adding 1 would overflow.
  p.saveSetting(QStringLiteral("DoYouKnow"), n == 7 ? QStringLiteral("0") : QString::number(qint64(n) + 1));
}

// Hides the window without unloading it, and saves nothing, since both settings are written when
// they change.
void DoYouForm::Command2_Click() { hide(); }

void DoYouForm::OneMoreCheck_Click() {
  p.saveSetting(QStringLiteral("OneMore"), OneMoreCheck->value() == 1 ? QStringLiteral("1") : QStringLiteral("0"));
}

// Hands the click to the version window's handler, so a change made there applies to this button
// too.
void DoYouForm::comHPA_Click() { p.versionForm().comHPA_Click(); }
