/*
 * Exercises readTextFile and writeTextFile in a scratch folder from FileTestFolder. Reads must
 * return bytes unchanged but reject invalid UTF-8. Saves must never leave a partial file, yet keep
 * the existing file's mode and symlinks. Hard-linked files, pipes and files in folders that refuse
 * new entries are rewritten in place. New files honour the umask, and stale temporaries are
 * removed. Failures come back as system error texts; permission checks run through unprivileged,
 * since a root process ignores permission bits.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "file_test_folder.hpp"
#include "files/text_files.hpp"
#include "files/unique_fd.hpp"

namespace {

namespace fs = std::filesystem;
using vellit::testing::bytesOf;
using vellit::testing::putBytes;
using vellit::testing::unprivileged;
using vellit::files::readTextFile;
using vellit::files::writeTextFile;

// The error text of a save, empty when it succeeded.
std::string saveError(const fs::path& path, std::string_view contents) {
  // An empty error means success, so tests can compare against a plain string.
  return writeTextFile(path.string(), contents).error;
}

class TextFiles : public vellit::testing::FileTestFolder {};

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
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.value, bytes);
  }
}

TEST_F(TextFiles, ReadFailuresAreTheSystemsTexts) {
  // Each string breaks UTF-8 a different way, one by ending mid-character, and all give the same
  // fixed message rather than an OS error.
  const std::string invalid[] = {"caf\xE9", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "cut \xE2\x82"};
  for (const auto& bytes : invalid) {
    putBytes(at("legacy.txt"), bytes);
    const auto read = readTextFile(at("legacy.txt").string());
    EXPECT_FALSE(read.ok());
    EXPECT_EQ(read.error, "stream did not contain valid UTF-8");
  }
  EXPECT_EQ(readTextFile(at("missing.md").string()).error, "No such file or directory (os error 2)");
  EXPECT_EQ(readTextFile(folder_.string()).error, "Is a directory (os error 21)");
  putBytes(at("secret.md"), "x");
  // With only the write bit the owner cannot open the file for reading.
  fs::permissions(at("secret.md"), fs::perms::owner_write);
  EXPECT_TRUE(unprivileged([&] {
    return readTextFile(at("secret.md").string()).error == "Permission denied (os error 13)";
  }));
}

TEST_F(TextFiles, WritesExactlyWhatItIsGiven) {
  // A CRLF text, an empty one, one starting with a byte-order mark, and 3 MiB; none may be altered
  // on the way to disk.
  const std::string cases[] = {"a\r\nb\r\n", "", "\xEF\xBB\xBF" "kept", std::string(3 << 20, 'x')};
  for (const auto& contents : cases) {
    ASSERT_EQ(saveError(at("doc.md"), contents), "");
    EXPECT_EQ(bytesOf(at("doc.md")), contents);
    EXPECT_EQ(readTextFile(at("doc.md").string()).value, contents);
  }
  EXPECT_EQ(entries(), 1u);  // no temporary file is left behind
}

// A producer handing its text on in pieces, failing after `failAfter` of them if given.
vellit::files::TextProducer pieces(std::vector<std::string> parts, std::optional<std::size_t> failAfter = {}) {
  // The parts are moved into the lambda so the producer can outlive the caller's vector. A failure
  // from write is handed back unchanged and stops further pieces.
  return [parts = std::move(parts), failAfter](const vellit::files::ChunkWriter& write) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
      // With failAfter 1 the first piece is written before the failure; with 0 nothing is written.
      if (failAfter && i == *failAfter) return vellit::Result<>::failure("the text could not be made");
      if (auto written = write(parts[i]); !written.ok()) return written;
    }
    return vellit::Result<>::success();
  };
}

TEST_F(TextFiles, ATextMadeWhileWrittenIsStoredPieceByPiece) {
  // The empty piece checks that a zero-length chunk neither ends nor breaks the stream.
  const std::vector<std::string> parts = {"{", std::string(3 << 20, 'x'), "", "}"};
  ASSERT_EQ(writeTextFile(at("doc.tamselvellit").string(), pieces(parts)).error, "");
  EXPECT_EQ(bytesOf(at("doc.tamselvellit")), "{" + std::string(3 << 20, 'x') + "}");
  // A hard-linked file rewritten in place ends where the new text ends.
  fs::create_hard_link(at("doc.tamselvellit"), at("other-name.tamselvellit"));
  // The file now has two names, so this save rewrites it in place. The five bytes must truncate
  // the 3 MiB that were there.
  ASSERT_EQ(writeTextFile(at("doc.tamselvellit").string(), pieces({"sh", "ort"})).error, "");
  EXPECT_EQ(bytesOf(at("other-name.tamselvellit")), "short");
  EXPECT_EQ(entries(), 2u);
}

TEST_F(TextFiles, ATextThatFailsHalfWayLeavesTheOldFile) {
  putBytes(at("doc.md"), "old text");
  // The producer's own failure text becomes the save's error, and the target keeps its old bytes.
  EXPECT_EQ(writeTextFile(at("doc.md").string(), pieces({"new ", "text"}, 1)).error, "the text could not be made");
  EXPECT_EQ(bytesOf(at("doc.md")), "old text");
  EXPECT_EQ(writeTextFile(at("new.md").string(), pieces({"a"}, 0)).error, "the text could not be made");
  EXPECT_EQ(entries(), 1u);  // no new file, no temporary file
}

TEST_F(TextFiles, WriteFailuresCreateNothing) {
  // Missing parent folders are not created.
  EXPECT_EQ(saveError(at("no/such/folder/doc.md"), "x"), "No such file or directory (os error 2)");
  EXPECT_FALSE(fs::exists(at("no")));
  EXPECT_EQ(saveError(folder_, "x"), "Is a directory (os error 21)");
  EXPECT_EQ(entries(), 0u);
}

TEST_F(TextFiles, ReplacingKeepsModeAndFollowsLinks) {
  putBytes(at("doc.md"), "old");
  fs::permissions(at("doc.md"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_EQ(saveError(at("doc.md"), "new"), "");
  EXPECT_EQ(fs::status(at("doc.md")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  fs::create_directory(at("real"));
  putBytes(at("real/target.md"), "old");
  // The link is relative to its own folder; afterwards it must still be a link and the target must
  // hold the text, so the save writes through it.
  fs::create_symlink("real/target.md", at("link.md"));
  ASSERT_EQ(saveError(at("link.md"), "through the link"), "");
  EXPECT_TRUE(fs::is_symlink(at("link.md")));
  EXPECT_EQ(bytesOf(at("real/target.md")), "through the link");

  // A dangling link makes the save create the file it points to.
  fs::create_symlink("real/new.md", at("dangling.md"));
  ASSERT_EQ(saveError(at("dangling.md"), "created"), "");
  EXPECT_EQ(bytesOf(at("real/new.md")), "created");
}

TEST_F(TextFiles, ReadOnlyFilesAreNotReplaced) {
  putBytes(at("locked.md"), "keep me");
  fs::permissions(at("locked.md"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // The folder is fully open, so a new file could take the old one's place; the read-only file
  // must still be refused.
  fs::permissions(folder_, fs::perms::all);
  EXPECT_TRUE(unprivileged([&] {
    return saveError(at("locked.md"), "changed") == "Permission denied (os error 13)";
  }));
  EXPECT_EQ(bytesOf(at("locked.md")), "keep me");
}

TEST_F(TextFiles, AFolderRefusingNewFilesIsWrittenInPlace) {
  putBytes(at("shared.md"), "a longer old text");
  fs::permissions(at("shared.md"), fs::perms::all);
  // Others may enter and read the folder but not add entries, while the file is writable by all. A
  // save of the existing file falls back to writing in place and truncating, but creating a new
  // file there fails.
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                               fs::perms::others_exec);
  EXPECT_TRUE(unprivileged([&] { return saveError(at("shared.md"), "new").empty(); }));
  EXPECT_EQ(bytesOf(at("shared.md")), "new");
  EXPECT_TRUE(unprivileged([&] {
    return saveError(at("fresh.md"), "x") == "Permission denied (os error 13)";
  }));
}

TEST_F(TextFiles, NewFilesHonourTheUmask) {
  // Each mask is set only around the save and restored before any assertion; 022 should give 0644
  // and 077 give 0600.
  for (const mode_t mask : {mode_t{077}, mode_t{022}}) {
    const mode_t previous = ::umask(mask);
    const auto error = saveError(at("new.md"), "x");
    ::umask(previous);
    ASSERT_EQ(error, "");
    EXPECT_EQ(static_cast<mode_t>(fs::status(at("new.md")).permissions() & fs::perms::all), 0666 & ~mask);
    fs::remove(at("new.md"));
  }
}

TEST_F(TextFiles, HardLinkedFilesAreRewrittenInPlace) {
  putBytes(at("doc.md"), "a longer old text");
  fs::create_hard_link(at("doc.md"), at("other-name.md"));
  ASSERT_EQ(saveError(at("doc.md"), "new"), "");
  EXPECT_EQ(bytesOf(at("other-name.md")), "new");
  // A link count still at 2 shows the file was rewritten, not replaced by a new one.
  EXPECT_EQ(fs::hard_link_count(at("doc.md")), 2u);
  EXPECT_EQ(entries(), 2u);  // the copy of the old text is gone once the new one is on disk
}

TEST_F(TextFiles, PipesAreWrittenNotReplaced) {
  ASSERT_EQ(::mkfifo(at("pipe").c_str(), 0600), 0);
  // A reader must be there for the writer's open to succeed; the text fits the pipe's buffer.
  vellit::files::UniqueFd reader(::open(at("pipe").c_str(), O_RDONLY | O_NONBLOCK));
  ASSERT_TRUE(reader.valid());
  ASSERT_EQ(saveError(at("pipe"), "through the pipe"), "");
  char got[64] = {};
  // Exactly the 16 bytes of the text arrive.
  EXPECT_EQ(::read(reader.get(), got, sizeof got), 16);
  EXPECT_EQ(std::string(got), "through the pipe");
  EXPECT_TRUE(fs::is_fifo(at("pipe")));
}

// Temporary files that killed saves left beside a target go on its next save; those of
// a save still under way (locked), and files that merely look alike, stay.
TEST_F(TextFiles, ASaveRemovesStaleTemporaries) {
  // Only this name is a stale temporary of doc.md; the next looks alike but is not one, and the
  // third belongs to another file.
  putBytes(at(".doc.md.vellit-Ab12Cd34"), "killed save");
  putBytes(at(".doc.md.vellit-short"), "not a temporary");
  putBytes(at(".other.md.vellit-Ab12Cd34"), "another file's");
  putBytes(at(".doc.md.vellit-LiveSave"), "running save");
  vellit::files::UniqueFd live(::open(at(".doc.md.vellit-LiveSave").c_str(), O_RDONLY));
  // An exclusive flock marks this temporary as belonging to a save still under way, so cleanup
  // must skip it.
  ASSERT_EQ(::flock(live.get(), LOCK_EX), 0);
  ASSERT_EQ(saveError(at("doc.md"), "text"), "");
  EXPECT_FALSE(fs::exists(at(".doc.md.vellit-Ab12Cd34")));
  for (const char* kept : {".doc.md.vellit-short", ".other.md.vellit-Ab12Cd34", ".doc.md.vellit-LiveSave"})
    EXPECT_TRUE(fs::exists(at(kept))) << kept;
}

// A save killed at any moment leaves either the old file or the new one, never a part.
TEST_F(TextFiles, AKilledWriteNeverLeavesAPartialFile) {
  const std::string before(3 << 20, 'o');
  // The two sizes differ, so a half-written file cannot match either.
  const std::string after((2 << 20) + 17, 'n');
  const std::string path = at("doc.md").string();

  const auto started = std::chrono::steady_clock::now();
  ASSERT_EQ(saveError(path, after), "");
  const auto fullWrite = std::chrono::steady_clock::now() - started;
  // Kill delays range from zero to one and a half times a measured full save, so kills land
  // before, during and after the work; the +1 keeps the modulus above zero.
  const auto window = std::chrono::duration_cast<std::chrono::microseconds>(fullWrite * 3 / 2).count() + 1;

  // A fixed seed makes the delays repeat from run to run.
  std::mt19937 random(20240917);
  for (int round = 0; round < 60; ++round) {
    ASSERT_EQ(saveError(path, before), "");
    const pid_t child = ::fork();
    // _exit ends the child without running the parent's copied exit handlers.
    if (child == 0) ::_exit(writeTextFile(path, after).ok() ? 0 : 1);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % window));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // waitpid has reaped the child, so the file is read only after the killed save has stopped.
    const std::string now = bytesOf(path);
    ASSERT_TRUE(now == before || now == after) << "round " << round << ": " << now.size() << " bytes";
  }
  // Killed saves leave no temporary files behind (or the next save removes them).
  ASSERT_EQ(saveError(path, after), "");
  EXPECT_EQ(entries(), 1u);
}

}  // namespace
