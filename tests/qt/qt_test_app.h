#pragma once
// One QApplication for a test program, on the platform the tests name
// (offscreen under CTest), made before the first test and gone after the last.

#include <QApplication>
#include <QCoreApplication>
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
