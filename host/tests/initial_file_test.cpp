/*
 * Checks pickInitialFile, which picks the file the program opens at start from its arguments. It
 * is used with the real pathExists, so the checks touch the filesystem. The first argument is the
 * program's path and is skipped, options and empty or missing paths are passed over, and a folder
 * counts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "policy/initial_file.hpp"

namespace {

namespace fs = std::filesystem;

class InitialFile : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("vellit-initial-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    std::ofstream(notes()) << "# Notes\n";
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string notes() const { return (folder_ / "notes.md").string(); }
  std::string missing() const { return (folder_ / "missing.md").string(); }
  std::string folder() const { return folder_.string(); }

  static std::optional<std::string> pick(const std::vector<std::string>& arguments) {
    return vellit::host::pickInitialFile(arguments, vellit::host::pathExists);
  }

 private:
  fs::path folder_;
};

TEST_F(InitialFile, TakesTheFirstExistingNonOptionArgument) {
  EXPECT_EQ(pick({"app", "--verbose", notes()}), notes());
  EXPECT_EQ(pick({"app", missing(), notes()}), notes());
  EXPECT_EQ(pick({"app", folder()}), folder());
}

TEST_F(InitialFile, IsAbsentWhenNothingQualifies) {
  EXPECT_EQ(pick({"app"}), std::nullopt);
  EXPECT_EQ(pick({notes()}), std::nullopt);  // the program's own path never counts
  // An existing path behind a leading dash is still taken as an option.
  EXPECT_EQ(pick({"app", missing(), "", std::string("-").append(notes())}), std::nullopt);
}

}  // namespace
