// Reads any text as a test suite list: it names as many paths as its count says, or says in
// one line why it cannot be used.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "records/FieldReader.h"
#include "records/Quoting.h"
#include "tournament/SuiteList.h"

using namespace tarnwick;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const SuiteListRead read = parseSuiteList(text, "The list");
    if (const auto* paths = std::get_if<std::vector<std::string>>(&read)) {
        FieldReader fields(text);
        const auto count = parseInteger16(fields.numberField().value_or(""));
        if (!count || paths->size() != static_cast<std::size_t>(std::max(*count, 0))) std::abort();
    } else if (holdsControlByte(std::get<SuiteListError>(read).message)) {
        std::abort();
    }
    return 0;
}
