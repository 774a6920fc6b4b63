// Placeholder until this room is built.
#include "state/numtext.h"

namespace nl {
std::string numtext(double) { return {}; }
}  // namespace nl
