/*
 * Runs a test program's GoogleTest suite with one TestUser for the whole run. A listener resets
 * that user as each test starts, so the tests share the folders but not their contents.
 */
#include <gtest/gtest.h>

#include "support/test_user.h"

namespace {

// Before each test (and its fixture): a new user.
class NewUserForEachTest : public ::testing::EmptyTestEventListener {
 public:
  explicit NewUserForEachTest(skx::support::TestUser& user) : user_(user) {}
  void OnTestStart(const ::testing::TestInfo&) override { user_.Reset(); }

 private:
  skx::support::TestUser& user_;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  skx::support::TestUser user;
  ::testing::UnitTest::GetInstance()->listeners().Append(new NewUserForEachTest(user));
  return RUN_ALL_TESTS();
}
