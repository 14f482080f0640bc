#pragma once
// 新しいﾃﾞｰﾀの追加: the one place where the player changes the draw history.
// One typed draw becomes one record line that corrects the stored draw of the
// same number, is inserted at its place, or is appended, in DrawData and in
// the data file at once.

#include "model/draw_history.h"
#include "platform/forms/form.h"

class Program;

class TuikaForm : public forms::Form {
 public:
  explicit TuikaForm(Program& program);

  // 0 the draw number; 1..6 the Numbers 3 boxes; 7..11 the Numbers 4 boxes.
  forms::ControlArray<forms::TextBox> Text{this, QStringLiteral("Text")};
  // Label(i) names Text(i); Label(12) is the note on corrections.
  forms::ControlArray<forms::Label> Label{this, QStringLiteral("Label")};
  // 0 ﾅﾝﾊﾞｰｽﾞ3, 1 ﾅﾝﾊﾞｰｽﾞ4.
  forms::ControlArray<forms::Frame> Frame{this, QStringLiteral("Frame")};
  // 0 "追加", 1 "終了".
  forms::ControlArray<forms::CommandButton> Command{this, QStringLiteral("Command")};

  void Command_Click(int Index);
  void Text_KeyDown(int Index, int& KeyCode, int Shift);
  void Text_KeyPress(int Index, int& KeyAscii);
  void Text_KeyUp(int Index, int& KeyCode, int Shift);

 protected:
  void design() override;
  void Form_Load() override;

 private:
  void enterDraw();
  void closeWindow();
  // Checks the boxes and builds the 79-character line; false (after telling
  // the player) when the entry is refused.
  bool buildLine(QString* line);
  // Stores the line as record i (a correction), before record i, or at the
  // end; false when the data file could not be written, with DrawData as it
  // was. Each is called with the data file locked and lets the lock go
  // before it tells the player anything.
  bool correctRecord(std::int32_t i, const QString& line, DataFileLock& lock);
  bool insertRecord(std::int32_t i, const QString& line, DataFileLock& lock);
  bool appendRecord(const QString& line, DataFileLock& lock);
  // Takes the data file's lock; false (after telling the player) when
  // another program holds it for longer than a short wait.
  bool lockDataFile(DataFileLock& lock);
  // False (after loading the file afresh, letting the lock go and telling
  // the player) when another program changed the data file since this one
  // last read or wrote it.
  bool historyIsCurrent(DataFileLock& lock);
  void afterEntry();
  void clearBoxes();

  Program& p;
};
