// Array and list containers with the framework's interfaces. Arrays keep
// their elements in a std::vector; lists keep insertion order in linked nodes
// whose POSITION stays valid until that element is removed.
//
// An index outside the array, a null POSITION where an element is needed, or
// the head or tail of an empty list throws (std::out_of_range or
// std::invalid_argument) instead of touching memory that is not there.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "OrvString.h"
#include "OrvTypes.h"

namespace orv {
struct PositionTag;
}
// Opaque handle of a list element.
typedef orv::PositionTag* POSITION;

template <typename TYPE, typename ARG_TYPE = const TYPE&>
class CArray {
 public:
  CArray() = default;

  INT_PTR GetSize() const { return static_cast<INT_PTR>(m_data.size()); }
  INT_PTR GetCount() const { return GetSize(); }
  INT_PTR GetUpperBound() const { return GetSize() - 1; }
  bool IsEmpty() const { return m_data.empty(); }

  // New elements are value-initialised; growBy only tunes allocation.
  void SetSize(INT_PTR newSize, INT_PTR growBy = -1) {
    (void)growBy;
    if (newSize < 0) throw std::invalid_argument("CArray::SetSize: negative size");
    m_data.resize(static_cast<size_t>(newSize));
  }
  void FreeExtra() { m_data.shrink_to_fit(); }
  void RemoveAll() { m_data.clear(); }

  const TYPE& GetAt(INT_PTR index) const { return m_data.at(Index(index)); }
  TYPE& GetAt(INT_PTR index) { return m_data.at(Index(index)); }
  void SetAt(INT_PTR index, ARG_TYPE element) { m_data.at(Index(index)) = element; }
  TYPE& ElementAt(INT_PTR index) { return m_data.at(Index(index)); }
  const TYPE& ElementAt(INT_PTR index) const { return m_data.at(Index(index)); }
  const TYPE& operator[](INT_PTR index) const { return GetAt(index); }
  TYPE& operator[](INT_PTR index) { return GetAt(index); }
  const TYPE* GetData() const { return m_data.data(); }
  TYPE* GetData() { return m_data.data(); }

  // Grows the array (value-initialising the gap) when index lies beyond it.
  void SetAtGrow(INT_PTR index, ARG_TYPE element) {
    const size_t i = Index(index, true);
    if (i >= m_data.size()) {
      TYPE copy(element);  // element may refer into the array
      m_data.resize(i + 1);
      m_data[i] = std::move(copy);
    } else {
      m_data[i] = element;
    }
  }
  INT_PTR Add(ARG_TYPE element) {
    m_data.push_back(element);
    return GetSize() - 1;
  }
  // The index of the first appended element.
  INT_PTR Append(const CArray& src) {
    const INT_PTR first = GetSize();
    if (&src == this) {
      std::vector<TYPE> copy(m_data);
      m_data.insert(m_data.end(), copy.begin(), copy.end());
    } else {
      m_data.insert(m_data.end(), src.m_data.begin(), src.m_data.end());
    }
    return first;
  }
  void Copy(const CArray& src) {
    if (&src != this) m_data = src.m_data;
  }
  // An index beyond the end grows the array up to it first.
  void InsertAt(INT_PTR index, ARG_TYPE element, INT_PTR count = 1) {
    const size_t i = Index(index, true);
    if (count < 0) throw std::invalid_argument("CArray::InsertAt: negative count");
    TYPE copy(element);
    if (i > m_data.size()) m_data.resize(i);
    m_data.insert(m_data.begin() + static_cast<std::ptrdiff_t>(i), static_cast<size_t>(count), copy);
  }
  void InsertAt(INT_PTR startIndex, const CArray* src) {
    const size_t i = Index(startIndex, true);
    if (!src) throw std::invalid_argument("CArray::InsertAt: no array");
    std::vector<TYPE> copy(src->m_data);
    if (i > m_data.size()) m_data.resize(i);
    m_data.insert(m_data.begin() + static_cast<std::ptrdiff_t>(i), copy.begin(), copy.end());
  }
  void RemoveAt(INT_PTR index, INT_PTR count = 1) {
    const size_t i = Index(index);
    if (count < 0 || static_cast<size_t>(count) > m_data.size() - i)
      throw std::out_of_range("CArray::RemoveAt: beyond the end");
    const auto first = m_data.begin() + static_cast<std::ptrdiff_t>(i);
    m_data.erase(first, first + static_cast<std::ptrdiff_t>(count));
  }

  auto begin() { return m_data.begin(); }
  auto end() { return m_data.end(); }
  auto begin() const { return m_data.begin(); }
  auto end() const { return m_data.end(); }

 private:
  size_t Index(INT_PTR index, bool mayGrow = false) const {
    if (index < 0 || (!mayGrow && static_cast<size_t>(index) >= m_data.size()))
      throw std::out_of_range("CArray: index outside the array");
    return static_cast<size_t>(index);
  }

  std::vector<TYPE> m_data;
};

class CStringArray : public CArray<CString, const CString&> {};
class CUIntArray : public CArray<UINT, UINT> {};
class CDWordArray : public CArray<DWORD, DWORD> {};
class CWordArray : public CArray<WORD, WORD> {};
class CByteArray : public CArray<BYTE, BYTE> {};
class CPtrArray : public CArray<void*, void*> {};

template <typename TYPE, typename ARG_TYPE = const TYPE&>
class CList {
 public:
  CList() = default;
  CList(const CList& other) { AddTail(&other); }
  CList& operator=(const CList& other) {
    if (this != &other) {
      CList copy(other);
      Swap(copy);
    }
    return *this;
  }
  CList(CList&& other) noexcept { Swap(other); }
  CList& operator=(CList&& other) noexcept {
    if (this != &other) {
      RemoveAll();
      Swap(other);
    }
    return *this;
  }
  ~CList() { RemoveAll(); }

  INT_PTR GetCount() const { return m_count; }
  INT_PTR GetSize() const { return m_count; }
  bool IsEmpty() const { return m_count == 0; }

  TYPE& GetHead() { return NonEmpty(m_head)->data; }
  const TYPE& GetHead() const { return NonEmpty(m_head)->data; }
  TYPE& GetTail() { return NonEmpty(m_tail)->data; }
  const TYPE& GetTail() const { return NonEmpty(m_tail)->data; }

  TYPE RemoveHead() {
    Node* node = NonEmpty(m_head);
    TYPE value(std::move(node->data));
    Unlink(node);
    return value;
  }
  TYPE RemoveTail() {
    Node* node = NonEmpty(m_tail);
    TYPE value(std::move(node->data));
    Unlink(node);
    return value;
  }

  POSITION AddHead(ARG_TYPE element) { return Link(new Node(element), nullptr, m_head); }
  POSITION AddTail(ARG_TYPE element) { return Link(new Node(element), m_tail, nullptr); }
  // Copies every element of the other list (which may be this one).
  void AddHead(const CList* other) {
    if (!other) throw std::invalid_argument("CList::AddHead: no list");
    CList copy(*other);
    for (Node* n = copy.m_tail; n; n = n->prev) AddHead(n->data);
  }
  void AddTail(const CList* other) {
    if (!other) throw std::invalid_argument("CList::AddTail: no list");
    const INT_PTR count = other->m_count;
    Node* n = other->m_head;
    for (INT_PTR i = 0; i < count; ++i, n = n->next) AddTail(n->data);
  }

  void RemoveAll() {
    Node* n = m_head;
    while (n) {
      Node* next = n->next;
      delete n;
      n = next;
    }
    m_head = m_tail = nullptr;
    m_count = 0;
  }

  POSITION GetHeadPosition() const { return ToPos(m_head); }
  POSITION GetTailPosition() const { return ToPos(m_tail); }
  // The element at pos; pos moves to the next one (NULL after the last).
  TYPE& GetNext(POSITION& pos) {
    Node* node = At(pos);
    pos = ToPos(node->next);
    return node->data;
  }
  const TYPE& GetNext(POSITION& pos) const {
    Node* node = At(pos);
    pos = ToPos(node->next);
    return node->data;
  }
  TYPE& GetPrev(POSITION& pos) {
    Node* node = At(pos);
    pos = ToPos(node->prev);
    return node->data;
  }
  const TYPE& GetPrev(POSITION& pos) const {
    Node* node = At(pos);
    pos = ToPos(node->prev);
    return node->data;
  }
  TYPE& GetAt(POSITION pos) { return At(pos)->data; }
  const TYPE& GetAt(POSITION pos) const { return At(pos)->data; }
  void SetAt(POSITION pos, ARG_TYPE element) { At(pos)->data = element; }
  // pos is invalid afterwards.
  void RemoveAt(POSITION pos) { Unlink(At(pos)); }

  // A NULL pos inserts at the head (InsertBefore) or the tail (InsertAfter).
  POSITION InsertBefore(POSITION pos, ARG_TYPE element) {
    if (!pos) return AddHead(element);
    Node* at = At(pos);
    return Link(new Node(element), at->prev, at);
  }
  POSITION InsertAfter(POSITION pos, ARG_TYPE element) {
    if (!pos) return AddTail(element);
    Node* at = At(pos);
    return Link(new Node(element), at, at->next);
  }

  // The first element equal to value after startAfter (from the head when NULL).
  POSITION Find(ARG_TYPE value, POSITION startAfter = nullptr) const {
    Node* n = startAfter ? At(startAfter)->next : m_head;
    for (; n; n = n->next)
      if (n->data == value) return ToPos(n);
    return nullptr;
  }
  // NULL when index is outside the list.
  POSITION FindIndex(INT_PTR index) const {
    if (index < 0 || index >= m_count) return nullptr;
    Node* n = m_head;
    while (index-- > 0) n = n->next;
    return ToPos(n);
  }

 private:
  struct Node {
    explicit Node(ARG_TYPE value) : data(value) {}
    Node* prev = nullptr;
    Node* next = nullptr;
    TYPE data;
  };

  static POSITION ToPos(Node* node) { return reinterpret_cast<POSITION>(node); }
  static Node* At(POSITION pos) {
    if (!pos) throw std::invalid_argument("CList: NULL position");
    return reinterpret_cast<Node*>(pos);
  }
  static Node* NonEmpty(Node* node) {
    if (!node) throw std::out_of_range("CList: the list is empty");
    return node;
  }
  POSITION Link(Node* node, Node* prev, Node* next) {
    node->prev = prev;
    node->next = next;
    (prev ? prev->next : m_head) = node;
    (next ? next->prev : m_tail) = node;
    ++m_count;
    return ToPos(node);
  }
  void Unlink(Node* node) {
    (node->prev ? node->prev->next : m_head) = node->next;
    (node->next ? node->next->prev : m_tail) = node->prev;
    --m_count;
    delete node;
  }
  void Swap(CList& other) noexcept {
    std::swap(m_head, other.m_head);
    std::swap(m_tail, other.m_tail);
    std::swap(m_count, other.m_count);
  }

  Node* m_head = nullptr;
  Node* m_tail = nullptr;
  INT_PTR m_count = 0;
};

class CStringList : public CList<CString, const CString&> {};
