// The cloud service's reading of a database request: the first line is the path below
// /v1/db/, the rest the JSON body of a write. A path is a known place or refused with a
// reason; a body is a value of that place's type or refused with a reason.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "cloud/tree/path_table.hpp"
#include "cloud/tree/tree_path.hpp"
#include "cloud/tree/value_type.hpp"
#include "fuzz/scratch_dir.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = leap::fuzz::asText(data, size);
    const std::size_t lineEnd = input.find('\n');
    const std::string_view path = input.substr(0, lineEnd);
    const std::string_view body =
        lineEnd == std::string_view::npos ? std::string_view() : input.substr(lineEnd + 1);

    const leap::cloud::TreePath split = leap::cloud::TreePath::parse(path);
    if (split.ok() && leap::cloud::joinKeys(split.keys) != path) {
        __builtin_trap();
    }
    const leap::cloud::PathLookup lookup = leap::cloud::lookUpPath(path);
    if (lookup.ok() && !split.ok()) {
        __builtin_trap();
    }
    if (!lookup.ok() || !lookup.target.leaf) {
        return 0;
    }
    const nlohmann::json value = nlohmann::json::parse(body, nullptr, false);
    if (value.is_discarded()) {
        return 0;
    }
    const std::optional<std::string> problem =
        leap::cloud::typeProblem(lookup.target.leaf->type, value);
    if (problem && problem->empty()) {
        __builtin_trap();
    }
    return 0;
}
