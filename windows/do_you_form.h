#pragma once
// Do you know ...: eight tips, each with an illustration panel, stepped on
// across clicks and across runs through the setting "DoYouKnow".

#include "platform/forms/form.h"

class Program;

class DoYouForm : public forms::Form {
 public:
  explicit DoYouForm(Program& program);

  // 0 the heading.
  forms::ControlArray<forms::Label> Label{this, QStringLiteral("Label")};
  forms::ControlRef<forms::Label> KnowLa{this, QStringLiteral("KnowLa")};
  // The six illustration panels; only the current tip's one is visible.
  forms::ControlArray<forms::PictureBox> KnowPic{this, QStringLiteral("KnowPic")};
  // The drawings inside the panels.
  forms::ControlArray<forms::Label> PicLabel{this, QStringLiteral("PicLabel")};
  forms::ControlArray<forms::Shape> PicShape{this, QStringLiteral("PicShape")};
  forms::ControlArray<forms::Line> PicLine{this, QStringLiteral("PicLine")};
  forms::ControlRef<forms::CommandButton> Command1{this, QStringLiteral("Command1")};
  forms::ControlRef<forms::CommandButton> Command2{this, QStringLiteral("Command2")};
  forms::ControlRef<forms::CommandButton> comHPA{this, QStringLiteral("comHPA")};
  forms::ControlRef<forms::CheckBox> OneMoreCheck{this, QStringLiteral("OneMoreCheck")};

  void Form_Load() override;
  void Command1_Click();
  void Command2_Click();
  void OneMoreCheck_Click();
  void comHPA_Click();

  // The text of tip n (0 to 7), lines joined by line feed then carriage return.
  static QString TipText(int n);
  // The panel that tip n shows.
  static int TipPanel(int n);

 protected:
  void design() override;

 private:
  void designPanels();
  Program& p;
};
