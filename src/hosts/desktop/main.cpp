#include <cstdio>
#include <exception>

#include "hosts/desktop/desktop_host.h"
#include "hosts/native/paths.h"

int main() try {
    RequireShippedData();
    DesktopHost(DesktopHost::DefaultHome()).Run();
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "cellvane: %s\n", error.what());
    return 1;
}
