// Safe saving keeps what the user's file system arranged: links lead to the file that is
// replaced, hard links stay one file, and devices, pipes and folders are never replaced.
#include "platform/file_io.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace orvella::platform {
namespace {

namespace fs = std::filesystem;

class FileIoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "orvella-file-io-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path Write(const std::string& name, const std::string& content) {
    const fs::path file = folder_ / name;
    std::ofstream(file) << content;
    return file;
  }
  static std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Only the files the test made: no temporary file may be left behind.
  int EntryCount() const {
    return static_cast<int>(std::distance(fs::directory_iterator(folder_), {}));
  }

  fs::path folder_;
};

TEST_F(FileIoTest, SavingThroughSymbolicLinksReplacesTheFileTheyName) {
  const fs::path real = Write("real.ovp", "old");
  fs::create_directory(folder_ / "links");
  const fs::path relative = folder_ / "links" / "relative.ovp";
  fs::create_symlink("../real.ovp", relative);
  const fs::path chained = folder_ / "chained.ovp";
  fs::create_symlink(relative, chained);

  ASSERT_EQ(ReplaceFile(chained, "new"), FileError::kNone);
  EXPECT_TRUE(fs::is_symlink(chained));
  EXPECT_TRUE(fs::is_symlink(relative));
  EXPECT_EQ(Read(real), "new");

  // A link to a file not there yet creates that file.
  const fs::path dangling = folder_ / "dangling.ovp";
  fs::create_symlink("later.ovp", dangling);
  ASSERT_EQ(ReplaceFile(dangling, "made"), FileError::kNone);
  EXPECT_TRUE(fs::is_symlink(dangling));
  EXPECT_EQ(Read(folder_ / "later.ovp"), "made");
  EXPECT_EQ(EntryCount(), 5);
}

TEST_F(FileIoTest, HardLinksStayOneFile) {
  const fs::path first = Write("first.ovp", "old content");
  const fs::path second = folder_ / "second.ovp";
  fs::create_hard_link(first, second);
  ASSERT_EQ(ReplaceFile(second, "new"), FileError::kNone);
  EXPECT_EQ(Read(first), "new");
  EXPECT_EQ(fs::hard_link_count(first), 2u);
  EXPECT_EQ(EntryCount(), 2);
}

TEST_F(FileIoTest, DevicesPipesAndFoldersAreRefusedAndLeftAlone) {
  const fs::path pipe = folder_ / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const fs::path subfolder = folder_ / "folder";
  fs::create_directory(subfolder);
  const fs::path linkToDevice = folder_ / "full";
  fs::create_symlink("/dev/null", linkToDevice);
  for (const fs::path& path : {pipe, subfolder, linkToDevice, fs::path("/dev/null")}) {
    EXPECT_EQ(ReplaceFile(path, "x"), FileError::kNotRegularFile) << path;
    // Reading one neither waits for a writer nor takes a device for a file.
    std::string content;
    EXPECT_EQ(ReadWholeFile(path, 1000, content), FileError::kNotRegularFile) << path;
  }
  EXPECT_EQ(fs::status(pipe).type(), fs::file_type::fifo);
  EXPECT_EQ(fs::status("/dev/null").type(), fs::file_type::character);
  EXPECT_EQ(EntryCount(), 3);
}

}  // namespace
}  // namespace orvella::platform
