#include "linux/glib_task_queues.hpp"

namespace vellit::host {

namespace {

void runTask(gpointer data, gpointer) {
  auto* task = static_cast<TaskQueues::Task*>(data);
  (*task)();
  delete task;
}

gboolean runOnce(gpointer data) {
  runTask(data, nullptr);
  return G_SOURCE_REMOVE;
}

// One thread: tasks run one at a time, in the order they were posted.
GThreadPool* orderedPool() { return g_thread_pool_new(runTask, nullptr, 1, FALSE, nullptr); }

}  // namespace

GlibTaskQueues::GlibTaskQueues()
    : files_(orderedPool()),
      secrets_(orderedPool()),
      // No limit: every program the interface starts runs at once.
      workers_(g_thread_pool_new(runTask, nullptr, -1, FALSE, nullptr)) {}

void GlibTaskQueues::post(RunsOn queue, Task task) {
  GThreadPool* pool = queue == RunsOn::FileQueue ? files_ : queue == RunsOn::SecretQueue ? secrets_ : workers_;
  g_thread_pool_push(pool, new Task(std::move(task)), nullptr);
}

void GlibTaskQueues::finishOrderedWork() {
  for (GThreadPool** pool : {&files_, &secrets_}) {
    g_thread_pool_free(*pool, FALSE, TRUE);
    *pool = nullptr;
  }
}

void GlibTaskQueues::toMainThread(Task task) { g_idle_add_full(G_PRIORITY_DEFAULT, runOnce, new Task(std::move(task)), nullptr); }

}  // namespace vellit::host
