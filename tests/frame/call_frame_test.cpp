/*
 * Checks the order in which CallFrame guards the body of an export. The outputs and inputs are
 * declared in a chain, and Run then checks the pointers, clears the outputs, runs the body and
 * turns an exception into the code given to the constructor.
 */
#include "frame/call_frame.h"

#include <new>
#include <stdexcept>

#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(CallFrame, MissingPointersFailBeforeAnythingIsWritten) {
  int32_t written = 7;
  char buffer[4] = "abc";
  bool ran = false;
  const auto body = [&] { ran = true; return NV_OK; };
  // Each chain has one bad part: a null input, a buffer of size 0, a null output. The good output
  // beside it must stay untouched.
  EXPECT_EQ(CallFrame(-5).Writes(&written).Reads(nullptr).Run(body), NV_BAD_ARGUMENT);
  EXPECT_EQ(CallFrame(-5).Writes(&written).Buffer(buffer, 0).Run(body), NV_BAD_ARGUMENT);
  EXPECT_EQ(CallFrame(-5).Writes(nullptr).Buffer(buffer, 4).Run(body), NV_BAD_ARGUMENT);
  EXPECT_FALSE(ran);
  EXPECT_EQ(written, 7);
  EXPECT_STREQ(buffer, "abc");
}

TEST(CallFrame, OutputsAreClearedBeforeTheBodyRuns) {
  int32_t written = 7;
  char buffer[4] = "abc";
  const ResultCode result = CallFrame(-5).Writes(&written).Buffer(buffer, 4).Run([&] {
    EXPECT_EQ(written, 0);
    EXPECT_EQ(buffer[0], '\0');
    written = 3;
    return ResultCode{9};
  });
  EXPECT_EQ(result, 9);
  EXPECT_EQ(written, 3);
}

TEST(CallFrame, AnyInternalFailureBecomesTheExportsCodeAndClearsOutputs) {
  int32_t written = 0;
  char buffer[4] = "";
  // Generic over the thrown value, so that a plain int shows that types outside std::exception are
  // caught too.
  const auto throwing = [&](auto thrown) {
    return [&written, &buffer, thrown]() -> ResultCode {
      written = 5;
      buffer[0] = 'z';
      throw thrown;
    };
  };
  EXPECT_EQ(CallFrame(-4).Writes(&written).Buffer(buffer, 4).Run(throwing(std::bad_alloc())), -4);
  EXPECT_EQ(written, 0);
  EXPECT_EQ(buffer[0], '\0');
  EXPECT_EQ(CallFrame(-6).Writes(&written).Run(throwing(std::runtime_error("x"))), -6);
  EXPECT_EQ(CallFrame(1).Run(throwing(42)), 1);
}

}  // namespace
}  // namespace nv
