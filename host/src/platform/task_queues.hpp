#pragma once

#include <functional>

namespace vellit::host {

// Where a command runs. The main thread owns the window; file commands run one at a
// time in the order they arrive, apart from the window, so a large save does not freeze
// it; secret-store calls likewise in their own order; the assistant's programs each on a
// worker thread of their own, as many at once as the interface starts.
enum class RunsOn { MainThread, FileQueue, SecretQueue, WorkerPool };

class TaskQueues {
 public:
  using Task = std::function<void()>;
  virtual ~TaskQueues() = default;
  // Runs `task` on `queue` (never RunsOn::MainThread).
  virtual void post(RunsOn queue, Task task) = 0;
  // Runs `task` on the main thread, after what it is doing now.
  virtual void toMainThread(Task task) = 0;
};

}  // namespace vellit::host
