// A host without a window: the command context with every platform service faked, and
// tasks run at once on the calling thread.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "commands/commands.hpp"

namespace vellit::host::testing {

struct FakeWindow : WindowControls {
  std::string title;
  std::vector<std::string> calls;
  bool maximized = true;
  bool pressUnderWay = false;

  void setTitle(const std::string& text) override { title = text; }
  void minimize() override { calls.push_back("minimize"); }
  void maximize() override { calls.push_back("maximize"); }
  void unmaximize() override { calls.push_back("unmaximize"); }
  void toggleMaximize() override { calls.push_back("toggleMaximize"); }
  bool isMaximized() const override { return maximized; }
  bool startDragging() override { return pressUnderWay; }
  void close() override { calls.push_back("close"); }
  void destroy() override { calls.push_back("destroy"); }
  void focus() override { calls.push_back("focus"); }
};

// Records what was asked and answers as told (nothing = cancelled).
struct FakeDialogs : Dialogs {
  std::vector<FileFilter> openFilters;
  std::optional<SaveFileRequest> saveRequest;
  std::optional<Question> question;
  std::optional<std::string> chosenPath;
  bool answerYes = false;

  void chooseFileToOpen(const std::vector<FileFilter>& filters, PathChosen done) override {
    openFilters = filters;
    done(chosenPath);
  }
  void chooseFileToSave(const SaveFileRequest& request, PathChosen done) override {
    saveRequest = request;
    done(chosenPath);
  }
  void askYesNo(const Question& asked, std::function<void(bool)> done) override {
    question = asked;
    done(answerYes);
  }
};

struct FakeEvents : EventSink {
  bool ready = false;
  std::vector<std::pair<std::string, Json>> sent;
  void emit(std::string_view event, const Json& payload) override { sent.emplace_back(event, payload); }
  void pageReady() override { ready = true; }
};

struct FakeSecrets : SecretStore {
  mutable std::map<std::string, std::string> stored;
  std::string failure;  // when set, every call fails with it

  SecretOutcome lookup(const std::string& name) const override {
    if (!failure.empty()) return SecretOutcome::failure(failure);
    const auto found = stored.find(name);
    if (found == stored.end()) return SecretOutcome::success();
    return SecretOutcome::success(found->second);
  }
  SecretOutcome store(const std::string& name, const std::string& secret) const override {
    if (!failure.empty()) return SecretOutcome::failure(failure);
    stored[name] = secret;
    return SecretOutcome::success();
  }
  SecretOutcome erase(const std::string& name) const override {
    if (!failure.empty()) return SecretOutcome::failure(failure);
    stored.erase(name);
    return SecretOutcome::success();
  }
};

// Answers every run as told and records what it was asked to start.
struct FakeRunner : ProcessRunner {
  ProcessOutcome outcome;
  bool versionAnswers = true;
  mutable std::vector<std::string> started;
  mutable std::vector<std::string> inputs;

  std::string resolve(std::string_view program) const override { return "/resolved/" + std::string(program); }
  bool answersVersion(const std::string& program) const override {
    started.push_back(program);
    return versionAnswers;
  }
  ProcessOutcome run(const std::string& program, const std::vector<std::string>&,
                     std::string_view input) const override {
    started.push_back(program);
    inputs.emplace_back(input);
    return outcome;
  }
};

// Runs every task at once and remembers on which queue it was posted.
struct InlineTasks : TaskQueues {
  std::vector<RunsOn> posted;
  void post(RunsOn queue, Task task) override {
    posted.push_back(queue);
    task();
  }
  void toMainThread(Task task) override { task(); }
};

struct FakeRecent : RecentDocuments {
  std::vector<std::string> added;
  void add(const std::string& path) override { added.push_back(path); }
};

// Records the paths it was asked to print to and answers as told (nothing = written).
struct FakePrinter : DocumentPrinter {
  std::vector<std::string> printed;
  std::optional<std::string> failure;
  void printToPdf(const std::string& path, Printed done) override {
    printed.push_back(path);
    done(failure);
  }
};

struct FakeHost {
  AppState state;
  FakeWindow window;
  FakeDialogs dialogs;
  FakeEvents events;
  FakeRunner processes;
  FakeSecrets secrets;
  InlineTasks tasks;
  FakeRecent recent;
  FakePrinter printer;
  CommandContext context{state, window, dialogs, events, processes, secrets, tasks, recent, printer};

  explicit FakeHost(std::optional<std::string> initialFile = std::nullopt) : state(std::move(initialFile)) {}

  // Runs a command and returns its answer (every fake answers at once).
  CommandResult call(std::string_view command, Json args = Json::object()) {
    std::optional<CommandResult> answer;
    runCommand(context, command, std::move(args), [&](CommandResult result) { answer = std::move(result); });
    return answer ? *answer : CommandResult::failure("no answer");
  }
};

}  // namespace vellit::host::testing
