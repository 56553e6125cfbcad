// Where the view may go. The page in the view holds the host's marker, and with it the
// host's commands, so only the interface itself may ever be shown there.
#pragma once

#include <string_view>

namespace vellit::host {

// True for addresses of the interface's own files ("tamsel://app/…").
bool isInterfaceUri(std::string_view uri);

// True for addresses the user may follow out of the interface into the system's own
// handler (a web browser, a mail program): http, https, mailto and tel, in any letter case.
bool opensOutside(std::string_view uri);

}  // namespace vellit::host
