/*
 * Derives labels, keys, flags and destinations from a way's fields and from handler names,
 * changing nothing.
 */
#include "StageWay.h"

#include <cctype>

namespace murkhold_app {

namespace {
constexpr std::string_view kWayPointPrefix = "OnClickWayPoint_";
}

std::string StageWay::Label() const {
    if (kind == Kind::Arrow) return direction;
    if (!handler.method.empty()) return handler.ToString();
    // Without a slash the search gives npos, and npos + 1 wraps to 0, so the whole path is
    // returned.
    return path.substr(path.find_last_of('/') + 1);
}

std::string StageWay::Describe() const {
    return (kind == Kind::Arrow ? "arrow " : "tap ") + Label();
}

// The destination is left out, so a way keeps its key after the planner has corrected where it
// leads.
std::string StageWay::Key() const {
    if (kind == Kind::Arrow) return "arrow " + direction;
    return "door " + path + " " + handler.ToString();
}

std::string StageWay::GateFlag() const {
    const size_t colon = gate.find(':');
    // With no colon, npos makes substr take the whole gate.
    std::string flag = gate.substr(0, colon);
    while (!flag.empty() && flag.back() == ' ') flag.pop_back();
    return flag;
}

int StageWay::DestinationOf(const std::string& method, const engine::MethodArg& arg, int leads_to) {
    // An explicit leads_to wins over the argument: OnClickArrow(3) with leads_to 8 gives 8.
    if (leads_to > 0) return leads_to;
    if (const int* n = std::get_if<int>(&arg); n && method == "OnClickArrow" && *n > 0) return *n;
    return 0;
}

std::string StageWay::ArrowDirectionOf(const std::string& method) {
    if (!method.starts_with(kWayPointPrefix)) return "";
    std::string d = method.substr(kWayPointPrefix.size());
    for (char& c : d) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return d;
}

std::string StageWay::ArrowHandler(const std::string& direction) {
    std::string d = direction;
    if (!d.empty()) d[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(d[0])));
    return std::string(kWayPointPrefix) + d;
}

}  // namespace murkhold_app
