/*
 * Exercises command dispatch through FakeHost. Each test calls commands by name with JSON
 * arguments, then checks the answer and what the fakes recorded: window calls, queues posted to,
 * recent files, dialog requests, printed paths and stored secrets. The recent-files test reads and
 * writes real files in a temporary folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "fake_host.hpp"

namespace {

using vellit::host::Json;
using vellit::host::RunsOn;
using vellit::host::testing::FakeHost;

// The first call hands out the file named at construction, and later calls answer null.
TEST(Commands, InitialFileIsHandedOutOnce) {
  FakeHost host("/tmp/notes.md");
  EXPECT_EQ(host.call("initial_file").value, Json("/tmp/notes.md"));
  EXPECT_EQ(host.call("initial_file").value, Json(nullptr));
  FakeHost withoutFile;
  EXPECT_EQ(withoutFile.call("initial_file").value, Json(nullptr));
}

// set_dirty answers null, and its flag can be read back through the shared state.
TEST(Commands, SetDirtyStoresTheFlag) {
  FakeHost host;
  const auto result = host.call("set_dirty", {{"dirty", true}});
  EXPECT_TRUE(result.ok());
  EXPECT_EQ(result.value, Json(nullptr));
  EXPECT_TRUE(host.state.dirty());
  host.call("set_dirty", {{"dirty", false}});
  EXPECT_FALSE(host.state.dirty());
}

// The fake window starts maximized, which is why window_is_maximized answers true before anything
// sets it.
TEST(Commands, WindowOperationsReachTheWindow) {
  FakeHost host;
  EXPECT_TRUE(host.call("window_set_title", {{"title", "Tamsel Vellit Lite - Plan"}}).ok());
  EXPECT_EQ(host.window.title, "Tamsel Vellit Lite - Plan");
  for (const char* command : {"window_minimize", "window_maximize", "window_unmaximize", "window_toggle_maximize",
                              "window_close", "window_destroy", "window_set_focus"}) {
    const auto result = host.call(command);
    EXPECT_TRUE(result.ok()) << command;
    EXPECT_EQ(result.value, Json(nullptr)) << command;
  }
  EXPECT_EQ(host.window.calls, (std::vector<std::string>{"minimize", "maximize", "unmaximize", "toggleMaximize",
                                                         "close", "destroy", "focus"}));
  EXPECT_EQ(host.call("window_is_maximized").value, Json(true));
  host.window.maximized = false;
  EXPECT_EQ(host.call("window_is_maximized").value, Json(false));
}

// The fake has no press under way by default, so the command is refused with this exact text.
TEST(Commands, DraggingNeedsAPressUnderWay) {
  FakeHost host;
  const auto refused = host.call("window_start_dragging");
  EXPECT_FALSE(refused.ok());
  EXPECT_EQ(refused.error, "no pointer press to start dragging from");
  host.window.pressUnderWay = true;
  EXPECT_TRUE(host.call("window_start_dragging").ok());
}

TEST(Commands, EventsReadyOpensTheChannel) {
  FakeHost host;
  EXPECT_TRUE(host.call("events_ready").ok());
  EXPECT_TRUE(host.events.ready);
}

// Commands that touch only state or the window post nothing, while the others post to their queue
// even for paths that cannot exist. This shows the queue is chosen before the work runs.
TEST(Commands, RunWhereTheyBelong) {
  FakeHost host;
  host.call("set_dirty", {{"dirty", true}});
  host.call("window_is_maximized");
  EXPECT_TRUE(host.tasks.posted.empty());
  host.call("read_file", {{"path", "/nonexistent/a"}});
  host.call("write_file", {{"path", "/nonexistent/a"}, {"contents", ""}});
  host.call("secret_get", {{"name", "api-key"}});
  host.call("check_cli", {{"program", "tool"}});
  EXPECT_EQ(host.tasks.posted,
            (std::vector<RunsOn>{RunsOn::FileQueue, RunsOn::FileQueue, RunsOn::SecretQueue, RunsOn::WorkerPool}));
}

TEST(Commands, DocumentsReadOrWrittenJoinTheRecentFiles) {
  // The folder name carries the process id, so test runs happening at the same time get separate
  // folders.
  const auto folder = std::filesystem::temp_directory_path() / ("vellit-recent-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string written = (folder / "notes.md").string();
  FakeHost host;
  EXPECT_TRUE(host.call("write_file", {{"path", written}, {"contents", "# Notes\n"}}).ok());
  EXPECT_TRUE(host.call("read_file", {{"path", written}}).ok());
  EXPECT_FALSE(host.call("read_file", {{"path", (folder / "missing.md").string()}}).ok());
  EXPECT_FALSE(host.call("write_file", {{"path", (folder / "no-folder" / "a.md").string()}, {"contents", ""}}).ok());
  // Only the successful write and read are recorded, and the same path appears twice, with no
  // merging. A failed read, or a write into a missing folder, adds nothing.
  EXPECT_EQ(host.recent.added, (std::vector<std::string>{written, written}));
  std::filesystem::remove_all(folder);
}

// Each refusal must name the command and the faulty argument and must have no side effects: the
// dirty flag stays clear, nothing is posted and no process starts. Together these show that
// arguments are checked before any work is queued.
TEST(Commands, RefusesUnknownCommandsAndBadArguments) {
  struct Case {
    const char* command;
    Json args;
    std::vector<std::string> named;  // words the refusal must contain
  };
  const Json filters = Json::array({{{"name", "Markdown"}, {"extensions", {"md"}}}});
  // An array in place of the argument object is refused, and a non-string item in req.args is
  // named as "req" and "args".
  const Case cases[] = {
      {"delete_everything", Json::object(), {"delete_everything", "not allowed"}},
      {"set_dirty", Json::object(), {"set_dirty", "dirty", "missing"}},
      {"set_dirty", {{"dirty", "yes"}}, {"set_dirty", "dirty", "boolean"}},
      {"set_dirty", Json::array(), {"set_dirty", "dirty"}},
      {"read_file", {{"path", nullptr}}, {"read_file", "path", "string"}},
      {"write_file", {{"path", "/tmp/x"}}, {"write_file", "contents"}},
      {"window_set_title", {{"title", 3}}, {"window_set_title", "title"}},
      {"check_cli", Json::object(), {"check_cli", "program"}},
      {"run_ai_cli", {{"program", "claude"}}, {"run_ai_cli", "req"}},
      {"run_ai_cli", {{"req", {{"program", "claude"}, {"args", Json::array()}}}}, {"run_ai_cli", "req", "input"}},
      {"run_ai_cli", {{"req", {{"program", "claude"}, {"args", {"-p", 2}}, {"input", ""}}}}, {"req", "args"}},
      {"run_ai_cli", {{"req", "claude"}}, {"run_ai_cli", "req", "object"}},
      {"dialog_open", {{"filters", "md"}}, {"dialog_open", "filters"}},
      {"dialog_open", {{"filters", {{{"name", "Markdown"}}}}}, {"dialog_open", "filters", "extensions"}},
      {"dialog_save", {{"filters", filters}}, {"dialog_save", "defaultName"}},
      {"dialog_ask", {{"title", "Unsaved changes"}}, {"dialog_ask", "message"}},
      {"secret_set", {{"name", "api-key"}}, {"secret_set", "value"}},
      {"print_to_pdf", Json::object(), {"print_to_pdf", "path", "missing"}},
  };
  for (const auto& c : cases) {
    FakeHost host;
    SCOPED_TRACE(c.command + std::string(" ") + c.args.dump());
    const auto result = host.call(c.command, c.args);
    EXPECT_FALSE(result.ok());
    for (const auto& word : c.named) EXPECT_NE(result.error.find(word), std::string::npos) << result.error;
    EXPECT_FALSE(host.state.dirty());
    EXPECT_TRUE(host.tasks.posted.empty());
    EXPECT_TRUE(host.processes.started.empty());
  }
}

// Extensions lose a leading "." or "*.", and entries left empty, such as "" and "*.", are dropped.
// With no path chosen, the fake dialog answers null.
TEST(Commands, DialogsReceiveTheirFiltersAndAnswerWithAPathOrNull) {
  FakeHost host;
  const Json filters = Json::array({
      {{"name", "Supported files"}, {"extensions", {"tamselvellit", ".md", "*.markdown"}}},
      {{"name", "Markdown"}, {"extensions", {"md", "", "*."}}},
  });
  EXPECT_EQ(host.call("dialog_open", {{"filters", filters}}).value, Json(nullptr));
  ASSERT_EQ(host.dialogs.openFilters.size(), 2u);
  EXPECT_EQ(host.dialogs.openFilters[0].name, "Supported files");
  EXPECT_EQ(host.dialogs.openFilters[0].extensions, (std::vector<std::string>{"tamselvellit", "md", "markdown"}));
  EXPECT_EQ(host.dialogs.openFilters[1].extensions, (std::vector<std::string>{"md"}));

  host.dialogs.chosenPath = "/home/ada/Plan.tamselvellit";
  const auto saved = host.call("dialog_save", {{"filters", Json::array()}, {"defaultName", "Plan.tamselvellit"}});
  EXPECT_EQ(saved.value, Json("/home/ada/Plan.tamselvellit"));
  EXPECT_EQ(host.dialogs.saveRequest->defaultName, "Plan.tamselvellit");

  host.dialogs.answerYes = true;
  const auto asked =
      host.call("dialog_ask", {{"title", "Unsaved changes"}, {"message", "You have unsaved changes. Discard them?"}});
  EXPECT_EQ(asked.value, Json(true));
  EXPECT_EQ(host.dialogs.question->title, "Unsaved changes");
  EXPECT_EQ(host.dialogs.question->message, "You have unsaved changes. Discard them?");
}

// A successful print answers null, and a failure passes the printer's text through unchanged.
// Neither adds the PDF to the recent files.
TEST(Commands, PrintToPdfAnswersNullOnceWrittenOrThePrintersReason) {
  FakeHost host;
  const auto printed = host.call("print_to_pdf", {{"path", "/home/ada/Plan.pdf"}});
  EXPECT_TRUE(printed.ok());
  EXPECT_EQ(printed.value, Json(nullptr));
  host.printer.failure = "Error opening file /nonexistent/Plan.pdf";
  EXPECT_EQ(host.call("print_to_pdf", {{"path", "/nonexistent/Plan.pdf"}}).error, "Error opening file /nonexistent/Plan.pdf");
  EXPECT_EQ(host.printer.printed, (std::vector<std::string>{"/home/ada/Plan.pdf", "/nonexistent/Plan.pdf"}));
  EXPECT_TRUE(host.recent.added.empty());
}

// The fake store starts empty, so a lookup answers null before the secret is set and again after
// it is deleted.
TEST(Commands, SecretsAreStoredReadAndDeleted) {
  FakeHost host;
  EXPECT_EQ(host.call("secret_get", {{"name", "ai-api-key"}}).value, Json(nullptr));
  EXPECT_TRUE(host.call("secret_set", {{"name", "ai-api-key"}, {"value", "sk-test"}}).ok());
  EXPECT_EQ(host.call("secret_get", {{"name", "ai-api-key"}}).value, Json("sk-test"));
  EXPECT_TRUE(host.call("secret_delete", {{"name", "ai-api-key"}}).ok());
  EXPECT_EQ(host.call("secret_get", {{"name", "ai-api-key"}}).value, Json(nullptr));

  // The store's failure text reaches the page unchanged as the error.
  host.secrets.failure = "The keyring is locked. Unlock it and try again.";
  const auto locked = host.call("secret_set", {{"name", "ai-api-key"}, {"value", "sk-test"}});
  EXPECT_FALSE(locked.ok());
  EXPECT_EQ(locked.error, host.secrets.failure);
}

}  // namespace
