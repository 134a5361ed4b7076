#include "support/SharedObjects.h"

#include <QApplication>
#include <gtest/gtest.h>

// Tests run on Qt's offscreen platform, with the session's shared objects in place.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  const TSharedObjects shared;
  return RUN_ALL_TESTS();
}
