#pragma once

#include "platform/secret_store.hpp"

namespace vellit::host {

// Secrets in the freedesktop secret service (GNOME Keyring, KWallet …) through
// libsecret, in the default collection, labelled with the product name.
class LibsecretStore final : public SecretStore {
 public:
  SecretOutcome lookup(const std::string& name) const override;
  SecretOutcome store(const std::string& name, const std::string& secret) const override;
  SecretOutcome erase(const std::string& name) const override;
};

inline constexpr std::string_view kNoSessionBusText =
    "The system's secret store cannot be reached: no session bus is running.";
inline constexpr std::string_view kNoSecretServiceText =
    "No secret service is running (such as GNOME Keyring or KWallet), so the API key cannot be kept.";
inline constexpr std::string_view kNoDefaultKeyringText =
    "The secret service has no default keyring to keep the API key in. Create one and try again.";
inline constexpr std::string_view kLockedKeyringText = "The keyring is locked. Unlock it and try again.";

}  // namespace vellit::host
