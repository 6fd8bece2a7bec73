#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "hosts/headless/driver/driver.h"
#include "hosts/native/paths.h"

int main(int argc, char** argv) try {
    RequireShippedData();
    auto harness = std::make_unique<Harness>();
    harness->recordsLog = false;
    Driver::Configure(*harness, std::vector<std::string>(argv + 1, argv + argc));
    harness->Start();
    for (std::string line; harness && std::getline(std::cin, line);) {
        const std::string answer = Driver::Execute(*harness, line);
        // Whoever reads the last answer may start the next run at once, so the storage is let go first.
        if (!harness->runtime) harness.reset();
        std::cout << answer << std::endl;
    }
    if (harness) harness->Quit();
    return 0;
} catch (const std::exception& error) {
    std::cerr << "cellvane-drive: " << error.what() << '\n';
    return 1;
}
