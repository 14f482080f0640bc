/*
 * Checks the version window: its texts, the shadowed product name, the button that opens the home
 * page, and how it closes. The page request and the message box are observed through the fixture's
 * window system, where a test can also make the opening fail.
 */
#include "windows/version_form.h"

#include "support/program_fixture.h"

namespace {

class VersionFormTest : public ProgramTest {
 protected:
  VersionForm& form() { return p().versionForm(); }
};

TEST_F(VersionFormTest, ShowsTheVersionAndTheHomePage) {
  form().load();
  EXPECT_EQ(form().caption(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
  EXPECT_EQ(form().labVersion->caption(), QStringLiteral("Version 5.100"));
  EXPECT_EQ(form().Label(8).caption(), QStringLiteral("ﾎｰﾑﾍﾟｰｼﾞ URL : ") + kMakerHomePage);
  EXPECT_EQ(form().comHPA->caption(), QStringLiteral("HPにｱｸｾｽする"));
  EXPECT_EQ(form().comOk->caption(), QStringLiteral("OK"));
}

TEST_F(VersionFormTest, ProductNameWithItsGreyShadow) {
  auto& name = form().Label(7);
  auto& shadow = form().Label(6);
  const forms::Font font{QStringLiteral("ＭＳ Ｐゴシック"), 27.75, true};
  for (forms::Label* l : {&name, &shadow}) {
    EXPECT_EQ(l->caption(), QStringLiteral("Pelbrook"));
    EXPECT_EQ(l->font(), font);
    // A back style of 0 is transparent, so neither label's background covers the other. The shadow
    // sits 40 units right of and below the name.
    EXPECT_EQ(l->backStyle(), 0);
  }
  EXPECT_EQ(name.left(), 320);
  EXPECT_EQ(name.top(), 200);
  EXPECT_EQ(shadow.left(), 360);
  EXPECT_EQ(shadow.top(), 240);
  EXPECT_EQ(shadow.foreColor(), forms::rgb(128, 128, 128));
  EXPECT_EQ(name.foreColor(), forms::colors::Black);
}

TEST_F(VersionFormTest, ButtonOpensTheMakersHomePage) {
  form().comHPA->click();
  EXPECT_EQ(ws().urls, QStringList{kMakerHomePage});
}

TEST_F(VersionFormTest, HomePageThatCannotBeOpenedIsGivenToTypeByHand) {
  ws().urlsOpen = false;
  ws().answerMsgBox(forms::vbOK);
  form().comHPA->click();
  ASSERT_EQ(ws().messages.size(), 1u);
  EXPECT_EQ(ws().messages[0].prompt,
            "ﾍﾟｰｼﾞを開くことが出来ませんでした。\nﾌﾞﾗｳｻﾞに次のｱﾄﾞﾚｽを入力してください。\n" + kMakerHomePage);
  // 48 is the value of vbExclamation.
  EXPECT_EQ(ws().messages[0].style, 48);
}

// While the lock is set, OK and the title bar hide the form but keep it loaded, so it can be shown
// again. With the lock at 0, unload succeeds.
TEST_F(VersionFormTest, OkAndTheTitleBarOnlyHideWhileWindowsAreLocked) {
  p().WindowsLocked = 1;
  // The handler is registered first because it acts while the modal form is showing.
  ws().onModal(QStringLiteral("VersionForm"), [](forms::Form& f) { static_cast<VersionForm&>(f).comOk->click(); });
  form().showModal();
  EXPECT_TRUE(form().isLoaded());
  EXPECT_FALSE(form().isVisible());

  ws().onModal(QStringLiteral("VersionForm"), [](forms::Form& f) { EXPECT_FALSE(f.requestClose()); });
  form().showModal();
  EXPECT_TRUE(form().isLoaded());
  EXPECT_FALSE(form().isVisible());

  p().WindowsLocked = 0;
  EXPECT_TRUE(form().unload());
  EXPECT_FALSE(form().isLoaded());
}

}  // namespace
