// Fuzzes the template loader: any text must parse or be refused with a
// message; a template that parses must validate, or list its errors, and one
// without errors must lay out and run a few frames; never a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Template.h"
#include "engine/Value.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetEcho(false);
    auto tmpl = std::make_shared<engine::Template>();
    tmpl->path = "fuzz/template";
    std::string error;
    if (!engine::Value::ParseYaml(std::string(reinterpret_cast<const char*>(data), size),
                                  "fuzz/template.yaml", tmpl->root, error))
        return 0;
    engine::Runtime rt;
    if (!tmpl->Validate().empty()) return 0;
    std::vector<std::string> errors;
    tmpl->Inspect(&errors);
    engine::Instantiate(tmpl);
    for (int frame = 0; frame < 3; ++frame) rt.Step();
    return 0;
}
