#include "base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string DemangledName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && text ? text.get() : type.name();
  // Namespaces and enclosing classes are not part of the name.
  if (auto pos = name.rfind("::"); pos != std::string::npos) name = name.substr(pos + 2);
  return name;
}
