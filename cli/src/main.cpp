// vellit: the engines of Tamsel Vellit Lite on the command line.
#include <cstdio>
#include <string_view>

namespace {

constexpr std::string_view kUsage =
    "usage: vellit --version\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::printf("vellit %s\n", VELLIT_VERSION);
    return 0;
  }
  std::fputs(kUsage.data(), stderr);
  return 2;
}
