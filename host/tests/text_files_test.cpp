#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <thread>

#include "files/text_files.hpp"

namespace {

namespace fs = std::filesystem;
using vellit::host::readTextFile;
using vellit::host::writeTextFile;

constexpr uid_t kNobody = 65534;

std::string bytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void putBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Runs `body` in a child process without the rights of root (as the user nobody when
// the tests run as root), so permission checks apply; true when it exited with 0.
bool unprivileged(const std::function<bool()>& body) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(2);
    ::_exit(body() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class TextFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/vellit-files-XXXXXX";
    folder_ = ::mkdtemp(name);
    fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
  }
  void TearDown() override {
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder_);
  }
  fs::path at(const std::string& name) const { return folder_ / name; }
  std::size_t entries() const { return std::distance(fs::directory_iterator(folder_), fs::directory_iterator()); }

  fs::path folder_;
};

TEST_F(TextFiles, ReadsTheBytesAsTheyAre) {
  const std::string cases[] = {
      "\xEF\xBB\xBF# Notes\n",          // a byte-order mark stays
      "line one\r\nline two\r\n",        // so do Windows line endings
      "",                                // an empty file
      std::string("nul\0byte", 8),       // NUL is valid UTF-8
      "Gr\xC3\xBC\xC3\x9F" "e \xF0\x9F\x99\x82",  // multi-byte characters
  };
  for (const auto& bytes : cases) {
    putBytes(at("file.md"), bytes);
    const auto read = readTextFile(at("file.md").string());
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.text, bytes);
  }
}

TEST_F(TextFiles, ReadFailuresAreTheSystemsTexts) {
  const std::string invalid[] = {"caf\xE9", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "cut \xE2\x82"};
  for (const auto& bytes : invalid) {
    putBytes(at("legacy.txt"), bytes);
    const auto read = readTextFile(at("legacy.txt").string());
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.error, "stream did not contain valid UTF-8");
  }
  EXPECT_EQ(readTextFile(at("missing.md").string()).error, "No such file or directory (os error 2)");
  EXPECT_EQ(readTextFile(folder_.string()).error, "Is a directory (os error 21)");
  putBytes(at("secret.md"), "x");
  fs::permissions(at("secret.md"), fs::perms::owner_write);
  EXPECT_TRUE(unprivileged([&] {
    return readTextFile(at("secret.md").string()).error == "Permission denied (os error 13)";
  }));
}

TEST_F(TextFiles, WritesExactlyWhatItIsGiven) {
  const std::string cases[] = {"a\r\nb\r\n", "", "\xEF\xBB\xBF" "kept", std::string(3 << 20, 'x')};
  for (const auto& contents : cases) {
    ASSERT_EQ(writeTextFile(at("doc.md").string(), contents), std::nullopt);
    EXPECT_EQ(bytesOf(at("doc.md")), contents);
    EXPECT_EQ(readTextFile(at("doc.md").string()).text, contents);
  }
  EXPECT_EQ(entries(), 1u);  // no temporary file is left behind
}

TEST_F(TextFiles, WriteFailuresCreateNothing) {
  EXPECT_EQ(writeTextFile(at("no/such/folder/doc.md").string(), "x"), "No such file or directory (os error 2)");
  EXPECT_FALSE(fs::exists(at("no")));
  EXPECT_EQ(writeTextFile(folder_.string(), "x"), "Is a directory (os error 21)");
  EXPECT_EQ(entries(), 0u);
}

TEST_F(TextFiles, ReplacingKeepsModeAndFollowsLinks) {
  putBytes(at("doc.md"), "old");
  fs::permissions(at("doc.md"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_EQ(writeTextFile(at("doc.md").string(), "new"), std::nullopt);
  EXPECT_EQ(fs::status(at("doc.md")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  fs::create_directory(at("real"));
  putBytes(at("real/target.md"), "old");
  fs::create_symlink("real/target.md", at("link.md"));
  ASSERT_EQ(writeTextFile(at("link.md").string(), "through the link"), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(at("link.md")));
  EXPECT_EQ(bytesOf(at("real/target.md")), "through the link");

  fs::create_symlink("real/new.md", at("dangling.md"));
  ASSERT_EQ(writeTextFile(at("dangling.md").string(), "created"), std::nullopt);
  EXPECT_EQ(bytesOf(at("real/new.md")), "created");
}

TEST_F(TextFiles, ReadOnlyFilesAreNotReplaced) {
  putBytes(at("locked.md"), "keep me");
  fs::permissions(at("locked.md"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(folder_, fs::perms::all);
  EXPECT_TRUE(unprivileged([&] {
    return writeTextFile(at("locked.md").string(), "changed") == "Permission denied (os error 13)";
  }));
  EXPECT_EQ(bytesOf(at("locked.md")), "keep me");
}

TEST_F(TextFiles, AFolderRefusingNewFilesIsWrittenInPlace) {
  putBytes(at("shared.md"), "a longer old text");
  fs::permissions(at("shared.md"), fs::perms::all);
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                               fs::perms::others_exec);
  EXPECT_TRUE(unprivileged([&] { return writeTextFile(at("shared.md").string(), "new") == std::nullopt; }));
  EXPECT_EQ(bytesOf(at("shared.md")), "new");
  EXPECT_TRUE(unprivileged([&] {
    const auto failure = writeTextFile(at("fresh.md").string(), "x");
    return failure && *failure == "Permission denied (os error 13)";
  }));
}

// A save killed at any moment leaves either the old file or the new one, never a part.
TEST_F(TextFiles, AKilledWriteNeverLeavesAPartialFile) {
  const std::string before(3 << 20, 'o');
  const std::string after((2 << 20) + 17, 'n');
  const std::string path = at("doc.md").string();

  const auto started = std::chrono::steady_clock::now();
  ASSERT_EQ(writeTextFile(path, after), std::nullopt);
  const auto fullWrite = std::chrono::steady_clock::now() - started;
  const auto window = std::chrono::duration_cast<std::chrono::microseconds>(fullWrite * 3 / 2).count() + 1;

  std::mt19937 random(20240917);
  for (int round = 0; round < 60; ++round) {
    ASSERT_EQ(writeTextFile(path, before), std::nullopt);
    const pid_t child = ::fork();
    if (child == 0) ::_exit(writeTextFile(path, after) ? 1 : 0);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % window));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    const std::string now = bytesOf(path);
    ASSERT_TRUE(now == before || now == after) << "round " << round << ": " << now.size() << " bytes";
  }
  // Kills that landed while the new text was being written left its unfinished
  // temporary file behind (and the old file in place).
  std::size_t unfinished = 0;
  for (const auto& entry : fs::directory_iterator(folder_))
    if (entry.path() != path && entry.file_size() > 0 && entry.file_size() < after.size()) ++unfinished;
  EXPECT_GT(unfinished, 0u);
}

}  // namespace
