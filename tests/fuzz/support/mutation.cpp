/*
 * Changes one value of a JSON text, picked at random from the root and everything nested in it,
 * and writes the document out again. Text that does not parse, and about one in ten that does,
 * goes to libFuzzer's byte mutator instead. A string value mostly goes through Mutate again, which
 * is how JSON inside a string is changed as JSON.
 */
#include "fuzz/support/mutation.h"

#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/core/json.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

using nlohmann::json;

namespace {

bool OneIn(int chances, Random& random) {
    return random.Next() % chances == 0;
}

template <class Container>
auto AnyOf(Container& container, Random& random) {
    // The container must not be empty, or the remainder would divide by zero.
    return std::next(container.begin(), static_cast<ptrdiff_t>(random.Next() % container.size()));
}

std::string MutateBytes(std::string text) {
    constexpr size_t ROOM_TO_GROW = 64;
    const size_t size = text.size();
    // The byte mutator works in place and may lengthen the text, so the room is added first and
    // then cut to the length it returns.
    text.resize(size + ROOM_TO_GROW);
    text.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(text.data()), size, text.size()));
    return text;
}

json AwkwardValue(Random& random) {
    static const json VALUES = json::parse(R"([
        0, 1, -1, 2, 3, 4, 5, 99, 100, 101, 0.5, 1e-30, 65536, 1000000000, 2147483646, 2147483647, -2147483648,
        4294967296, 9223372036854775807, 1e18, -1e18, 3e38, 1e300, -1e300,
        "", "nan", "inf", "-1", "2147483647", "1e300", null, true, false, [], {}
    ])");
    return *AnyOf(VALUES, random);
}

// The pointers lead into the document itself, so a change to it can leave them dangling; Mutate
// uses just one.
void Gather(json& value, std::vector<json*>& values) {
    values.push_back(&value);
    if (!value.is_structured()) return;
    for (json& child : value) Gather(child, values);
}

void MutateValue(json& value, Random& random) {
    if (value.is_string() && !OneIn(4, random)) {
        value = Mutate(value.get<std::string>(), random);
    } else if (value.is_structured() && !value.empty() && !OneIn(8, random)) {
        const auto child = AnyOf(value, random);
        if (value.is_array() && OneIn(2, random)) {
            value.push_back(json(*child));
        } else {
            value.erase(child);
        }
    } else {
        value = AwkwardValue(random);
    }
}

}  // namespace

std::string Mutate(std::string text, Random& random) {
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || OneIn(10, random)) return MutateBytes(std::move(text));
    std::vector<json*> values;
    Gather(document, values);
    MutateValue(**AnyOf(values, random), random);
    return DumpJson(document);
}
