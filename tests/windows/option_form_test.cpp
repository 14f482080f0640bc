/*
 * Drives the calculator and memo pad window through its controls and compares what it shows,
 * prints, stores and reports with expected texts. Key strings become button clicks, and the
 * results are read back from two captions that must agree except for a trailing blank. Message
 * boxes are answered from a queue filled beforehand, and the boxes shown are checked afterwards.
 * The memo tests follow the text from the edit box to the setting, the recording printer and the
 * store on disk, including a store held by another process.
 */
#include "windows/option_form.h"

#include "support/peer_store_lock.h"
#include "support/program_fixture.h"

#include <random>
#include <string>

namespace {

const QString kZeroDivisor = QStringLiteral("ｾﾞﾛでは除算できません。");
const QString kTooLarge = QStringLiteral("数値が大きすぎて計算できません。");

class OptionFormTest : public ProgramTest {
 protected:
  // Fetched anew on each call instead of being kept, because one test destroys the program and
  // builds another, which would leave a stored reference dangling.
  OptionForm& form() { return p().optionForm(); }

  // Presses one key per character: digits, ".", "/", "+", "*", "-", "=", "%", "C".
  void press(const std::string& keys) {
    for (char k : keys) {
      switch (k) {
        case '.': form().Decimal->click(); break;
        // The operator buttons are indexed in the order / + * - =, from 0 to 4. The caption test
        // checks the same order, so both must change together.
        case '/': form().Operator(0).click(); break;
        case '+': form().Operator(1).click(); break;
        case '*': form().Operator(2).click(); break;
        case '-': form().Operator(3).click(); break;
        case '=': form().Operator(4).click(); break;
        case '%': form().Percent->click(); break;
        case 'C': form().Cancel->click(); break;
        // Every other character is taken as a digit: '7' - '0' gives 7. A key string must
        // therefore hold only the characters listed above, or the index falls outside the ten
        // number buttons.
        default: form().Number(k - '0').click(); break;
      }
    }
  }
  QString working() { return form().Readout->caption(); }
  QString display() { return form().Label(0).caption(); }
};

// One row of the key table. All rows run on the same form, so a row must not rely on what an
// earlier one left behind.
struct KeyCase {
  const char* name;
  std::string keys;
  // Expected without the trailing blank that the display adds. The text is rounded while the
  // running value is not: 1/3= shows .3333333333, yet 1/3*3= must give 1. and not .9999999999.
  // Percent works on the left operand: 50+10%= gives 50 * 10 / 100 = 5, without adding the 50.
  QString working;
  // The calculator's messages the sequence brings up, in order.
  QStringList messages;
};

// A 1 followed by these zeros is 1e155, which a double can hold, but its square, 1e310, is above
// the limit of about 1.8e308. So the product overflows although both operands are valid.
const std::string k155Zeros(155, '0');
// About 1e400, so the typed operand is already beyond a double before any calculation.
const std::string k400Nines(400, '9');
// As 0.(323 zeros)1 this is 1e-324, less than half the smallest positive double of about 4.9e-324,
// so it rounds to zero.
const std::string k323Zeros(323, '0');
const std::string k400Zeros(400, '0');

// Expected texts worked by hand from the key rules and the result pattern.
const KeyCase kKeyCases[] = {
    {"fresh", "", "0.", {}},
    {"addition", "12+3=", "15.", {}},
    {"equals again keeps the result", "12+3==", "15.", {}},
    {"second plus evaluates", "2+3+", "5.", {}},
    {"chain", "2+3+4=", "9.", {}},
    {"second minus makes the right operand negative", "1--2=", "3.", {}},
    {"minus before the first number", "-5=", "-5.", {}},
    {"point", "3.14", "3.14", {}},
    {"second point changes nothing", "3.14.", "3.14", {}},
    {"leading zeros stay", "005", "005.", {}},
    {"zero divisor keeps the left operand", "7/0=", "7.", {kZeroDivisor}},
    {"after a zero divisor the pressed operator is pending", "7/0+1=", "8.", {kZeroDivisor}},
    {"one third", "1/3=", ".3333333333", {}},
    {"two thirds rounds up", "2/3=", ".6666666667", {}},
    {"the running result keeps its precision", "1/3*3=", "1.", {}},
    {"percent of the left operand", "50+10%=", "5.", {}},
    {"percent after a first number only scales it", "50%", "0.5", {}},
    {"repeated percent leaves the evaluation out", "50+10%%=", "0.001", {}},
    {"product", "6*7=", "42.", {}},
    {"negative result", "9-12=", "-3.", {}},
    {"a new number after equals", "2+3=4+1=", "5.", {}},
    {"C starts afresh", "12+3C", "0.", {}},
    {"C then a calculation", "12+C2*4=", "8.", {}},
    {"negative fraction in the pattern", "-.5=+0=", "-.5", {}},
    {"zero result shows the point only", "5-5=", ".", {}},
    {"result rounding to zero shows the point only", "1/300000000000=", ".", {}},
    // Texts that are not numbers count as 0.
    {"zero shown as a point counts as 0", "5-5=+3=", "3.", {}},
    {"a lone minus as left operand counts as 0", "1---2=", "2.", {}},
    {"a lone minus divided", "6/-=3=", ".", {}},
    {"percent of a lone minus", "1%-%", "0", {}},
    {"a point as left operand of a division", "5-5=/2=", ".", {}},
    // Beyond the range of a double: the left operand stays, the calculation goes on.
    {"product beyond the range", "1" + k155Zeros + "*1" + k155Zeros + "=", QString::fromStdString("1" + k155Zeros + "."),
     {kTooLarge}},
    {"and the calculator goes on", "1" + k155Zeros + "*1" + k155Zeros + "=C2+2=", "4.", {kTooLarge}},
    {"a typed operand beyond the range", k400Nines + "+1=", QString::fromStdString(k400Nines + "."), {kTooLarge}},
    {"equals after a left operand beyond the range takes the right one", k400Nines + "=5=", "5.", {}},
    {"percent of a typed operand beyond the range", k400Nines + "%", QString::fromStdString(k400Nines + "."),
     {kTooLarge}},
    // Too small for a double, without an exponent: counts as 0.
    {"a typed operand too small", "0." + k323Zeros + "1+0=", ".", {}},
    {"a typed operand too small added to five", "." + k400Zeros + "1+5=", "5.", {}},
};

TEST_F(OptionFormTest, KeySequencesGiveTheirWorkingTexts) {
  for (const KeyCase& c : kKeyCases) {
    SCOPED_TRACE(c.name);
    // Drops the digits and pending operator of the previous row. The messages are cleared only
    // afterwards, so that the check below counts this row's alone.
    form().Cancel->click();
    ws().messages.clear();
    // The answers must be queued before the keys are pressed, one for each expected message.
    for (int i = 0; i < c.messages.size(); ++i) ws().answerMsgBox(forms::vbOK);
    press(c.keys);
    EXPECT_EQ(working(), c.working);
    EXPECT_EQ(display(), c.working + QStringLiteral(" "));
    // Compares number, order and wording at once. A mismatch ends the whole test, so the remaining
    // rows do not run.
    ASSERT_EQ(ws().prompts(), c.messages);
    for (auto& m : ws().messages) {
      EXPECT_EQ(m.style, forms::vbExclamation);
      EXPECT_EQ(m.title, QStringLiteral("電卓"));
    }
  }
}

TEST_F(OptionFormTest, AnyKeySequenceKeepsTheCalculatorWorking) {
  const std::string keys = "0123456789./+*-=%C";
  // The fixed seed makes a failing sequence repeatable with the same standard library; the
  // distribution may pick differently in another one.
  std::mt19937 random(20240611);
  std::uniform_int_distribution<std::size_t> pick(0, keys.size() - 1);
  // One answer per key press, enough as long as a press brings up at most one message.
  for (int i = 0; i < 4000; ++i) ws().answerMsgBox(forms::vbOK);
  for (int i = 0; i < 4000; ++i) {
    press(std::string(1, keys[pick(random)]));
    ASSERT_EQ(display(), working() + QStringLiteral(" "));
  }
  for (auto& m : ws().messages) EXPECT_EQ(m.title, QStringLiteral("電卓"));
  // The random run may end in the middle of a calculation, so C comes first; 1+1 must then give 2
  // whatever went before.
  press("C1+1=");
  EXPECT_EQ(working(), QStringLiteral("2."));
}

TEST_F(OptionFormTest, KeysAndMemoButtonsCarryTheirCaptions) {
  auto& f = form();
  f.load();
  EXPECT_EQ(f.caption(), QStringLiteral("電卓＆ﾒﾓ帳"));
  EXPECT_EQ(f.Frame(0).caption(), QStringLiteral("電卓"));
  EXPECT_EQ(f.Frame(1).caption(), QStringLiteral("ﾒﾓ帳"));
  for (int d = 0; d < 10; ++d) EXPECT_EQ(f.Number(d).caption(), QString::number(d));
  const char* operators[5] = {"/", "+", "*", "-", "="};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(f.Operator(i).caption(), QString::fromLatin1(operators[i])) << i;
  const struct {
    forms::Control* control;
    const char* caption;
  } buttons[] = {{&*f.Decimal, "."},          {&*f.Percent, "%"},         {&*f.Cancel, "C"},
                 {&*f.PrintText, "ﾒﾓ印刷"}, {&*f.PutText, "ﾒﾓ消去"}};
  // These captions include Japanese text and are decoded as UTF-8, while the operator signs above
  // are plain ASCII, for which Latin-1 is enough.
  for (const auto& b : buttons) EXPECT_EQ(b.control->caption(), QString::fromUtf8(b.caption)) << b.caption;
  EXPECT_TRUE(f.Text->multiLine());
  EXPECT_FALSE(f.PrintText->enabled());
}

// The window starts its calculator fresh: a first minus is a sign, and a
// digit then starts the number.
TEST_F(OptionFormTest, FreshWindowShowsZeroWithOneBlank) {
  EXPECT_EQ(display(), QStringLiteral("0. "));
  press("-");
  // The sign is shown in front of the zero still standing there; the 5 then replaces that zero and
  // keeps the sign, giving -5.
  EXPECT_EQ(display(), QStringLiteral("-0. "));
  press("5");
  EXPECT_EQ(display(), QStringLiteral("-5. "));
}

TEST_F(OptionFormTest, MemoIsStoredAtEveryChangeAndEnablesPrinting) {
  EXPECT_FALSE(form().PrintText->enabled());
  form().Text->type(QStringLiteral("a"));
  EXPECT_EQ(p().setting(QStringLiteral("TextData")), QStringLiteral("a"));
  EXPECT_TRUE(form().PrintText->enabled());
  form().Text->type(QStringLiteral("b"));
  EXPECT_EQ(p().setting(QStringLiteral("TextData")), QStringLiteral("ab"));

  // Clearing must also reach the setting and disable printing again, just as typing enabled it.
  form().PutText->click();
  EXPECT_EQ(form().Text->text(), QString());
  EXPECT_EQ(p().setting(QStringLiteral("TextData")), QString());
  EXPECT_FALSE(form().PrintText->enabled());

  form().Text->type(QStringLiteral("x"));
  EXPECT_TRUE(form().PrintText->enabled());
}

TEST_F(OptionFormTest, LongMemoWithAnyJapaneseTextSurvivesTheStore) {
  QString memo;
  // Mixes quotes, a backslash, a percent sign, a semicolon, dashes, a tab and CR LF with wide and
  // half-width characters, so that quoting, escaping or line-end conversion on the way would show.
  // Only %1 is replaced by the line number; the later percent sign has no digit after it and
  // stays.
  for (int i = 0; i < 2000; ++i) memo += QStringLiteral("行%1 ﾒﾓ ①★～ \"'\\%;--\t\r\n").arg(i);
  form().Text->setText(memo);
  EXPECT_EQ(p().setting(QStringLiteral("TextData")), memo);
}

TEST_F(OptionFormTest, EmptyMemoPrintsNothing) {
  ws().answerMsgBox(forms::vbOK);
  // The handler is called directly because the print button is disabled while the memo is empty.
  form().PrintText_Click();
  ASSERT_EQ(ws().messages.size(), 1u);
  EXPECT_EQ(ws().messages[0].prompt, QStringLiteral("印刷ﾃﾞｰﾀがありません｡"));
  EXPECT_EQ(ws().messages[0].style, forms::vbExclamation);
  EXPECT_EQ(ws().messages[0].title, forms::kAppTitle);
  EXPECT_TRUE(ws().recordingPrinter.items.empty());
}

TEST_F(OptionFormTest, MemoPrintsAsOneItemInTheResetFont) {
  auto& printer = ws().recordingPrinter;
  // Every font property differs from the expected one, so a property that printing fails to reset
  // shows up in the comparison.
  printer.font = {QStringLiteral("Other"), 20, true, true, true, true};
  const QString memo = QStringLiteral("一行目\r\n二行目");
  form().Text->setText(memo);
  form().PrintText->click();

  // The line break stays inside the one printed text; the second item is the end of the document.
  ASSERT_EQ(printer.items.size(), 2u);
  EXPECT_EQ(printer.items[0].op, QStringLiteral("Print"));
  EXPECT_EQ(printer.items[0].text, memo);
  const forms::Font reset{QStringLiteral("ＭＳ ゴシック"), 9, false, false, false, false};
  EXPECT_EQ(printer.items[0].font, reset);
  EXPECT_EQ(printer.items[1].op, QStringLiteral("EndDoc"));
  EXPECT_TRUE(ws().messages.empty());
}

TEST_F(OptionFormTest, MissingPrinterIsReportedAndTheWindowGoesOn) {
  ws().recordingPrinter.failing = true;
  form().Text->setText(QStringLiteral("memo"));
  ws().answerMsgBox(forms::vbOK);
  form().PrintText->click();
  ASSERT_EQ(ws().messages.size(), 1u);
  // The printer's own error text follows the fixed first line, so it is taken from the printer and
  // not written out here.
  EXPECT_EQ(ws().messages[0].prompt, QStringLiteral("ﾒﾓを印刷できませんでした。\n") + ws().recordingPrinter.errorText());
  EXPECT_EQ(ws().messages[0].style, forms::vbExclamation);

  EXPECT_EQ(form().Text->text(), QStringLiteral("memo"));
  press("1+1=");
  EXPECT_EQ(working(), QStringLiteral("2."));
}

// What the store itself holds, read through a connection of its own.
QString storedMemo(const QString& file) {
  reg::RegistryStore store(file);
  // The default tells a missing entry from a memo stored as empty text.
  return SettingsStore(store).GetSetting(kAppName, kSettingSection, QStringLiteral("TextData"), QStringLiteral("<none>"));
}

// Twenty keys typed into the memo while another process holds the store: each
// is taken at once (the peer holds the store until it is told, so a key that
// waited for it would never come back), the memo reads as typed, and the text
// goes into the store at the next chance: the next key, or the end of the run.
TEST_F(OptionFormTest, MemoTypedWhileAnotherProcessHoldsTheStoreIsStoredAtTheNextChance) {
  const QString file = h.registry->path();
  const QString typed = QStringLiteral("ﾒﾓ帳の20文字をここに入力しています｡");
  // The loop below types one QChar at a time, so this size is also the number of key presses.
  ASSERT_EQ(typed.size(), 20);
  for (const bool endOfRun : {false, true}) {
    SCOPED_TRACE(endOfRun ? "end of the run" : "next key");
    // Needed whenever the program has been destroyed, as the end-of-run round does; the new one
    // works on the same registry.
    if (!h.program) h.program = std::make_unique<Pb32Program>(h.ws, *h.registry, h.dir() + "pb32.exe", QString());
    form().Text->setText(QStringLiteral("before"));
    ASSERT_EQ(storedMemo(file), QStringLiteral("before"));
    {
      // The block sets how long the peer holds the store: the lock ends at the closing brace,
      // before the checks that expect a later write to succeed.
      testing_support::PeerStoreLock lock(file, QStringLiteral("wal"));
      ASSERT_TRUE(lock.locked());
      form().Text->setText(QString());
      for (QChar c : typed) form().Text->type(QString(c));
      EXPECT_EQ(form().Text->text(), typed);
      // The program already answers with the new text although the store still holds the old one,
      // as the separate connection shows below.
      EXPECT_EQ(p().setting(QStringLiteral("TextData")), typed);
      EXPECT_TRUE(form().PrintText->enabled());
    }
    // Releasing the lock writes nothing by itself; the text waits for a key or the end of the
    // program.
    EXPECT_EQ(storedMemo(file), QStringLiteral("before"));
    if (endOfRun) {
      // Destroying the program must write the waiting text, with no further key pressed.
      h.program.reset();
      EXPECT_EQ(storedMemo(file), typed);
    } else {
      form().Text->type(QStringLiteral("?"));
      // The next key brings the whole text into the store, all twenty characters and the new one,
      // not just the last change.
      EXPECT_EQ(storedMemo(file), typed + u'?');
    }
  }
  // The held store must not bring up any message box in either round.
  EXPECT_TRUE(ws().messages.empty());
}

}  // namespace
