#pragma once
// An immutable pair, used by the path-level search as (tile, distance).
#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>

namespace tuple_detail {

template <typename T>
struct IsPointer : std::false_type {};
template <typename T>
struct IsPointer<T*> : std::true_type {};
template <typename T>
struct IsPointer<std::shared_ptr<T>> : std::true_type {};

// Hash as the game has always computed it: an int is its own hash, an absent reference 0.
template <typename T>
std::int32_t HashOf(const T& v) {
  if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
    return static_cast<std::int32_t>(v);
  } else if constexpr (IsPointer<T>::value) {
    if (!v) return 0;
    if constexpr (requires { v->GetHashCode(); }) return v->GetHashCode();
    return static_cast<std::int32_t>(std::hash<const void*>{}(static_cast<const void*>(&*v)));
  } else if constexpr (requires { v.GetHashCode(); }) {
    return v.GetHashCode();
  } else {
    return static_cast<std::int32_t>(std::hash<T>{}(v));
  }
}

template <typename T>
bool ItemEquals(const T& a, const T& b) {
  if constexpr (IsPointer<T>::value) {
    if (!a || !b) return !a && !b;
    if constexpr (requires { *a == *b; }) return *a == *b;
    return a == b;
  } else {
    return a == b;
  }
}

template <typename T>
void AppendText(std::ostringstream& out, const T& v) {
  if constexpr (IsPointer<T>::value) {
    if (!v) return;  // an absent item prints as nothing
    if constexpr (requires { v->ToString(); }) out << v->ToString();
    else out << *v;
  } else if constexpr (requires { v.ToString(); }) {
    out << v.ToString();
  } else if constexpr (std::is_enum_v<T>) {
    out << static_cast<long long>(v);
  } else {
    out << v;
  }
}

}  // namespace tuple_detail

template <typename T1, typename T2>
class Tuple {
 public:
  Tuple(T1 item1, T2 item2) : item1(std::move(item1)), item2(std::move(item2)) {}

  const T1& Item1() const { return item1; }
  const T2& Item2() const { return item2; }

  std::string ToString() const {
    std::ostringstream out;
    out << "Tuple(";
    tuple_detail::AppendText(out, item1);
    out << ", ";
    tuple_detail::AppendText(out, item2);
    out << ")";
    return out.str();
  }

  // 8993 + 23 * hash(Item1) + hash(Item2), wrapping in 32 bits.
  std::int32_t GetHashCode() const {
    std::uint32_t h = 8993u + 23u * static_cast<std::uint32_t>(tuple_detail::HashOf(item1)) +
                      static_cast<std::uint32_t>(tuple_detail::HashOf(item2));
    return static_cast<std::int32_t>(h);
  }

  bool Equals(const Tuple& other) const {
    return tuple_detail::ItemEquals(item1, other.item1) && tuple_detail::ItemEquals(item2, other.item2);
  }
  // Any other kind of object is never equal.
  template <typename Other>
  bool Equals(const Other&) const {
    return false;
  }

  bool operator==(const Tuple& other) const { return Equals(other); }

  template <typename F>
  void Unpack(F&& action) const {
    action(item1, item2);
  }

 private:
  T1 item1;
  T2 item2;
};

// Tuples held by reference: two absent tuples are equal, an absent and a present one not.
template <typename T1, typename T2>
bool TupleEquals(const std::shared_ptr<Tuple<T1, T2>>& a, const std::shared_ptr<Tuple<T1, T2>>& b) {
  if (!a || !b) return !a && !b;
  return a->Equals(*b);
}
