/*
 * Checks the user-folder setup against a private fake home. PrepareUserFolders should create the
 * game's folder and its Custom_Levels subfolder under Documents, set savePath to that folder with
 * a trailing slash, and succeed again when both already exist. DocumentsFolder takes
 * XDG_DOCUMENTS_DIR when it is set, and otherwise reads the user-dirs file with $HOME expanded.
 * SetUp points HOME at a fresh folder and clears the XDG variables, and TearDown puts back what it
 * saved.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "game/frontend/UserFolders.h"

namespace TarnEngine {
namespace {

namespace fs = std::filesystem;

class UserFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder per test process: ctest runs these tests in parallel processes, and a
    // shared folder would be removed under a neighbour's feet.
    root_ = fs::path(::testing::TempDir()) /
            ("courtclash-userfolders-" + std::to_string(getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier run with the same process id and test name may have left.
    fs::remove_all(root_);
    fs::create_directories(root_ / "home" / ".config");
    // The three values are saved before any is changed, in the order TearDown restores them by
    // index. An unset variable is kept as the sentinel string, so Restore unsets it again rather
    // than setting it to an empty value.
    saved_ = {Get("XDG_DOCUMENTS_DIR"), Get("HOME"), Get("XDG_CONFIG_HOME")};
    unsetenv("XDG_DOCUMENTS_DIR");
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", (root_ / "home").c_str(), 1);
  }
  void TearDown() override {
    Restore("XDG_DOCUMENTS_DIR", saved_[0]);
    Restore("HOME", saved_[1]);
    Restore("XDG_CONFIG_HOME", saved_[2]);
    fs::remove_all(root_);
  }
  static std::string Get(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "\x01";
  }
  static void Restore(const char* name, const std::string& v) {
    if (v == "\x01") {
      unsetenv(name);
    } else {
      setenv(name, v.c_str(), 1);
    }
  }
  fs::path root_;
  std::vector<std::string> saved_;
};

TEST_F(UserFoldersTest, CreatesBothFoldersUnderDocumentsAndAgainWithoutError) {
  ASSERT_TRUE(PrepareUserFolders());
  const fs::path expected = root_ / "home" / "Documents" / "Zelmar" / "Courtclash";
  EXPECT_TRUE(fs::is_directory(expected));
  EXPECT_TRUE(fs::is_directory(expected / "Custom_Levels"));
  EXPECT_EQ(savePath, expected.string() + "/");
  EXPECT_TRUE(PrepareUserFolders());  // already there: still success
}

TEST_F(UserFoldersTest, DocumentsComesFromUserDirsWithHomeExpanded) {
  std::ofstream(root_ / "home" / ".config" / "user-dirs.dirs")
      << "# written by xdg-user-dirs-update\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n";
  // With XDG_DOCUMENTS_DIR unset, the folder comes from .config/user-dirs.dirs under HOME; once
  // the variable is set it takes precedence over the file.
  EXPECT_EQ(DocumentsFolder(), (root_ / "home" / "Dokumente").string());
  setenv("XDG_DOCUMENTS_DIR", (root_ / "env-docs").c_str(), 1);
  EXPECT_EQ(DocumentsFolder(), (root_ / "env-docs").string());
}

TEST_F(UserFoldersTest, AFileInTheWayFailsQuietly) {
  fs::create_directories(root_ / "home" / "Documents" / "Zelmar");
  // A plain file where the game's folder should go makes folder creation fail, and
  // PrepareUserFolders reports this as false rather than throwing.
  std::ofstream(root_ / "home" / "Documents" / "Zelmar" / "Courtclash") << "not a folder";
  EXPECT_FALSE(PrepareUserFolders());
}

}  // namespace
}  // namespace TarnEngine
