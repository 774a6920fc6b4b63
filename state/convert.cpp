// Placeholder until this room is built.
#include "state/convert.h"

namespace nl {
double val(const std::string&) { return 0; }
double Int(double v) { return v; }
double vbmod(double, double) { return 0; }
}  // namespace nl
