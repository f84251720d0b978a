/*
 * Writes the graph as text from top to bottom: header, one cluster per area, the leftover stages,
 * nodes for destinations without a stage, then the edges. The helpers each return a finished piece
 * and keep no state. Nodes and edges meet only through the name NodeId makes, so both sides must
 * take it from there.
 */
#include "StageMap.h"

#include <set>

namespace murkhold_app {

namespace {

// A DOT string: quotes and backslashes escaped, `lines` joined by DOT's
// line break.
std::string Quote(std::initializer_list<std::string> lines) {
    std::string out = "\"";
    bool first = true;
    for (const std::string& line : lines) {
        // Added outside the escaping loop, which would double the backslash and make DOT show it
        // as text instead of breaking the line.
        if (!first) out += "\\n";
        first = false;
        for (char c : line) {
            if (c == '"' || c == '\\') out += '\\';
            out += c;
        }
    }
    return out + "\"";
}

std::string NodeId(int stage_id) {
    return "s" + std::to_string(stage_id);
}

std::string Node(const StageIndex::Stage& stage) {
    return "    " + NodeId(stage.id) + " [label=" + Quote({std::to_string(stage.id), stage.Name()}) + "];\n";
}

std::string Cluster(const std::string& id, const std::string& label, const std::string& nodes) {
    return "  subgraph " + id + " {\n    label=" + Quote({label}) + ";\n" + nodes + "  }\n";
}

// Gated ways dashed, ways the player's choice leads dotted; both labelled
// with the gate's flag under the direction or handler.
std::string Edge(int from, const StageWay& way) {
    std::string out = "  " + NodeId(from) + " -> " + NodeId(way.to) + " [label=";
    out += way.gate.empty() ? Quote({way.Label()}) : Quote({way.Label(), way.GateFlag()});
    // Tested before the gate's style, so a chosen way with a gate is dotted, not dashed; the flag
    // still stands in its label.
    if (way.chosen) return out + ", style=dotted];\n";
    return out + (way.gate.empty() ? "" : ", style=dashed") + "];\n";
}

}  // namespace

std::string StageMap::Dot(const StageIndex& index, const WorldAreas& areas) {
    std::string out =
        "// The stage graph of Murkhold, read from the stage templates by `murkhold map`.\n"
        "digraph murkhold {\n"
        "  graph [rankdir=LR, newrank=true, fontname=\"Helvetica\", fontsize=12];\n"
        "  node [shape=box, style=rounded, fontname=\"Helvetica\", fontsize=11];\n"
        "  edge [fontname=\"Helvetica\", fontsize=9];\n";
    for (size_t a = 0; a < areas.areas().size(); ++a) {
        const WorldAreas::Area& area = areas.areas()[a];
        std::string nodes;
        // An area may list ids the index lacks. They are passed over here and get a node below
        // only if some way leads to them.
        for (int id : area.stages)
            if (const StageIndex::Stage* stage = index.Find(id)) nodes += Node(*stage);
        // Graphviz draws a box around a subgraph only when its name starts with "cluster".
        out += Cluster("cluster_" + std::to_string(a), area.name, nodes);
    }
    std::string other;
    for (const StageIndex::Stage& stage : index.stages())
        if (!areas.AreaOf(stage.id)) other += Node(stage);
    if (!other.empty()) out += Cluster("cluster_other", "other", other);
    // A set, so several ways to one absent id give one node. Without this node DOT would make one
    // itself, labelled with the bare name such as "s12".
    std::set<int> missing;
    for (const StageIndex::Stage& stage : index.stages())
        for (const StageWay& way : stage.ways)
            if (!index.Find(way.to)) missing.insert(way.to);
    for (int id : missing)
        out += "  " + NodeId(id) + " [label=" + Quote({std::to_string(id), "(no template)"}) +
               ", style=\"rounded,dashed\"];\n";
    for (const StageIndex::Stage& stage : index.stages())
        for (const StageWay& way : stage.ways) out += Edge(stage.id, way);
    return out + "}\n";
}

}  // namespace murkhold_app
