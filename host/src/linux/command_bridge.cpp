/*
 * Connects the page's script messages to the host's commands. For each message posted to the
 * bridge handler, onMessage wraps the reply and its script context in a shared PendingReply. It
 * refuses pages other than the interface, parses {command, args} and hands both to runCommand with
 * a callback that settles the page's promise. A string result reaches the page as a script string,
 * any other value as parsed JSON text, and an error as the rejection message.
 */
#include "linux/command_bridge.hpp"

#include <memory>

#include "policy/host_identity.hpp"
#include "policy/navigation_rules.hpp"

namespace vellit::host {

namespace {

constexpr std::string_view kMalformedCallText = "malformed host call";
constexpr std::string_view kForeignPageText = "host commands are only available to the interface";

// Heap data for one connected view: the view is read for its current URI on each message and the
// context goes to every command; the signal's destroy notify frees it.
struct Bridge {
  WebKitWebView* view;
  CommandContext& context;
};

// The page's pending promise and the script context its result is built in; both stay
// alive until the command answers, which may be later and after other calls.
struct PendingReply {
  WebKitScriptMessageReply* reply;
  JSCContext* scripts;

  // Takes its own references so the reply and context outlive the signal handler; copying is
  // deleted because two copies would release the same references twice.
  PendingReply(WebKitScriptMessageReply* r, JSCContext* c)
      : reply(webkit_script_message_reply_ref(r)), scripts(JSC_CONTEXT(g_object_ref(c))) {}
  PendingReply(const PendingReply&) = delete;
  PendingReply& operator=(const PendingReply&) = delete;
  ~PendingReply() {
    webkit_script_message_reply_unref(reply);
    g_object_unref(scripts);
  }
};

JSCValue* toScriptValue(JSCContext* scripts, const Json& value) {
  if (value.is_string()) {
    // Whole files travel as strings: handed over as they are, without a JSON round trip.
    const auto& text = value.get_ref<const std::string&>();
    GBytes* bytes = g_bytes_new(text.data(), text.size());
    JSCValue* result = jsc_value_new_string_from_bytes(scripts, bytes);
    g_bytes_unref(bytes);
    return result;
  }
  // With the replace handler, invalid UTF-8 in a string becomes replacement characters instead of
  // throwing; for example {"a":1} is dumped as text and parsed again in the page's context.
  const std::string json = value.dump(-1, ' ', false, Json::error_handler_t::replace);
  return jsc_value_new_from_json(scripts, json.c_str());
}

// Called exactly once per message, either at once or from the command's callback; the value
// created here is released after being handed to the reply.
void answer(const PendingReply& pending, const CommandResult& result) {
  if (!result.ok()) {
    webkit_script_message_reply_return_error_message(pending.reply, result.error.c_str());
    return;
  }
  JSCValue* value = toScriptValue(pending.scripts, result.value);
  webkit_script_message_reply_return_value(pending.reply, value);
  g_object_unref(value);
}

// The call the page posted: {command, args} as JSON text.
Json parseCall(JSCValue* message) {
  // A non-string message, unparseable text or an object without a string "command" all yield null,
  // which onMessage answers as malformed.
  if (!jsc_value_is_string(message)) return nullptr;
  gchar* text = jsc_value_to_string(message);
  Json call = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  g_free(text);
  if (!call.is_object() || !call.contains("command") || !call["command"].is_string()) return nullptr;
  return call;
}

gboolean onMessage(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply, gpointer data) {
  auto& bridge = *static_cast<Bridge*>(data);
  // Shared so the command's callback can keep the promise alive after this handler returns.
  auto pending = std::make_shared<PendingReply>(reply, jsc_value_get_context(message));
  const char* pageUri = webkit_web_view_get_uri(bridge.view);
  // Checked before the call is parsed, so every page that is not the interface gets the same
  // refusal whatever it posted.
  if (pageUri == nullptr || !isInterfaceUri(pageUri)) {
    answer(*pending, CommandResult::failure(std::string(kForeignPageText)));
    return TRUE;
  }
  Json call = parseCall(message);
  if (call.is_null()) {
    answer(*pending, CommandResult::failure(std::string(kMalformedCallText)));
    return TRUE;
  }
  // A call without "args" gets an empty object; any other args value is passed on unchecked.
  Json args = call.contains("args") ? std::move(call["args"]) : Json::object();
  runCommand(bridge.context, call["command"].get<std::string>(), std::move(args),
             [pending](const CommandResult& result) { answer(*pending, result); });
  // TRUE in every branch because each message is answered, now or by the callback.
  return TRUE;
}

}  // namespace

void connectCommandBridge(WebKitWebView* view, CommandContext& context) {
  WebKitUserContentManager* contents = webkit_web_view_get_user_content_manager(view);
  webkit_user_content_manager_register_script_message_handler_with_reply(contents, kBridgeHandlerName, nullptr);
  // The detailed signal makes only messages for this handler reach onMessage.
  const std::string signal = std::string("script-message-with-reply-received::") + kBridgeHandlerName;
  // Lives as long as the view's content manager may deliver messages.
  g_signal_connect_data(contents, signal.c_str(), G_CALLBACK(onMessage), new Bridge{view, context},
                        [](gpointer bridge, GClosure*) { delete static_cast<Bridge*>(bridge); }, GConnectFlags{});
}

}  // namespace vellit::host
