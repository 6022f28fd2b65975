/*
 * Checks the list that borrows its arrays from a pool, and the pool itself. A list gives its array
 * back when it outgrows or releases it, and later lists pick up those same arrays. The tests
 * therefore compare array identity and length as well as content.
 */
#include "baselib/collections/pooled_list.h"

#include "support/engine_test.h"

namespace baselib {
namespace {

using engine::Time;
using List = PooledList<char>;

std::string Text(const List& list) {
  std::string text;
  for (auto walk = list.GetEnumerator(); walk.MoveNext();) text += walk.Current();
  return text;
}

void Fill(List& list, std::string_view text) { list.AddRange(text, static_cast<int>(text.size())); }

TEST(PooledList, GrowsByDoublingAndReusesReleasedArrays) {
  List first, second, third, large;
  for (int i = 1; i <= 33; ++i) {
    first.Add('a');
    EXPECT_EQ(first.buffer->size(), i <= 32 ? 32u : 64u);
  }
  const List::Array array = first.buffer;
  first.Release();
  second.Add('b');
  third.Add('c');
  EXPECT_EQ(second.buffer->size(), 32u);
  // Growing past 32 gave the small array back, and Release gave back the one of 64. The second
  // list took the small one, so the third gets the larger.
  EXPECT_EQ(third.buffer, array);
  large.Reserve(100);
  EXPECT_EQ(large.buffer->size(), 192u);

  EXPECT_EQ(*third.ToArray(), std::vector{'c'});
  // The first ToArray call swapped the buffer for one of exact length, so this call can return the
  // buffer itself.
  EXPECT_EQ(third.ToArray(), third.buffer);
  EXPECT_FALSE(large.ToArray());
}

TEST(PooledList, EditsAndIgnoresBadPositions) {
  List list;
  EXPECT_EQ(list.Pop(), 0);
  Fill(list, "ace");
  list.Insert(1, 'b');
  // A position of -1 appends, giving "abcef". Position 5 is then just past the end, and RemoveAt
  // ignores it.
  list.Insert(-1, 'f');
  list.RemoveAt(5);
  EXPECT_TRUE(list.Remove('c'));
  EXPECT_FALSE(list.Remove('c'));
  EXPECT_EQ(list.Pop(), 'f');
  EXPECT_EQ(Text(list), "abe");
  EXPECT_EQ(list[3], 0);

  const std::string_view digits = "0123456789";
  list.InsertRange(1, 7, digits, 2);
  // Start 9 plus 2 runs past the ten digits. These failed calls leave the list unchanged.
  EXPECT_THROW(list.InsertRange(1, 9, digits, 2), std::invalid_argument);
  EXPECT_THROW(list.InsertRange(1, 11, digits, 1), std::out_of_range);
  EXPECT_THROW(list.InsertRange(6, digits, 1), std::out_of_range);
  EXPECT_EQ(Text(list), "a78be");
}

TEST(PooledList, SortsStably) {
  List list;
  Fill(list, "bcdBCDaA");
  list.Sort([](char left, char right) { return std::tolower(left) - std::tolower(right); });
  EXPECT_EQ(Text(list), "aAbBcCdD");
}

TEST(BufferPool, DropsOnlyLongUnusedArraysOfOddLengths) {
  BufferPool<int> pool;
  // Only the pool still owns a returned array, so the weak pointer expires exactly when the pool
  // drops it.
  const auto lend = [&](int length) {
    const auto array = pool.TakeExactly(length);
    pool.Return(array);
    return std::weak_ptr(array);
  };
  const auto odd = lend(48);
  const auto round = lend(64);
  const auto pass = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      Time::BeginFrame();
      lend(5);
    }
  };
  pass(BufferPool<int>::COLLECT_CONDITION - 1);
  EXPECT_FALSE(odd.expired());
  pass(3);
  EXPECT_TRUE(odd.expired());
  EXPECT_FALSE(round.expired());
}

}  // namespace
}  // namespace baselib
