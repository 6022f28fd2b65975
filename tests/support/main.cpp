#include "support/engine_test.h"

namespace {

/// The engine's statics are never reset, so two tests cannot share a process.
class OneTestOnly final : public testing::Environment {
  void SetUp() override {
    ASSERT_EQ(testing::UnitTest::GetInstance()->test_to_run_count(), 1)
        << "Each test needs a process of its own: run them through ctest, or name one with --gtest_filter.";
    test::SetUpEngine();
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::AddGlobalTestEnvironment(new OneTestOnly);
  return RUN_ALL_TESTS();
}
