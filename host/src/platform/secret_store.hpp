// The system's secret store of the current user, where the assistant's API key lives.
// Secrets are never written anywhere else and never logged.
#pragma once

#include <optional>
#include <string>

#include "vellit/result.hpp"

namespace vellit::host {

// A secret store answer: for a lookup the value (nothing when none is stored); for any
// call, a failure as a text meant for the user.
using SecretOutcome = Result<std::optional<std::string>>;

// Secrets filed under a name. Implementations may block and are called from one worker
// thread at a time, in the order the interface asked.
class SecretStore {
 public:
  virtual ~SecretStore() = default;
  virtual SecretOutcome lookup(const std::string& name) const = 0;
  virtual SecretOutcome store(const std::string& name, const std::string& secret) const = 0;
  virtual SecretOutcome erase(const std::string& name) const = 0;
};

}  // namespace vellit::host
