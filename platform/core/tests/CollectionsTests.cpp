#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Collections.h"

namespace {

std::vector<std::string> Contents(const CStringList& list) {
  std::vector<std::string> out;
  for (POSITION pos = list.GetHeadPosition(); pos;) out.push_back(list.GetNext(pos).GetString());
  return out;
}

using Strings = std::vector<std::string>;

TEST(ListTest, PositionsStayValidAroundInsertionsAndRemovals) {
  CStringList list;
  const POSITION a = list.AddTail("a");
  const POSITION c = list.AddTail("c");
  list.AddHead("head");
  const POSITION b = list.InsertBefore(c, "b");
  const POSITION d = list.InsertAfter(c, "d");
  list.InsertAfter(nullptr, "tail");
  list.InsertBefore(nullptr, "first");
  EXPECT_EQ(Contents(list), (Strings{"first", "head", "a", "b", "c", "d", "tail"}));

  list.RemoveAt(c);
  EXPECT_EQ(list.GetAt(b), "b");
  EXPECT_EQ(list.GetAt(d), "d");
  POSITION walk = b;
  list.GetNext(walk);
  EXPECT_EQ(walk, d);
  list.GetPrev(walk);
  EXPECT_EQ(walk, b);

  EXPECT_EQ(list.RemoveHead(), "first");
  EXPECT_EQ(list.RemoveTail(), "tail");
  list.SetAt(a, "A");
  EXPECT_EQ(Contents(list), (Strings{"head", "A", "b", "d"}));
  EXPECT_EQ(list.GetCount(), 4);
  EXPECT_EQ(list.GetHead(), "head");
  EXPECT_EQ(list.GetTail(), "d");

  // Walking backwards from the tail and removing while walking.
  Strings backwards;
  for (POSITION pos = list.GetTailPosition(); pos;) {
    const POSITION here = pos;
    backwards.push_back(list.GetPrev(pos).GetString());
    if (backwards.back() == "b") list.RemoveAt(here);
  }
  EXPECT_EQ(backwards, (Strings{"d", "b", "A", "head"}));
  EXPECT_EQ(Contents(list), (Strings{"head", "A", "d"}));

  list.RemoveAll();
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.GetHeadPosition(), nullptr);
  EXPECT_EQ(list.GetTailPosition(), nullptr);
}

TEST(ListTest, FindKeepsFirstMatchAndIndexes) {
  CList<int, int> list;
  for (int v : {5, 7, 5, 9}) list.AddTail(v);
  const POSITION first = list.Find(5);
  EXPECT_EQ(first, list.FindIndex(0));
  EXPECT_EQ(list.Find(5, first), list.FindIndex(2));
  EXPECT_EQ(list.Find(5, list.FindIndex(2)), nullptr);
  EXPECT_EQ(list.Find(8), nullptr);
  EXPECT_EQ(list.FindIndex(4), nullptr);
  EXPECT_EQ(list.FindIndex(-1), nullptr);

  CList<int, int> copy(list);
  copy.AddTail(&copy);  // appending a list to itself doubles it once
  EXPECT_EQ(copy.GetCount(), 8);
  EXPECT_EQ(list.GetCount(), 4);
}

TEST(ListTest, MisuseThrowsInsteadOfCrashing) {
  CList<int, int> list;
  EXPECT_THROW(list.GetHead(), std::out_of_range);
  EXPECT_THROW(list.RemoveTail(), std::out_of_range);
  POSITION none = nullptr;
  EXPECT_THROW(list.GetNext(none), std::invalid_argument);
  EXPECT_THROW(list.RemoveAt(nullptr), std::invalid_argument);
}

TEST(ArrayTest, GrowingInsertingAndRemoving) {
  CUIntArray a;
  EXPECT_EQ(a.Add(1), 0);
  EXPECT_EQ(a.Add(2), 1);
  a.SetAtGrow(4, 5);
  EXPECT_EQ(a.GetSize(), 5);
  EXPECT_EQ(a[3], 0u);
  a.InsertAt(1, 9, 2);
  a.RemoveAt(0);
  EXPECT_EQ(std::vector<UINT>(a.begin(), a.end()), (std::vector<UINT>{9, 9, 2, 0, 0, 5}));
  EXPECT_EQ(a.Append(a), 6);
  EXPECT_EQ(a.GetUpperBound(), 11);
  a.InsertAt(14, 7);  // beyond the end: grows up to it first
  EXPECT_EQ(a.GetSize(), 15);
  EXPECT_EQ(a[14], 7u);

  CStringArray s;
  s.Add("x");
  s.SetAtGrow(2, s[0]);  // an element of the array itself
  EXPECT_EQ(s[2], "x");

  EXPECT_THROW(a.GetAt(15), std::out_of_range);
  EXPECT_THROW(a[-1], std::out_of_range);
  EXPECT_THROW(a.RemoveAt(14, 2), std::out_of_range);
  EXPECT_THROW(a.SetSize(-1), std::invalid_argument);
}

}  // namespace
