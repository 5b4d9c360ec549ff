/*
 * Keeps the one Links object that callers share, made on first use.
 */
#include "input/InputLinks.h"

namespace input_links {

Links& Current() {
  static Links links;
  return links;
}

}  // namespace input_links
