/*
 * Tests of choosing a picture format from a file's extension and writing a PNG, SVG or PDF through
 * WritePicture with a drawing callback. Each test gets its own folder, named from the process id
 * and the test name, which is emptied before the test and removed after it. WritePicture returns
 * no value on success and a message on failure. The checks cover size, scale and the contents of
 * the failure cases, including that a failing write keeps an existing file and leaves no other
 * file.
 */
#include "platform/qt/picture_export.h"

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace orvella::platform {
namespace {

namespace fs = std::filesystem;

class PictureExport : public testing::Test {
 protected:
  // remove_all first clears leftovers from an earlier run with the same process id.
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("orvella_picture_" + std::to_string(::getpid()) + "_" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // A black square of 10 × 10 logical pixels at the origin; the scale decides how many device
  // pixels it covers.
  static void DrawSquare(DrawDevice& device) {
    device.FillRect({0, 0, 10, 10}, 0x000000);
  }

  // Reads the file as raw bytes. A missing file gives an empty string.
  static std::string Contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }

  fs::path folder_;
};

// Extensions match in any case. A name that is only "png", with no dot, has no format.
TEST_F(PictureExport, FormatFollowsTheExtension) {
  EXPECT_EQ(PictureFormatOf("a.png"), PictureFormat::Png);
  EXPECT_EQ(PictureFormatOf("dir/b.SVG"), PictureFormat::Svg);
  EXPECT_EQ(PictureFormatOf("c.Pdf"), PictureFormat::Pdf);
  EXPECT_EQ(PictureFormatOf("d.jpg"), std::nullopt);
  EXPECT_EQ(PictureFormatOf("png"), std::nullopt);
}

// 40 × 30 at scale 2 gives 80 × 60. The 10-unit square then spans pixels 0 to 19, so (19, 19) is
// black and (20, 20) is still background.
TEST_F(PictureExport, PngHasTheScaledPixels) {
  const fs::path path = folder_ / "plot.png";
  ASSERT_EQ(WritePicture({path, PictureFormat::Png, {40, 30}, 2.0}, DrawSquare), std::nullopt);
  QImage image(QString::fromStdString(path.string()));
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(80, 60));
  EXPECT_EQ(qGray(image.pixel(19, 19)), 0);
  EXPECT_EQ(qGray(image.pixel(20, 20)), 255);
}

// At scale 3 the SVG's viewBox still reads 40 30: the scale does not enter vector output.
TEST_F(PictureExport, VectorPicturesUseLogicalPixels) {
  const fs::path svg = folder_ / "plot.svg";
  const fs::path pdf = folder_ / "plot.pdf";
  ASSERT_EQ(WritePicture({svg, PictureFormat::Svg, {40, 30}, 3.0}, DrawSquare), std::nullopt);
  ASSERT_EQ(WritePicture({pdf, PictureFormat::Pdf, {40, 30}, 1.0}, DrawSquare), std::nullopt);
  EXPECT_NE(Contents(svg).find("viewBox=\"0 0 40 30\""), std::string::npos);
  const std::string pdfText = Contents(pdf);
  EXPECT_EQ(pdfText.rfind("%PDF", 0), 0u);
  EXPECT_NE(pdfText.find("/MediaBox [0 0 40.000000 30.000000]"), std::string::npos);
}

TEST_F(PictureExport, FailuresLeaveNoFileAndKeepTheOldOne) {
  const fs::path missing = folder_ / "no_such_folder" / "plot.png";
  const auto failure = WritePicture({missing, PictureFormat::Png, {10, 10}, 1.0}, DrawSquare);
  ASSERT_TRUE(failure.has_value());
  EXPECT_NE(failure->find("cannot write"), std::string::npos);
  EXPECT_FALSE(fs::exists(missing));

  const fs::path existing = folder_ / "kept.png";
  std::ofstream(existing) << "old";
  // A zero width and a height of 16385 are both refused. A returned message converts to true.
  for (PixelSize size : {PixelSize{0, 10}, PixelSize{10, 16385}}) {
    EXPECT_TRUE(WritePicture({existing, PictureFormat::Png, size, 1.0}, DrawSquare));
  }
  // A scale of 0 is refused too; none of the three refusals touches the existing file.
  EXPECT_TRUE(WritePicture({existing, PictureFormat::Png, {10, 10}, 0.0}, DrawSquare));
  EXPECT_EQ(Contents(existing), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator{}), 1)
      << "no temporary file left beside the target";
}

}  // namespace
}  // namespace orvella::platform
