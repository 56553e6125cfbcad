/*
 * Checks the assets built into the program against the interface build folder named by
 * VELLIT_UI_DIST. findAsset maps a URL path to a body and a MIME type, mimeTypeFor picks the type
 * by extension, and the content security policy is checked as a string.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "policy/content_security_policy.hpp"
#include "assets/embedded_assets.hpp"

namespace {

namespace fs = std::filesystem;
using vellit::host::findAsset;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(EmbeddedAssets, EveryBuiltFileIsServedUnchanged) {
  const fs::path dist = VELLIT_UI_DIST;
  std::size_t count = 0;
  for (const auto& entry : fs::recursive_directory_iterator(dist)) {
    if (!entry.is_regular_file()) continue;
    // Turns each file into the URL path it is served under, with a leading slash and forward
    // slashes, so media/f.woff2 becomes /media/f.woff2.
    const std::string path = (fs::path("/") / fs::relative(entry.path(), dist)).generic_string();
    const auto asset = findAsset(path);
    ASSERT_TRUE(asset) << path;
    EXPECT_EQ(asset->body, readFile(entry.path())) << path;
    ++count;
  }
  // Matching counts show that nothing is embedded beyond the files found above.
  EXPECT_EQ(count, vellit::host::embeddedFiles().size());
}

TEST(EmbeddedAssets, RootAndQueriesNameThePage) {
  const auto root = findAsset("/");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->mimeType, "text/html; charset=utf-8");
  EXPECT_NE(root->body.find("<app-root"), std::string::npos);
  // The query is dropped, and / names the same page as /index.html.
  EXPECT_EQ(findAsset("/index.html?v=2")->body, root->body);
  EXPECT_FALSE(findAsset("/missing.js"));
  EXPECT_FALSE(findAsset("/../etc/passwd"));
}

TEST(EmbeddedAssets, MimeTypesFollowExtensions) {
  const std::pair<const char*, const char*> cases[] = {
      {"/a.js", "text/javascript; charset=utf-8"}, {"/vellit-core.wasm", "application/wasm"},
      {"/s.css", "text/css; charset=utf-8"},       {"/media/f.woff2", "font/woff2"},
      {"/favicon.ico", "image/x-icon"},            {"/blob.bin", "application/octet-stream"},
  };
  for (const auto& [path, type] : cases) EXPECT_EQ(vellit::host::mimeTypeFor(path), type) << path;
}

TEST(ContentSecurityPolicy, AllowsTheEngineButNoEval) {
  const std::string_view policy = vellit::host::kContentSecurityPolicy;
  EXPECT_NE(policy.find("script-src 'self' 'wasm-unsafe-eval';"), std::string_view::npos);
  // The leading quote is part of the search, so the allowed 'wasm-unsafe-eval' does not match
  // here.
  EXPECT_EQ(policy.find("'unsafe-eval'"), std::string_view::npos);
  EXPECT_NE(policy.find("connect-src 'self' https: http://127.0.0.1:* http://localhost:*;"), std::string_view::npos);
}

}  // namespace
