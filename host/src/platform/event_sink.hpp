#pragma once

#include <string_view>

#include "commands/command_result.hpp"

namespace vellit::host {

// Host-to-page events ("open-file", "close-requested", "window-resized"). An event
// reaches the listeners the page has registered when it is sent; one sent before the
// page said it is ready, or with no listener for it, is lost.
class EventSink {
 public:
  virtual ~EventSink() = default;
  virtual void emit(std::string_view event, const Json& payload) = 0;
  // The page now in the view has installed its event channel.
  virtual void pageReady() = 0;
};

}  // namespace vellit::host
