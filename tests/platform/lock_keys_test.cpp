// The lock keys' state read from the keyboard lights, on a made-up lights folder.
#include "platform/lock_keys.h"

#include <gtest/gtest.h>

#include <fstream>

namespace orvella::platform {
namespace {

class LockKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random seed and the test's name give each test its own folder, which TearDown removes
    // again.
    leds_ = std::filesystem::temp_directory_path() /
            ("orvella-leds-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(leds_);
  }
  void TearDown() override { std::filesystem::remove_all(leds_); }

  // Each light is a folder named after it that holds a brightness file with the text given.
  void Light(const std::string& name, const std::string& brightness) {
    std::filesystem::create_directories(leds_ / name);
    std::ofstream(leds_ / name / "brightness") << brightness;
  }

  std::filesystem::path leds_;
};

TEST_F(LockKeysTest, AnyLitKeyboardLightCounts) {
  Light("input3::capslock", "0\n");
  Light("input7::capslock", "1\n");
  Light("input3::numlock", "0\n");
  // Text that is not a number makes the scroll lock state unknown, not off.
  Light("input3::scrolllock", "garbage");
  // This light names no lock key, so although it is lit it must not make num lock count as lit.
  Light("phy0-led", "1\n");
  EXPECT_EQ(LockKeyLit(LockKey::kCaps, leds_), true);
  EXPECT_EQ(LockKeyLit(LockKey::kNum, leds_), false);
  EXPECT_EQ(LockKeyLit(LockKey::kScroll, leds_), std::nullopt) << "an unreadable light";
}

TEST_F(LockKeysTest, NoLightsTellNothing) {
  EXPECT_EQ(LockKeyLit(LockKey::kCaps, leds_), std::nullopt);
  // A folder that does not exist gives no answer, like an empty one.
  EXPECT_EQ(LockKeyLit(LockKey::kNum, leds_ / "missing"), std::nullopt);
}

}  // namespace
}  // namespace orvella::platform
