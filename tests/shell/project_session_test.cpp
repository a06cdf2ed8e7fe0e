/*
 * Drives ProjectSession through ScriptedSessionUi, which replays queued save answers and file
 * choices and records every question and message it is given. Each test fills those queues, calls
 * New, CanClose, Save, SaveAs, Open or Start, and then checks the document, the recent file list
 * and what the UI recorded. The fixture gives each test a fresh folder under the system temp
 * directory and deletes it when the test ends. A last test checks how AddMatrixModel validates its
 * fields and builds a matrix.
 */
#include "shell/model/project_session.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include "project/document_fixture.h"
#include "shell/model/add_matrix_model.h"

namespace orvella::shell {
namespace {

// Answers come from the front of the queues; an empty save queue answers Cancel and an empty file
// queue returns nullopt, as a cancelled dialog would.
class ScriptedSessionUi final : public SessionUi {
 public:
  std::deque<SaveAnswer> saveAnswers;
  // Shared by the open and save choosers, so a test queues entries in the order the session will
  // ask; a nullopt entry acts as a cancelled file dialog.
  std::deque<std::optional<std::string>> files;
  std::vector<std::string> questions;
  std::vector<std::string> told;

  // Every question is recorded even when no answer is queued, so a test can count how often the
  // session asked.
  SaveAnswer AskSaveChanges(std::string_view question) override {
    questions.emplace_back(question);
    // Defaulting to Cancel means an unscripted question neither saves nor discards the project.
    SaveAnswer answer = saveAnswers.empty() ? SaveAnswer::Cancel : saveAnswers.front();
    if (!saveAnswers.empty()) saveAnswers.pop_front();
    return answer;
  }
  std::optional<std::string> ChooseFileToOpen() override { return NextFile(); }
  std::optional<std::string> ChooseFileToSave(std::string_view) override { return NextFile(); }
  void Tell(std::string_view message) override { told.emplace_back(message); }

 private:
  std::optional<std::string> NextFile() {
    if (files.empty()) return std::nullopt;
    auto file = files.front();
    files.pop_front();
    return file;
  }
};

class ProjectSessionTest : public test::ConnectedDocumentTest {
 protected:
  // The test name in the folder name keeps tests from sharing files.
  ProjectSessionTest() {
    folder = std::filesystem::temp_directory_path() /
             ("orvella-session-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
  }
  ~ProjectSessionTest() override { std::filesystem::remove_all(folder); }

  std::string File(const char* name) const { return (folder / name).string(); }

  std::filesystem::path folder;
  ScriptedSessionUi ui;
  RecentFileList recent;
  // Declared after ui and recent, so both exist when the session binds to them; document comes
  // from the base fixture.
  ProjectSession session{document, ui, recent};
};

// Cancel makes New return false and keeps the list; No discards it; a third New on the unmodified
// project asks nothing, so two questions in all.
TEST_F(ProjectSessionTest, NewAsksToSaveAModifiedProject) {
  document.NewEmptyItem(ItemKind::List);
  ui.saveAnswers = {SessionUi::SaveAnswer::Cancel};
  EXPECT_FALSE(session.New());
  EXPECT_EQ(ui.questions, std::vector<std::string>{"Save changes to Untitled?"});
  EXPECT_EQ(document.Lists().Count(), 1) << "cancel keeps the project";

  ui.saveAnswers = {SessionUi::SaveAnswer::No};
  EXPECT_TRUE(session.New());
  EXPECT_EQ(document.Lists().Count(), 0);
  EXPECT_FALSE(document.IsModified());
  EXPECT_TRUE(session.New()) << "an unmodified project is not asked about";
  EXPECT_EQ(ui.questions.size(), 2u);
}

// "first" is saved as first.ovp and goes to the recent list; a later change adds the asterisk; the
// last CanClose saves even though the queued file dialog is cancelled, because the project already
// has a path.
TEST_F(ProjectSessionTest, YesSavesUnderANewNameFirst) {
  document.NewEmptyItem(ItemKind::DataTable);
  ui.saveAnswers = {SessionUi::SaveAnswer::Yes};
  ui.files = {File("first")};
  EXPECT_TRUE(session.CanClose());
  EXPECT_TRUE(std::filesystem::exists(File("first.ovp"))) << "the extension is added";
  EXPECT_EQ(recent.Paths().front(), File("first.ovp"));
  EXPECT_EQ(session.WindowTitle(), "first.ovp - Orvella Math Toolkit");

  document.NewEmptyItem(ItemKind::List);
  EXPECT_EQ(session.WindowTitle(), "first.ovp* - Orvella Math Toolkit") << "unsaved changes";
  EXPECT_TRUE(session.Save());

  document.NewEmptyItem(ItemKind::List);
  ui.saveAnswers = {SessionUi::SaveAnswer::Yes};
  ui.files = {std::nullopt};  // the file dialog cancelled
  EXPECT_TRUE(session.CanClose()) << "a named project is saved without asking for a name";
  EXPECT_FALSE(document.IsModified());
}

// The missing path is reported in one message, the document is emptied and left unnamed, and the
// path leaves the recent list.
TEST_F(ProjectSessionTest, OpeningAProjectThatIsGoneIsToldOnceAndStartsEmpty) {
  document.NewEmptyItem(ItemKind::List);
  recent.Add(File("gone.ovp"));
  session.Start(File("gone.ovp"));
  ASSERT_EQ(ui.told.size(), 1u);
  EXPECT_NE(ui.told[0].find("gone.ovp was not found."), std::string::npos);
  EXPECT_EQ(document.Lists().Count(), 0);
  EXPECT_EQ(document.PathName(), "");
  EXPECT_TRUE(recent.Paths().empty()) << "a missing project leaves the recent files";
}

TEST_F(ProjectSessionTest, OpenReadsTheProjectBack) {
  document.NewEmptyItem(ItemKind::DataTable);
  ui.files = {File("saved.ovp")};
  ASSERT_TRUE(session.SaveAs());
  // Empty on purpose: SaveAs left the project unmodified, so New should ask nothing; if it did
  // ask, the default Cancel would fail the assertion.
  ui.saveAnswers = {};
  ASSERT_TRUE(session.New());
  ui.files = {File("saved.ovp")};
  ASSERT_TRUE(session.Open());
  EXPECT_EQ(document.Tables().Count(), 1);
  EXPECT_EQ(session.DisplayName(), "saved.ovp");
  EXPECT_TRUE(ui.told.empty());
}

// Make trims the name, so "  M  " becomes "M"; a blank name, a zero size and an oversized matrix
// each give their message constant, and a negative size makes Make return nullptr.
TEST(AddMatrixModel, ChecksTheFields) {
  AddMatrixModel model{"  M  ", 2, 3};
  EXPECT_EQ(model.Check(), "");
  auto matrix = model.Make();
  ASSERT_NE(matrix, nullptr);
  EXPECT_EQ(matrix->Name(), "M");
  EXPECT_EQ(matrix->Rows(), 2);
  EXPECT_EQ(matrix->Columns(), 3);
  EXPECT_EQ((AddMatrixModel{" ", 2, 2}.Check()), kMatrixNameMissing);
  EXPECT_EQ((AddMatrixModel{"M", 0, 2}.Check()), kMatrixSizeNotPositive);
  // 100000 by 100000 is ten billion cells, which Check rejects as too large.
  EXPECT_EQ((AddMatrixModel{"M", 100000, 100000}.Check()), kMatrixTooLarge);
  EXPECT_EQ((AddMatrixModel{"M", -1, 2}.Make()), nullptr);
}

}  // namespace
}  // namespace orvella::shell
