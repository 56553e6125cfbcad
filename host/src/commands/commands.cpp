/*
 * Dispatches the page's host commands from one table that gives each command its name, its
 * required arguments with their types, where it runs and its handler. runCommand refuses unknown
 * names and bad arguments with an immediate reply, runs main-thread handlers in place and posts
 * the others to context.tasks. A handler answers through the Reply it is given, possibly later
 * from a dialog or printer callback. Answers from queued handlers go back to the main thread
 * before the caller's reply runs.
 */
#include "commands/commands.hpp"

#include <algorithm>
#include <array>
#include <span>

#include "commands/cli_commands.hpp"
#include "commands/command_args.hpp"
#include "files/text_files.hpp"

namespace vellit::host {

namespace {

inline constexpr std::string_view kNoPointerPressText = "no pointer press to start dragging from";

using Handler = void (*)(CommandContext&, const Json& args, const Reply& reply);

// One row of the command table; runsOn decides whether runCommand calls run directly or posts it
// to a queue.
struct CommandSpec {
  std::string_view name;
  std::span<const ArgSpec> args;
  RunsOn runsOn;
  Handler run;
};

// Used only for arguments declared as Text, so get<std::string> never meets another JSON type.
std::string text(const Json& args, const char* name) { return args[name].get<std::string>(); }

// A default success carries JSON null, the answer of commands that return nothing.
void answerNull(const Reply& reply) { reply(CommandResult::success()); }

// --- the document's files and state

// Documents read or written are the user's: they join the desktop's recent files.
void readFile(CommandContext& context, const Json& args, const Reply& reply) {
  const std::string path = text(args, "path");
  auto read = files::readTextFile(path);
  // Only a successful read joins the recent files, so a path that could not be read never lands
  // there.
  if (read.ok()) context.recent.add(path);
  reply(read.ok() ? CommandResult::success(std::move(read.value)) : CommandResult::failure(std::move(read.error)));
}

void writeFile(CommandContext& context, const Json& args, const Reply& reply) {
  const std::string path = text(args, "path");
  // get_ref reads the contents in place instead of copying a possibly large string.
  auto written = files::writeTextFile(path, args["contents"].get_ref<const std::string&>());
  if (written.ok()) context.recent.add(path);
  reply(written.ok() ? CommandResult::success() : CommandResult::failure(std::move(written.error)));
}

void setDirty(CommandContext& context, const Json& args, const Reply& reply) {
  context.state.setDirty(args["dirty"].get<bool>());
  answerNull(reply);
}

void initialFile(CommandContext& context, const Json&, const Reply& reply) {
  const auto path = context.state.takeInitialFile();
  // The first call answers the path and later calls answer null, as does a call made while
  // takeInitialFile cannot get its lock.
  reply(CommandResult::success(path ? Json(*path) : Json(nullptr)));
}

// --- the assistant's command-line program

void checkCliCommand(CommandContext& context, const Json& args, const Reply& reply) {
  // The answer is a JSON boolean; checkCli turns every problem into false, so this command itself
  // does not fail.
  reply(CommandResult::success(checkCli(context.processes, text(args, "program"))));
}

void runAiCliCommand(CommandContext& context, const Json& args, const Reply& reply) {
  // The req member was checked as a CliRequest, so readCliRequest finds program, args and input
  // with their types.
  reply(runAiCli(context.processes, readCliRequest(args["req"])));
}

// --- events and the window

void eventsReady(CommandContext& context, const Json&, const Reply& reply) {
  context.events.pageReady();
  answerNull(reply);
}

void windowSetTitle(CommandContext& context, const Json& args, const Reply& reply) {
  context.window.setTitle(text(args, "title"));
  answerNull(reply);
}

// Window operations without arguments or result.
template <void (WindowControls::*operation)()>
void windowOperation(CommandContext& context, const Json&, const Reply& reply) {
  (context.window.*operation)();
  answerNull(reply);
}

void windowIsMaximized(CommandContext& context, const Json&, const Reply& reply) {
  reply(CommandResult::success(context.window.isMaximized()));
}

void windowStartDragging(CommandContext& context, const Json&, const Reply& reply) {
  // A false from startDragging becomes a failure carrying kNoPointerPressText.
  reply(context.window.startDragging() ? CommandResult::success()
                                       : CommandResult::failure(std::string(kNoPointerPressText)));
}

// --- dialogs

Dialogs::PathChosen answerPath(const Reply& reply) {
  // The reply is copied into the callback because the dialog answers after this handler has
  // returned; no chosen path answers null.
  return [reply](std::optional<std::string> path) {
    reply(CommandResult::success(path ? Json(std::move(*path)) : Json(nullptr)));
  };
}

void dialogOpen(CommandContext& context, const Json& args, const Reply& reply) {
  // The filters were checked as FileFilters, so readFileFilters can read them; the answer comes
  // later through answerPath.
  context.dialogs.chooseFileToOpen(readFileFilters(args["filters"]), answerPath(reply));
}

void dialogSave(CommandContext& context, const Json& args, const Reply& reply) {
  context.dialogs.chooseFileToSave({readFileFilters(args["filters"]), text(args, "defaultName")}, answerPath(reply));
}

void dialogAsk(CommandContext& context, const Json& args, const Reply& reply) {
  context.dialogs.askYesNo({text(args, "title"), text(args, "message")},
                           [reply](bool yes) { reply(CommandResult::success(yes)); });
}

// --- export

// The page must show what is to be printed before it asks: the interface renders every
// row and hides its controls first, and leaves that state once this answers.
void printToPdf(CommandContext& context, const Json& args, const Reply& reply) {
  // An error text fails the command; no error answers null.
  context.printer.printToPdf(text(args, "path"), [reply](std::optional<std::string> error) {
    reply(error ? CommandResult::failure(std::move(*error)) : CommandResult::success());
  });
}

// --- the API-key store

void answerSecret(const SecretOutcome& outcome, const Reply& reply) {
  // A failed store operation fails the command with its error; otherwise the answer is the value,
  // or null when there is none.
  if (!outcome.ok()) return reply(CommandResult::failure(outcome.error));
  reply(CommandResult::success(outcome.value ? Json(*outcome.value) : Json(nullptr)));
}

void secretGet(CommandContext& context, const Json& args, const Reply& reply) {
  answerSecret(context.secrets.lookup(text(args, "name")), reply);
}

void secretSet(CommandContext& context, const Json& args, const Reply& reply) {
  answerSecret(context.secrets.store(text(args, "name"), text(args, "value")), reply);
}

void secretDelete(CommandContext& context, const Json& args, const Reply& reply) {
  answerSecret(context.secrets.erase(text(args, "name")), reply);
}

// Argument lists shared by the rows below; each key must be present in args with the given type.
constexpr ArgSpec kPathArgs[] = {{"path", ArgType::Text}};
constexpr ArgSpec kWriteArgs[] = {{"path", ArgType::Text}, {"contents", ArgType::Text}};
constexpr ArgSpec kDirtyArgs[] = {{"dirty", ArgType::Boolean}};
constexpr ArgSpec kProgramArgs[] = {{"program", ArgType::Text}};
constexpr ArgSpec kCliRequestArgs[] = {{"req", ArgType::CliRequest}};
constexpr ArgSpec kTitleArgs[] = {{"title", ArgType::Text}};
constexpr ArgSpec kOpenDialogArgs[] = {{"filters", ArgType::FileFilters}};
constexpr ArgSpec kSaveDialogArgs[] = {{"filters", ArgType::FileFilters}, {"defaultName", ArgType::Text}};
constexpr ArgSpec kQuestionArgs[] = {{"title", ArgType::Text}, {"message", ArgType::Text}};
constexpr ArgSpec kSecretNameArgs[] = {{"name", ArgType::Text}};
constexpr ArgSpec kSecretValueArgs[] = {{"name", ArgType::Text}, {"value", ArgType::Text}};

// The only commands the page may run, with distinct names, so find_if's first match is the one
// entry. Files run on the file queue, the CLI on the worker pool and secrets on the secret queue;
// window, dialog and printing commands run on the main thread.
constexpr auto kCommands = std::to_array<CommandSpec>({
    {"read_file", kPathArgs, RunsOn::FileQueue, readFile},
    {"write_file", kWriteArgs, RunsOn::FileQueue, writeFile},
    {"set_dirty", kDirtyArgs, RunsOn::MainThread, setDirty},
    {"initial_file", {}, RunsOn::MainThread, initialFile},
    {"check_cli", kProgramArgs, RunsOn::WorkerPool, checkCliCommand},
    {"run_ai_cli", kCliRequestArgs, RunsOn::WorkerPool, runAiCliCommand},
    {"events_ready", {}, RunsOn::MainThread, eventsReady},
    {"window_set_title", kTitleArgs, RunsOn::MainThread, windowSetTitle},
    {"window_minimize", {}, RunsOn::MainThread, windowOperation<&WindowControls::minimize>},
    {"window_maximize", {}, RunsOn::MainThread, windowOperation<&WindowControls::maximize>},
    {"window_unmaximize", {}, RunsOn::MainThread, windowOperation<&WindowControls::unmaximize>},
    {"window_toggle_maximize", {}, RunsOn::MainThread, windowOperation<&WindowControls::toggleMaximize>},
    {"window_is_maximized", {}, RunsOn::MainThread, windowIsMaximized},
    {"window_start_dragging", {}, RunsOn::MainThread, windowStartDragging},
    {"window_close", {}, RunsOn::MainThread, windowOperation<&WindowControls::close>},
    {"window_destroy", {}, RunsOn::MainThread, windowOperation<&WindowControls::destroy>},
    {"window_set_focus", {}, RunsOn::MainThread, windowOperation<&WindowControls::focus>},
    {"dialog_open", kOpenDialogArgs, RunsOn::MainThread, dialogOpen},
    {"dialog_save", kSaveDialogArgs, RunsOn::MainThread, dialogSave},
    {"dialog_ask", kQuestionArgs, RunsOn::MainThread, dialogAsk},
    {"print_to_pdf", kPathArgs, RunsOn::MainThread, printToPdf},
    {"secret_get", kSecretNameArgs, RunsOn::SecretQueue, secretGet},
    {"secret_set", kSecretValueArgs, RunsOn::SecretQueue, secretSet},
    {"secret_delete", kSecretNameArgs, RunsOn::SecretQueue, secretDelete},
});

// Returns the prefixed text for the first missing or mistyped declared argument, or an empty
// string; undeclared keys are ignored. For window_set_title with {"title": 3} it gives "invalid
// args `title` for command `window_set_title`: expected a string, got number".
std::string checkArgs(const CommandSpec& command, const Json& args) {
  for (const auto& arg : command.args) {
    const auto found = args.is_object() ? args.find(arg.name) : args.end();
    const std::string prefix =
        "invalid args `" + std::string(arg.name) + "` for command `" + std::string(command.name) + "`: ";
    if (!args.is_object() || found == args.end())
      return prefix + "command " + std::string(command.name) + " missing required key " + std::string(arg.name);
    if (auto problem = argumentProblem(arg.type, *found); !problem.empty()) return prefix + problem;
  }
  return {};
}

}  // namespace

void runCommand(CommandContext& context, std::string_view name, Json args, Reply reply) {
  const auto command = std::find_if(kCommands.begin(), kCommands.end(), [&](const auto& c) { return c.name == name; });
  // Refusals are answered at once, before runCommand returns, on the calling thread.
  if (command == kCommands.end()) return reply(CommandResult::failure("command " + std::string(name) + " not allowed"));
  if (auto refusal = checkArgs(*command, args); !refusal.empty()) return reply(CommandResult::failure(refusal));
  // Main-thread commands run inline and answer for themselves, maybe later from a callback.
  if (command->runsOn == RunsOn::MainThread) return command->run(context, args, reply);

  // args and reply are moved into the task, but context is captured by reference, so it has to
  // outlive every command still queued or running.
  context.tasks.post(command->runsOn, [&context, run = command->run, args = std::move(args),
                                       reply = std::move(reply)] {
    // The handler gets a wrapping reply that forwards its result to the main thread, so the
    // caller's reply does not run on the queue's thread.
    run(context, args, [&context, reply](CommandResult result) {
      // mutable lets the stored result be moved into the reply instead of copied.
      context.tasks.toMainThread([reply, result = std::move(result)]() mutable { reply(std::move(result)); });
    });
  });
}

}  // namespace vellit::host
