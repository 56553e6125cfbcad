#pragma once

#include <glib.h>

#include "platform/task_queues.hpp"

namespace vellit::host {

// Task queues on GLib thread pools, answering on the default main context. Lives as long
// as the process: tasks may still run when the window is gone.
class GlibTaskQueues final : public TaskQueues {
 public:
  GlibTaskQueues();
  GlibTaskQueues(const GlibTaskQueues&) = delete;
  GlibTaskQueues& operator=(const GlibTaskQueues&) = delete;

  void post(RunsOn queue, Task task) override;
  void toMainThread(Task task) override;

  // Waits until every file and secret-store task posted so far has run, so a save the
  // interface started is finished before the program ends. Programs of the assistant
  // are not waited for. No task may be posted afterwards.
  void finishOrderedWork();

 private:
  GThreadPool* files_;
  GThreadPool* secrets_;
  GThreadPool* workers_;
};

}  // namespace vellit::host
