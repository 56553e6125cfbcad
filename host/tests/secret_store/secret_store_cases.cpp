// Cases for the libsecret store, each meant for one situation that run.sh sets up.
#include <gtest/gtest.h>

#include "linux/libsecret_store.hpp"

namespace {

using vellit::host::LibsecretStore;
using vellit::host::SecretOutcome;

constexpr const char* kName = "ai-api-key";

// When the store cannot be reached at all, lookup, store and erase must each fail with the same
// text.
void expectEveryCallFailsWith(std::string_view text) {
  const LibsecretStore store;
  for (const SecretOutcome& outcome : {store.lookup(kName), store.store(kName, "sk-1"), store.erase(kName)}) {
    EXPECT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.error, text);
  }
}

TEST(NoSessionBus, EveryCallSaysSo) { expectEveryCallFailsWith(vellit::host::kNoSessionBusText); }

TEST(NoSecretService, EveryCallSaysSo) { expectEveryCallFailsWith(vellit::host::kNoSecretServiceText); }

// Without a default keyring only storing reports an error; a lookup simply yields no value.
TEST(NoDefaultKeyring, StoringSaysSo) {
  const LibsecretStore store;
  const auto stored = store.store(kName, "sk-1");
  EXPECT_FALSE(stored.ok());
  EXPECT_EQ(stored.error, vellit::host::kNoDefaultKeyringText);
  EXPECT_EQ(store.lookup(kName).value, std::nullopt);
}

TEST(UnlockedKeyring, KeepsReplacesAndForgetsTheKey) {
  const LibsecretStore store;
  EXPECT_TRUE(store.lookup(kName).ok());
  EXPECT_EQ(store.lookup(kName).value, std::nullopt);
  ASSERT_TRUE(store.store(kName, "sk-first").ok());
  // The second store replaces the first, and the surrounding spaces and non-ASCII bytes come back
  // unchanged, so values are neither trimmed nor re-encoded.
  ASSERT_TRUE(store.store(kName, "  sk-\xC3\xA9 second  ").ok());
  // A different name is a separate item, so erasing kName leaves it in place.
  ASSERT_TRUE(store.store("other", "kept apart").ok());
  EXPECT_EQ(store.lookup(kName).value, "  sk-\xC3\xA9 second  ");
  ASSERT_TRUE(store.erase(kName).ok());
  EXPECT_EQ(store.lookup(kName).value, std::nullopt);
  EXPECT_TRUE(store.erase(kName).ok());  // nothing left to forget is no failure
  EXPECT_EQ(store.lookup("other").value, "kept apart");
}

TEST(LockedKeyring, StoringSaysSo) {
  const LibsecretStore store;
  const auto stored = store.store(kName, "sk-1");
  EXPECT_FALSE(stored.ok());
  EXPECT_EQ(stored.error, vellit::host::kLockedKeyringText);
}

}  // namespace
