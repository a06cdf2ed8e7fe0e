// GoogleTest's main with the Qt application that drawing text needs, offscreen.
#include <gtest/gtest.h>

#include "platform/qt/picture_application.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  orvella::platform::EnsurePictureApplication();
  return RUN_ALL_TESTS();
}
