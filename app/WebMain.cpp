// The web build's entry point: the page passes its query parameters as
// arguments (`--script FILE`, `--lang en|ja`, `--verbose`).
#include <cstdio>
#include <string>
#include <vector>

#include "Web.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    murkhold_app::WebOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const bool has_value = i + 1 < args.size();
        if (args[i] == "--script" && has_value) {
            options.script = args[++i];
        } else if (args[i] == "--lang" && has_value && (args[i + 1] == "en" || args[i + 1] == "ja")) {
            options.lang = args[++i];
        } else if (args[i] == "--verbose") {
            options.verbose = true;
        } else {
            std::fprintf(stderr, "murkhold: unknown page option %s\n", args[i].c_str());
        }
    }
    return murkhold_app::RunWeb(options);
}
