/*
 * Connects the page's script messages to the command table. Each message is parsed as a JSON call
 * and run through runCommand before the handler returns. The call is answered through the WebKit
 * reply object, either with the result turned into a JavaScript value or with the error text as an
 * error message.
 */
#include "command_bridge.hpp"

#include "host_identity.hpp"

namespace vellit::host {

namespace {

CommandResult runMessage(CommandContext& context, JSCValue* message) {
  if (!jsc_value_is_string(message)) return CommandResult::failure("malformed host call");
  gchar* text = jsc_value_to_string(message);
  // Parsing without exceptions gives a discarded value on bad text, which is_object rejects below,
  // so broken JSON gets the same malformed answer as a wrong shape.
  const Json call = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  g_free(text);
  if (!call.is_object() || !call.contains("command") || !call["command"].is_string())
    return CommandResult::failure("malformed host call");
  // A missing args member becomes an empty object, so commands without arguments may leave it out.
  const Json args = call.contains("args") ? call["args"] : Json::object();
  return runCommand(context, call["command"].get<std::string>(), args);
}

gboolean onMessage(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply, gpointer data) {
  auto& context = *static_cast<CommandContext*>(data);
  const CommandResult result = runMessage(context, message);
  if (!result.ok) {
    webkit_script_message_reply_return_error_message(reply, result.error.c_str());
    return TRUE;
  }
  // Compact output; invalid UTF-8 in strings is replaced instead of making dump throw.
  const std::string json = result.value.dump(-1, ' ', false, Json::error_handler_t::replace);
  JSCValue* value = jsc_value_new_from_json(jsc_value_get_context(message), json.c_str());
  webkit_script_message_reply_return_value(reply, value);
  g_object_unref(value);
  return TRUE;
}

}  // namespace

void connectCommandBridge(WebKitWebView* view, CommandContext& context) {
  WebKitUserContentManager* contents = webkit_web_view_get_user_content_manager(view);
  webkit_user_content_manager_register_script_message_handler_with_reply(contents, kBridgeHandlerName, nullptr);
  const std::string signal = std::string("script-message-with-reply-received::") + kBridgeHandlerName;
  g_signal_connect(contents, signal.c_str(), G_CALLBACK(onMessage), &context);
}

}  // namespace vellit::host
