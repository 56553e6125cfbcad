/*
 * Checks how document images are read from a document folder: readDocumentImage takes an absolute
 * folder and a path relative to it, and returns a picture's bytes with its MIME type, or nothing.
 * SetUp builds a fresh tree for each test. The tree holds real pictures, a non-picture, symbolic
 * links that stay inside or lead out, and a folder named like a picture. imageMimeType is checked
 * on its own against bare names.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "files/document_images.hpp"

namespace {

namespace fs = std::filesystem;
using vellit::host::imageMimeType;
using vellit::host::readDocumentImage;

void putBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A document folder with pictures, beside a folder it must not reach.
class DocumentImagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps concurrent test runs apart, and the remove_all below clears whatever an
    // earlier run with the same id left behind.
    root_ = fs::temp_directory_path() / ("vellit-images-" + std::to_string(::getpid()));
    fs::remove_all(root_);
    fs::create_directories(folder() / "img" / "deep");
    fs::create_directories(root_ / "outside");
    putBytes(folder() / "img" / "chart.png", "PNGDATA");
    putBytes(folder() / "img" / "deep" / "My Chart.SVG", "<svg/>");
    putBytes(folder() / "notes.md", "# secret");
    putBytes(root_ / "outside" / "secret.png", "SECRET");
    // Three links and a folder each carry a picture's name, so the refusals below can rest only on
    // where the path leads and what it is.
    fs::create_symlink(root_ / "outside" / "secret.png", folder() / "img" / "link-out.png");
    fs::create_symlink(folder() / "img" / "chart.png", folder() / "img" / "link-in.png");
    fs::create_symlink(folder() / "notes.md", folder() / "img" / "notes.png");
    fs::create_directory(folder() / "img" / "folder.png");
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path folder() const { return root_ / "doc"; }

  fs::path root_;
};

TEST_F(DocumentImagesTest, ServesImageFilesUnderTheFolder) {
  const auto chart = readDocumentImage(folder(), "img/chart.png");
  ASSERT_TRUE(chart);
  EXPECT_EQ(chart->mimeType, "image/png");
  EXPECT_EQ(chart->bytes, "PNGDATA");
  const auto svg = readDocumentImage(folder(), "./img/deep/My Chart.SVG");
  ASSERT_TRUE(svg);
  EXPECT_EQ(svg->mimeType, "image/svg+xml");
  // A link that stays inside the folder is followed.
  EXPECT_TRUE(readDocumentImage(folder(), "img/link-in.png"));
}

TEST_F(DocumentImagesTest, RefusesEverythingElse) {
  const std::string escapes[] = {
      "../outside/secret.png",        // a ".." step
      "img/../../outside/secret.png",  // one further in
      "img/link-out.png",              // a symbolic link out of the folder
      "notes.md",                      // not a picture
      "img/notes.png",                 // a picture's name leading to another file type
      "img/folder.png",                // not a regular file
      "img/missing.png",               // nothing there
      (folder() / "img/chart.png").string(),  // an absolute path
      "",
      std::string("img/chart.png\0x", 15),
  };
  // Each entry must be refused. The last one is 15 bytes: the name, then a NUL and an x, so a
  // reader that stopped at the NUL would find chart.png.
  for (const auto& path : escapes) EXPECT_FALSE(readDocumentImage(folder(), path)) << path;
  EXPECT_FALSE(readDocumentImage("doc", "img/chart.png")) << "a folder that is not absolute";
}

TEST(ImageMimeType, KnowsThePictureTypesByExtensionInAnyCase) {
  EXPECT_EQ(imageMimeType("a/b.JPG"), "image/jpeg");
  EXPECT_EQ(imageMimeType("x.webp"), "image/webp");
  EXPECT_FALSE(imageMimeType("x.html"));
  // A name that is only an extension gives no type, and neither does a picture extension on a
  // folder step rather than on the last component.
  EXPECT_FALSE(imageMimeType("png"));
  EXPECT_FALSE(imageMimeType("dir.png/file"));
}

}  // namespace
