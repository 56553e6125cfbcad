#include <gtest/gtest.h>

#include "commands.hpp"

namespace {

using vellit::host::AppState;
using vellit::host::CommandContext;
using vellit::host::Json;
using vellit::host::runCommand;

struct FakeWindow : vellit::host::WindowControls {
  std::string title;
  void setTitle(const std::string& text) override { title = text; }
};

struct Host {
  AppState state;
  FakeWindow window;
  CommandContext context{state, window};
  explicit Host(std::optional<std::string> initialFile = std::nullopt) : state(std::move(initialFile)) {}
};

TEST(Commands, InitialFileIsHandedOutOnce) {
  Host host("/tmp/notes.md");
  EXPECT_EQ(runCommand(host.context, "initial_file", Json::object()).value, Json("/tmp/notes.md"));
  EXPECT_EQ(runCommand(host.context, "initial_file", Json::object()).value, Json(nullptr));
  Host withoutFile;
  EXPECT_EQ(runCommand(withoutFile.context, "initial_file", Json::object()).value, Json(nullptr));
}

TEST(Commands, SetDirtyStoresTheFlag) {
  Host host;
  const auto result = runCommand(host.context, "set_dirty", Json{{"dirty", true}});
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(result.value, Json(nullptr));
  EXPECT_TRUE(host.state.dirty());
  runCommand(host.context, "set_dirty", Json{{"dirty", false}});
  EXPECT_FALSE(host.state.dirty());
}

TEST(Commands, WindowTitleReachesTheWindow) {
  Host host;
  EXPECT_TRUE(runCommand(host.context, "window_set_title", Json{{"title", "Tamsel Vellit Lite - Plan"}}).ok);
  EXPECT_EQ(host.window.title, "Tamsel Vellit Lite - Plan");
}

TEST(Commands, RefusesUnknownCommandsAndBadArguments) {
  struct Case {
    const char* command;
    Json args;
    std::vector<std::string> named;  // words the refusal must contain
  };
  const Case cases[] = {
      {"delete_everything", Json::object(), {"delete_everything"}},
      {"set_dirty", Json::object(), {"set_dirty", "dirty"}},
      {"set_dirty", Json{{"dirty", "yes"}}, {"set_dirty", "dirty", "boolean"}},
      {"set_dirty", Json::array(), {"set_dirty", "dirty"}},
      {"window_set_title", Json{{"title", 3}}, {"window_set_title", "title"}},
  };
  for (const auto& c : cases) {
    Host host;
    const auto result = runCommand(host.context, c.command, c.args);
    SCOPED_TRACE(c.command + std::string(" ") + c.args.dump());
    EXPECT_FALSE(result.ok);
    for (const auto& word : c.named) EXPECT_NE(result.error.find(word), std::string::npos) << result.error;
    EXPECT_FALSE(host.state.dirty());
  }
}

}  // namespace
