#include "model/number_library.h"
#include "support/program_fixture.h"

#include <QFile>
#include <dlfcn.h>
#include <functional>

namespace {

class NumberLibraryTest : public ProgramTest {
 protected:
  // Calls one export through the binding.
  using Call = std::function<void(NumberLibrary&)>;
  static std::vector<std::pair<QString, Call>> exports() {
    const Counts10 counts{1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
    const Candidates10 texts{"123", "456", "789", "012", "345", "678", "901", "234", "567", "890"};
    return {
        {QStringLiteral("CheckNumber"), [=](NumberLibrary& n) { n.CheckNumber(counts, 1); }},
        {QStringLiteral("Get3Number"), [=](NumberLibrary& n) { n.Get3Number(counts); }},
        {QStringLiteral("Get4Number"), [=](NumberLibrary& n) { n.Get4Number(counts); }},
        {QStringLiteral("CheckYosouBox"), [=](NumberLibrary& n) { n.CheckYosouBox(3, texts); }},
        {QStringLiteral("CheckYosouStr"), [=](NumberLibrary& n) { n.CheckYosouStr(3, texts); }},
        {QStringLiteral("OkYosouBox3"), [=](NumberLibrary& n) { n.OkYosouBox3(QStringLiteral("321"), texts); }},
        {QStringLiteral("OkYosouBox4"), [=](NumberLibrary& n) { n.OkYosouBox4(QStringLiteral("4321"), texts); }},
    };
  }
  // Runs a call that must end the program with a stop message naming what is missing.
  void expectEnd(const Call& call, const QString& named) {
    ws().answerMsgBox(forms::vbOK);
    int code = -1;
    try {
      call(p().number());
      ADD_FAILURE() << "the program went on";
    } catch (const forms::ProgramEnded& e) {
      code = e.code;
    }
    EXPECT_EQ(code, 1);
    ASSERT_FALSE(ws().messages.empty());
    EXPECT_TRUE(ws().messages.back().prompt.contains(named)) << ws().messages.back().prompt.toStdString();
    EXPECT_EQ(ws().messages.back().style, forms::vbCritical);
  }
};

TEST_F(NumberLibraryTest, AnswersComeFromTheLibraryInTheProgramFolder) {
  h.copyNumberLibrary();
  auto& n = p().number();
  EXPECT_EQ(n.CheckNumber({0, 4, 0, 9, 0, 0, 0, 0, 0, 0}, 1), 3);
  EXPECT_EQ(n.CheckNumber({0, 4, 0, 9, 0, 0, 0, 0, 0, 0}, 2), 1);
  EXPECT_EQ(n.Get3Number({0, 4, 0, 9, 0, 0, 0, 7, 0, 0}), 371);
  EXPECT_EQ(n.Get4Number({0, 4, 0, 9, 0, 0, 0, 7, 0, 0}), 3710);
  const Candidates10 texts{"123", "456", "789", "012", "345", "678", "901", "231", "567", "890"};
  EXPECT_EQ(n.CheckYosouBox(3, texts), 7);
  EXPECT_EQ(n.CheckYosouStr(3, texts), -1);
  EXPECT_EQ(n.OkYosouBox3(QStringLiteral("312"), texts), 1);
  EXPECT_EQ(n.OkYosouBox4(QStringLiteral("3120"), texts), -1);
  EXPECT_EQ(&p().number(), &n);
  EXPECT_TRUE(ws().messages.empty());
}

TEST_F(NumberLibraryTest, TheFileNameIsFoundWithoutRegardToCase) {
  ASSERT_TRUE(QFile::copy(testing_support::binaryDir() + QStringLiteral("Number.dll"), h.dir() + QStringLiteral("NUMBER.DLL")));
  EXPECT_EQ(p().number().CheckNumber({0, 0, 5, 0, 0, 0, 0, 0, 0, 0}, 1), 2);
}

TEST_F(NumberLibraryTest, MissingLibraryIsNamedAndEndsTheProgram) {
  // No Number.dll in the program folder; each export is the first call of a
  // program of its own.
  for (const auto& [name, call] : exports()) {
    SCOPED_TRACE(name.toStdString());
    testing_support::ProgramHarness fresh;
    fresh.ws.answerMsgBox(forms::vbOK);
    int code = -1;
    try {
      call(fresh.program->number());
    } catch (const forms::ProgramEnded& e) {
      code = e.code;
    }
    EXPECT_EQ(code, 1);
    ASSERT_EQ(fresh.ws.messages.size(), 1u);
    EXPECT_TRUE(fresh.ws.messages[0].prompt.contains(fresh.dir() + QStringLiteral("Number.dll")));
    EXPECT_EQ(fresh.ws.messages[0].style, forms::vbCritical);
    EXPECT_TRUE(fresh.ws.unexpected.isEmpty());
  }
}

// A library under a name the system's loader would also try is no
// Number.dll: the missing file is told, and nothing of the other runs.
TEST_F(NumberLibraryTest, ALibraryUnderAnotherNameIsNotLoaded) {
  ASSERT_TRUE(QFile::copy(testing_support::binaryDir() + QStringLiteral("Number.dll"),
                          h.dir() + QStringLiteral("libNumber.dll.so")));
  expectEnd([](NumberLibrary& n) { n.CheckNumber({0, 0, 5, 0, 0, 0, 0, 0, 0, 0}, 1); },
            QStringLiteral("Number.dll が見つかりません｡\n") + h.dir() + QStringLiteral("Number.dll"));
}

// A Number.dll that is no library is told as such, with the loader's reason,
// not as missing; a library beside it under another name is not taken instead.
TEST_F(NumberLibraryTest, AFileThatIsNoLibraryIsToldWithTheReason) {
  {
    QFile f(h.dir() + QStringLiteral("Number.dll"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("not a library\n").repeated(8));
  }
  ASSERT_TRUE(QFile::copy(testing_support::binaryDir() + QStringLiteral("Number.dll"),
                          h.dir() + QStringLiteral("libNumber.dll.so")));
  expectEnd([](NumberLibrary& n) { n.Get3Number({0, 0, 5, 0, 0, 0, 0, 0, 0, 0}); },
            QStringLiteral("Number.dll を読み込めません｡\n") + h.dir() + QStringLiteral("Number.dll\n"));
  const QString prompt = ws().messages.back().prompt;
  EXPECT_TRUE(prompt.endsWith(QStringLiteral("Number.dll\ninvalid ELF header"))) << prompt.toStdString();
  EXPECT_FALSE(prompt.contains(QStringLiteral("見つかりません")));
}

TEST_F(NumberLibraryTest, MissingExportIsNamedAndEndsTheProgram) {
  // A real shared object without these exports stands in for a wrong Number.dll.
  Dl_info info{};
  void* sym = dlsym(RTLD_DEFAULT, "sqlite3_libversion");
  ASSERT_NE(sym, nullptr);
  ASSERT_NE(dladdr(sym, &info), 0);
  ASSERT_TRUE(QFile::copy(QString::fromLocal8Bit(info.dli_fname), h.dir() + QStringLiteral("Number.dll")));
  for (const auto& [name, call] : exports()) {
    SCOPED_TRACE(name.toStdString());
    expectEnd(call, name);
    EXPECT_TRUE(ws().messages.back().prompt.contains(QStringLiteral("Number.dll")));
  }
}

}  // namespace
