/*
 * Checks FileReplacement, which lets a writer such as the PDF printer produce a file without
 * touching the existing one until the end. begin gives a path to write to, commit puts what was
 * written in the target's place, and discard, or going out of scope, removes it. The fixture's
 * entries() count shows that no temporary is left over. Where no replacement can be made, begin
 * hands back the target path itself.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "file_test_folder.hpp"
#include "files/file_replacement.hpp"

namespace {

namespace fs = std::filesystem;
using vellit::files::FileReplacement;
using vellit::testing::bytesOf;
using vellit::testing::putBytes;
using vellit::testing::unprivileged;

class FileReplacements : public vellit::testing::FileTestFolder {};

constexpr const char* kNewPdf = "%PDF-1.5 the new export";

// Writes as GTK's printer may: a file of its own, renamed over the path it was given.
void writeByReplacing(const std::string& path, std::string_view bytes) {
  // The rename puts a different file at the write path, so commit is expected to take whatever
  // file stands there at that moment.
  const std::string own = path + ".own";
  putBytes(own, bytes);
  ASSERT_EQ(::rename(own.c_str(), path.c_str()), 0);
}

TEST_F(FileReplacements, TheNewFileTakesTheOldOnesPlaceOnlyWhenCommitted) {
  putBytes(at("report.pdf"), "%PDF old export");
  // Mode 0640 is set here so the check after commit can show that the new file takes the old
  // file's permissions.
  fs::permissions(at("report.pdf"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  auto replacement = FileReplacement::begin(at("report.pdf").string());
  ASSERT_TRUE(replacement.ok()) << replacement.error;
  const std::string written = replacement.value.writePath();
  EXPECT_EQ(fs::path(written).parent_path(), folder_);
  EXPECT_TRUE(fs::path(written).filename().string().starts_with(".report.pdf.vellit-")) << written;

  writeByReplacing(written, kNewPdf);
  EXPECT_EQ(bytesOf(at("report.pdf")), "%PDF old export");
  ASSERT_EQ(replacement.value.commit().error, "");
  EXPECT_EQ(bytesOf(at("report.pdf")), kNewPdf);
  EXPECT_EQ(fs::status(at("report.pdf")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(entries(), 1u);
}

TEST_F(FileReplacements, AFailedWriteLeavesTheOldFileAndNoTemporary) {
  putBytes(at("report.pdf"), "%PDF old export");
  {
    // One replacement is discarded by hand and the other is only dropped at the end of the block;
    // neither may change the target or leave its temporary behind.
    auto discarded = FileReplacement::begin(at("report.pdf").string());
    putBytes(discarded.value.writePath(), "%PD");
    discarded.value.discard();
    auto abandoned = FileReplacement::begin(at("report.pdf").string());
    putBytes(abandoned.value.writePath(), "%PDF-1.5 half");
  }
  EXPECT_EQ(bytesOf(at("report.pdf")), "%PDF old export");
  EXPECT_EQ(entries(), 1u);
}

TEST_F(FileReplacements, AFailedRenameLeavesNoTemporary) {
  putBytes(at("report.pdf"), "%PDF old export");
  auto replacement = FileReplacement::begin(at("report.pdf").string());
  putBytes(replacement.value.writePath(), kNewPdf);
  // Something else puts a folder where the file was while the export runs.
  fs::remove(at("report.pdf"));
  fs::create_directories(at("report.pdf/inside"));
  // Commit reports the rename's failure as text and still removes the temporary, and the folder
  // standing at the target is left as it was.
  EXPECT_EQ(replacement.value.commit().error, "Is a directory (os error 21)");
  EXPECT_TRUE(fs::is_directory(at("report.pdf/inside")));
  EXPECT_EQ(entries(), 1u);
}

TEST_F(FileReplacements, NewFilesFollowLinksAndHonourTheUmask) {
  fs::create_directory(at("real"));
  fs::create_symlink("real/new.pdf", at("dangling.pdf"));
  // The umask is changed only around begin. The mask 027 clears group write and every bit for
  // others, leaving at most 0640, the mode expected below.
  const mode_t previous = ::umask(027);
  auto replacement = FileReplacement::begin(at("dangling.pdf").string());
  ::umask(previous);
  ASSERT_TRUE(replacement.ok()) << replacement.error;
  // The temporary sits beside the link's target, in real, not beside the link, and the link itself
  // survives commit.
  EXPECT_EQ(fs::path(replacement.value.writePath()).parent_path(), at("real"));
  putBytes(replacement.value.writePath(), kNewPdf);
  ASSERT_EQ(replacement.value.commit().error, "");
  EXPECT_TRUE(fs::is_symlink(at("dangling.pdf")));
  EXPECT_EQ(bytesOf(at("real/new.pdf")), kNewPdf);
  EXPECT_EQ(static_cast<mode_t>(fs::status(at("real/new.pdf")).permissions() & fs::perms::all), 0640);
}

// Where nothing can be kept, or no temporary can stand beside the file, the writer gets
// the path itself and gives its own answer, as before.
TEST_F(FileReplacements, WhatCannotBeReplacedIsWrittenDirectly) {
  ASSERT_EQ(::mkfifo(at("pipe").c_str(), 0600), 0);
  putBytes(at("linked.pdf"), "x");
  fs::create_hard_link(at("linked.pdf"), at("other-name.pdf"));
  // A path in a missing folder, a named pipe, a file with a second hard link and the folder itself
  // each get their path back unchanged.
  for (const std::string& path : {at("no/such/folder/report.pdf").string(), at("pipe").string(),
                                 at("linked.pdf").string(), folder_.string()}) {
    auto replacement = FileReplacement::begin(path);
    ASSERT_TRUE(replacement.ok()) << path << ": " << replacement.error;
    EXPECT_EQ(replacement.value.writePath(), path);
    EXPECT_EQ(replacement.value.commit().error, "") << path;
  }
  // Three entries, the pipe and the two names of the linked file, show that nothing was created or
  // removed.
  EXPECT_EQ(entries(), 3u);

  putBytes(at("locked.pdf"), "keep me");
  fs::permissions(at("locked.pdf"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  putBytes(at("shared.pdf"), "shared");
  fs::permissions(at("shared.pdf"), fs::perms::all);
  // Taking write access away from the folder leaves no room for a temporary. unprivileged runs
  // each check without root, which would ignore these permissions, for a read-only file, a file
  // anyone may write and a file not yet there.
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                               fs::perms::others_exec);
  for (const auto& name : {"locked.pdf", "shared.pdf", "fresh.pdf"}) {
    EXPECT_TRUE(unprivileged([&] {
      const auto replacement = FileReplacement::begin(at(name).string());
      return replacement.ok() && replacement.value.writePath() == at(name).string();
    })) << name;
  }
}

}  // namespace
