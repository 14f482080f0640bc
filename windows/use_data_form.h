#pragma once
// 使用するﾃﾞｰﾀの限定: the game and the draw range that every statistic,
// prediction, back-test and report reads. Choosing a game or a preset, or
// Enter in a range box, reruns the statistics pass.

#include "windows/resident_form.h"

#include <array>
#include <optional>

// A range of record numbers counted from 1, both included, that fits the
// history: 1 <= first <= last <= DrawCount. Only a reader that asks for it
// gets an empty range, a first number past the last (both still in the history).
struct DrawRange {
  std::int32_t first = 1;
  std::int32_t last = 0;
  std::int32_t count() const { return last >= first ? last - first + 1 : 0; }
};

// Whether a reader takes a first number greater than the last (the past-draw
// reports list no rows then); every statistic and prediction refuses it.
enum class EmptyRange { Refused, Allowed };

inline const QString kBadRangeMessage = QStringLiteral("数値が正しくありません｡");

class UseDataForm : public ResidentForm {
 public:
  explicit UseDataForm(Program& program) : ResidentForm(program, QStringLiteral("UseDataForm")) {}

  // 0 ﾅﾝﾊﾞｰｽﾞ3, 1 ﾅﾝﾊﾞｰｽﾞ4 (first frame); 2..5 the presets (second frame).
  forms::ControlArray<forms::OptionButton> Option{this, QStringLiteral("Option")};
  // 0 first record number, 1 last record number.
  forms::ControlArray<forms::TextBox> Text{this, QStringLiteral("Text")};
  // 0 the game, 1 the range.
  forms::ControlArray<forms::Frame> Frame{this, QStringLiteral("Frame")};
  // 0 "回から", 1 "回までのﾃﾞｰﾀを使用".
  forms::ControlArray<forms::Label> Label{this, QStringLiteral("Label")};

  // The game options, the presets of the last draws, and the whole history.
  forms::OptionButton& GameOption(bool numbers3) { return Option(numbers3 ? 0 : 1); }
  // Preset i covers the last kPresetLength[i] draws.
  static constexpr std::array<std::int32_t, 3> kPresetLength = {100, 60, 20};
  static constexpr int kFirstPreset = 2, kWholeHistory = 5;
  forms::OptionButton& PresetOption(int i) { return Option(kFirstPreset + i); }
  forms::OptionButton& WholeHistoryOption() { return Option(kWholeHistory); }
  // The range boxes: the first and the last record number.
  forms::TextBox& FirstBox() { return Text(0); }
  forms::TextBox& LastBox() { return Text(1); }

  // 0, 1: the game switch; 2..5: a preset fills both boxes; each reruns the statistics.
  void Option_Click(int Index);
  // Selects the game as start-up does; with storeIt false the game is shown
  // but not stored, so a stored game that could not be read stays as it is.
  void selectGame(bool numbers3, bool storeIt);
  void Text_Change(int Index);
  // Enter reruns the statistics over the typed range, or refuses a range
  // that does not fit the history.
  void Text_KeyDown(int Index, int& KeyCode, int Shift);
  void Text_KeyPress(int Index, int& KeyAscii);
  void Text_KeyUp(int Index, int& KeyCode, int Shift);

  // Numbers 3 when option 0 is selected.
  bool isNumbers3() { return GameOption(true).value(); }
  // The one way every reader takes the range: the two boxes when they hold
  // whole numbers with 1 <= first <= last <= DrawCount, else nothing. With
  // EmptyRange::Allowed each need only lie between 1 and DrawCount.
  std::optional<DrawRange> range(EmptyRange empty = EmptyRange::Refused);
  // The same for a request of the player (a prediction, the calculator): a
  // range that does not fit is refused with the range message.
  std::optional<DrawRange> rangeOrTell();

 protected:
  void design() override;

 private:
  void refreshStatistics();
  void switchGame(int Index);

  bool storeGame_ = true;
};
