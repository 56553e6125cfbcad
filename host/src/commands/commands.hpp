// The host commands the interface may call, with the checking of their arguments.
#pragma once

#include <functional>
#include <string_view>

#include "commands/app_state.hpp"
#include "commands/command_result.hpp"
#include "platform/dialogs.hpp"
#include "platform/document_printer.hpp"
#include "platform/event_sink.hpp"
#include "platform/process_runner.hpp"
#include "platform/recent_documents.hpp"
#include "platform/secret_store.hpp"
#include "platform/task_queues.hpp"
#include "platform/window_controls.hpp"

namespace vellit::host {

// Everything a command may reach. It must outlive every command in flight: commands on
// worker threads hold it until they answer.
struct CommandContext {
  AppState& state;
  WindowControls& window;
  Dialogs& dialogs;
  EventSink& events;
  const ProcessRunner& processes;
  const SecretStore& secrets;
  TaskQueues& tasks;
  RecentDocuments& recent;
  DocumentPrinter& printer;
};

// Receives a command's outcome, always on the main thread, exactly once.
using Reply = std::function<void(CommandResult)>;

// Runs `command` with `args` (a JSON object) where the command belongs (task_queues.hpp)
// and answers through `reply`. Unknown commands and missing or wrongly typed arguments
// are refused before anything runs, with a text naming the command and the argument.
void runCommand(CommandContext& context, std::string_view command, Json args, Reply reply);

}  // namespace vellit::host
