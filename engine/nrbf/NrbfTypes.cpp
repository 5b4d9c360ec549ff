/*
 * Gives the word that messages use for a primitive type, or "?" for other values.
 */
#include "engine/nrbf/NrbfTypes.h"

namespace engine::nrbf {

const char* PrimitiveName(PrimitiveType p) {
  switch (p) {
    case PrimitiveType::Boolean: return "bool";
    case PrimitiveType::Int32: return "int";
    case PrimitiveType::Single: return "float";
  }
  return "?";
}

}  // namespace engine::nrbf
