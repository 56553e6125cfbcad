// Recently used documents through GTK's recent manager (~/.local/share/recently-used.xbel).
#pragma once

#include "platform/recent_documents.hpp"

namespace vellit::host {

class GtkRecentDocuments final : public RecentDocuments {
 public:
  void add(const std::string& path) override;
};

}  // namespace vellit::host
