#pragma once
// The plain name of a C++ type ("ActorManager"), for names shown to people.
#include <string>
#include <typeinfo>

std::string DemangledName(const std::type_info& type);

template <typename T>
std::string TypeNameOf() {
  return DemangledName(typeid(T));
}
