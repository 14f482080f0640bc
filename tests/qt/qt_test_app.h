#pragma once
// One QApplication for a test program, on the platform the tests name
// (offscreen under CTest), made before the first test and gone after the last;
// and the player's hand on a modal dialog.

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class QtApplicationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { app_ = std::make_unique<QApplication>(argc_, argv_); }
  void TearDown() override { app_.reset(); }

 private:
  int argc_ = 1;
  char name_[16] = "pb32_qt_test";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> app_;
};

inline ::testing::Environment* const kQtApplicationEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

// Runs `player` on the modal dialog once it is up, as the player would. With
// no such dialog up the test fails and whatever is modal is closed, so that
// the call that opened it returns.
template <class Dialog>
void whenShown(std::function<void(Dialog&)> player) {
  QTimer::singleShot(0, [player] {
    auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (!d) {
      ADD_FAILURE() << "no dialog up";
      if (QWidget* w = QApplication::activeModalWidget()) w->close();
      return;
    }
    player(*d);
  });
}
