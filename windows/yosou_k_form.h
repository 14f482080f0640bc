#pragma once
// 過去の予想: the player's own record of up to six predictions, kept in the
// settings section "Kako" (read once at load, written through at every change).

#include "windows/resident_form.h"

inline const QString kKakoSection = QStringLiteral("Kako");

class YosouKForm : public ResidentForm {
 public:
  explicit YosouKForm(Program& program) : ResidentForm(program, QStringLiteral("YosouKForm")) {}

  // 0 "第", 1 "回", 2..4 the headings; row r: 4r+5 star, 4r+6 draw, 4r+7 prediction, 4r+8 type.
  forms::ControlArray<forms::Label> Label{this, QStringLiteral("Label")};
  // 0 "過去の予想結果" (the table), 1 "予想の入力" (the entry).
  forms::ControlArray<forms::Frame> Frame{this, QStringLiteral("Frame")};
  forms::ControlRef<forms::CommandButton> comDel{this, QStringLiteral("comDel")};
  forms::ControlRef<forms::TextBox> KaisuuText{this, QStringLiteral("KaisuuText")};
  forms::ControlRef<forms::TextBox> YosouText{this, QStringLiteral("YosouText")};
  forms::ControlRef<forms::ComboBox> TypeCombo{this, QStringLiteral("TypeCombo")};
  forms::ControlRef<forms::CommandButton> OkCommand{this, QStringLiteral("OkCommand")};

  void Form_Load() override;
  void OkCommand_Click();
  void Label_Click(int Index);
  void comDel_Click();
  void KaisuuText_KeyDown(int& KeyCode, int Shift);
  void KaisuuText_KeyPress(int& KeyAscii);
  void KaisuuText_KeyUp(int& KeyCode, int Shift);
  void YosouText_KeyDown(int& KeyCode, int Shift);
  void YosouText_KeyPress(int& KeyAscii);
  void YosouText_KeyUp(int& KeyCode, int Shift);
  // Shows the stored rows that another process kept from being read when
  // the window was loaded (the main window's timer asks).
  void showRowsNotYetRead();

 protected:
  void design() override;

 private:
  void designTable();
  void designEntry();
  // Nothing when the store is locked by another process just now.
  std::optional<QString> kako(const QString& key) const;
  void saveKako(const QString& key, const QString& value);
  void showRow(int r, const QString& star, const QString& kaisuu, const QString& yosou, const QString& type);
  // False, showing nothing, when the store cannot be read now.
  bool showStoredRows();

  // Until the stored rows are read, no change is made over them.
  bool rowsUnread_ = false;
};
