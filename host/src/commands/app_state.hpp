// The host's only shared state: the file named on the command line and the interface's
// unsaved-changes flag. Reachable from any thread.
#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace vellit::host {

class AppState {
 public:
  explicit AppState(std::optional<std::string> initialFile) : initialFile_(std::move(initialFile)) {}

  // Hands the initial file out once: later calls, or a call that cannot get the lock,
  // return nothing.
  std::optional<std::string> takeInitialFile() {
    std::unique_lock lock(initialFileMutex_, std::try_to_lock);
    if (!lock.owns_lock()) return std::nullopt;
    return std::exchange(initialFile_, std::nullopt);
  }

  void setDirty(bool dirty) { dirty_.store(dirty); }
  bool dirty() const { return dirty_.load(); }

 private:
  std::mutex initialFileMutex_;
  std::optional<std::string> initialFile_;
  std::atomic<bool> dirty_{false};
};

}  // namespace vellit::host
