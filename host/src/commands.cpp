/*
 * Runs the page's host commands synchronously from a fixed table that names each command, the
 * arguments it requires with their JSON types, and its handler. runCommand finds the entry by name
 * and lets checkArgs refuse missing or mistyped arguments. Only then does it call the handler, so
 * handlers read their arguments with get without checking them again.
 */
#include "commands.hpp"

#include <array>
#include <span>

namespace vellit::host {

namespace {

enum class ArgType { Text, Boolean };

struct ArgSpec {
  std::string_view name;
  ArgType type;
};

using Handler = CommandResult (*)(CommandContext&, const Json& args);

struct CommandSpec {
  std::string_view name;
  std::span<const ArgSpec> args;
  Handler run;
};

constexpr ArgSpec kDirtyArgs[] = {{"dirty", ArgType::Boolean}};
constexpr ArgSpec kTitleArgs[] = {{"title", ArgType::Text}};

CommandResult initialFile(CommandContext& context, const Json&) {
  const auto path = context.state.takeInitialFile();
  return CommandResult::success(path ? Json(*path) : Json(nullptr));
}

CommandResult setDirty(CommandContext& context, const Json& args) {
  context.state.setDirty(args["dirty"].get<bool>());
  return CommandResult::success();
}

CommandResult windowSetTitle(CommandContext& context, const Json& args) {
  context.window.setTitle(args["title"].get<std::string>());
  return CommandResult::success();
}

// Only names listed here can run; runCommand takes the first entry whose name matches, and an
// empty argument list means the command reads nothing from args.
constexpr std::array kCommands = {
    CommandSpec{"initial_file", {}, initialFile},
    CommandSpec{"set_dirty", kDirtyArgs, setDirty},
    CommandSpec{"window_set_title", kTitleArgs, windowSetTitle},
};

std::string_view typeName(ArgType type) { return type == ArgType::Text ? "a string" : "a boolean"; }

bool hasType(const Json& value, ArgType type) {
  return type == ArgType::Text ? value.is_string() : value.is_boolean();
}

// Returns the first problem as a text, or an empty string when every declared argument is present
// with its type; undeclared keys are ignored. For set_dirty with {"dirty": 1}, the text ends in
// "expected a boolean, got number".
std::string checkArgs(const CommandSpec& command, const Json& args) {
  for (const auto& arg : command.args) {
    const auto found = args.is_object() ? args.find(arg.name) : args.end();
    if (!args.is_object() || found == args.end()) {
      return "invalid args `" + std::string(arg.name) + "` for command `" + std::string(command.name) +
             "`: command " + std::string(command.name) + " missing required key " + std::string(arg.name);
    }
    if (!hasType(*found, arg.type)) {
      return "invalid args `" + std::string(arg.name) + "` for command `" + std::string(command.name) +
             "`: expected " + std::string(typeName(arg.type)) + ", got " + found->type_name();
    }
  }
  return {};
}

}  // namespace

CommandResult runCommand(CommandContext& context, std::string_view name, const Json& args) {
  for (const auto& command : kCommands) {
    if (command.name != name) continue;
    if (auto refusal = checkArgs(command, args); !refusal.empty()) return CommandResult::failure(refusal);
    return command.run(context, args);
  }
  return CommandResult::failure("command " + std::string(name) + " not allowed");
}

}  // namespace vellit::host
