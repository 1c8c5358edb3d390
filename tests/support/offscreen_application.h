#pragma once

// One QApplication for a whole test program, made before the first test and
// gone after the last, on the offscreen platform so that no window test
// needs a display. A test program registers it once:
//   testing::AddGlobalTestEnvironment(new OffscreenApplication("x_tests"));
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>
#include <string>
#include <utility>

class OffscreenApplication : public testing::Environment {
 public:
  explicit OffscreenApplication(std::string programName) : name_(std::move(programName)) {}

  void SetUp() override {
    if (QCoreApplication::instance() != nullptr) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    argv_[0] = name_.data();
    app_ = std::make_unique<QApplication>(argc_, argv_);
  }
  void TearDown() override { app_.reset(); }

 private:
  std::string name_;
  // QApplication keeps references to both for its whole life.
  int argc_ = 1;
  char* argv_[2] = {nullptr, nullptr};
  std::unique_ptr<QApplication> app_;
};
