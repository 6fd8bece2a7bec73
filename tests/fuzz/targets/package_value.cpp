// No value in the package table takes coins or boosters away from a buyer.
#include "fuzz/support/fuzz_target.h"
#include "game/monetisation/packages/package_data.h"

std::vector<std::string> Seeds() {
    return {"G|600", "G|1500_0|3_1|3_2|3_3|0_4|0_5|0", "G|2147483647_0|2147483647_0|1_1|1_1|-1_2|0_2|9"};
}

void Fuzz(std::string_view input) {
    const Bundle bundle = Bundle::Parse(input);
    Require(bundle.Gold >= 0 && bundle.Hammer >= 0 && bundle.Swap >= 0 && bundle.Refresh >= 0, "no amount is negative");
}
