#include "linux/libsecret_store.hpp"

#include <gio/gio.h>
#include <libsecret/secret.h>

#include "policy/host_identity.hpp"

namespace vellit::host {

namespace {

constexpr const char* kNameAttribute = "name";

const SecretSchema* schema() {
  static const SecretSchema kSchema = [] {
    SecretSchema schema{};
    schema.name = "dev.tamsel.VellitLite.Secret";
    schema.flags = SECRET_SCHEMA_NONE;
    schema.attributes[0] = {kNameAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING};
    return schema;
  }();
  return &kSchema;
}

bool noSecretService(const GError* error) {
  if (g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_SERVICE_UNKNOWN) ||
      g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_NAME_HAS_NO_OWNER))
    return true;
  // Some bus daemons answer with a remote error whose name says the same.
  gchar* remote = g_dbus_error_get_remote_error(error);
  const bool unknown = remote != nullptr && g_str_equal(remote, "org.freedesktop.DBus.Error.ServiceUnknown");
  g_free(remote);
  return unknown;
}

// The service runs but has no default keyring (it could not ask the user to make one):
// the default collection's object does not exist.
bool noDefaultCollection(const GError* error) {
  const bool missing = g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_METHOD) ||
                       g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_OBJECT);
  return missing && std::string_view(error->message).find("/org/freedesktop/secrets/collection/") != std::string_view::npos;
}

// The user-facing text of a failed call; the error's own text never holds the secret.
SecretOutcome failed(GError* error) {
  std::string text;
  if (g_error_matches(error, SECRET_ERROR, SECRET_ERROR_IS_LOCKED)) {
    text = kLockedKeyringText;
  } else if (noSecretService(error)) {
    text = kNoSecretServiceText;
  } else if (noDefaultCollection(error)) {
    text = kNoDefaultKeyringText;
  } else {
    text = std::string("The system's secret store failed: ") + error->message;
  }
  g_error_free(error);
  return SecretOutcome::failure(std::move(text));
}

// libsecret would start a bus of its own or fail obscurely without one; asking first
// gives a clear answer.
bool sessionBusReachable() {
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (bus == nullptr) return false;
  g_object_unref(bus);
  return true;
}

}  // namespace

SecretOutcome LibsecretStore::lookup(const std::string& name) const {
  if (!sessionBusReachable()) return SecretOutcome::failure(std::string(kNoSessionBusText));
  GError* error = nullptr;
  gchar* secret = secret_password_lookup_nonpageable_sync(schema(), nullptr, &error, kNameAttribute, name.c_str(),
                                                          nullptr);
  if (error != nullptr) return failed(error);
  if (secret == nullptr) return SecretOutcome::success();
  SecretOutcome outcome = SecretOutcome::success(std::string(secret));
  secret_password_free(secret);  // wipes the copy libsecret made
  return outcome;
}

SecretOutcome LibsecretStore::store(const std::string& name, const std::string& secret) const {
  if (!sessionBusReachable()) return SecretOutcome::failure(std::string(kNoSessionBusText));
  const std::string label = std::string(kProductName) + ": " + name;
  GError* error = nullptr;
  secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr, &error,
                             kNameAttribute, name.c_str(), nullptr);
  if (error != nullptr) return failed(error);
  return SecretOutcome::success();
}

SecretOutcome LibsecretStore::erase(const std::string& name) const {
  if (!sessionBusReachable()) return SecretOutcome::failure(std::string(kNoSessionBusText));
  GError* error = nullptr;
  secret_password_clear_sync(schema(), nullptr, &error, kNameAttribute, name.c_str(), nullptr);
  if (error != nullptr) return failed(error);
  return SecretOutcome::success();  // nothing stored is no failure
}

}  // namespace vellit::host
