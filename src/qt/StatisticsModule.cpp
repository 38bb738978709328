/*
 * Finds the module's entry function by name, calls it and caches the function table it returns.
 */
#include "qt/StatisticsModule.h"

#include "win/Module.h"

namespace qt {

const StatisticsModule* Statistics() {
    static const StatisticsModule* loaded = nullptr;
    // A failed load leaves this null, so the next call tries again.
    if (!loaded) {
        using Entry = const StatisticsModule* (*)();
        if (auto entry = reinterpret_cast<Entry>(
                win::LoadModuleEntry(VORLIX_STATISTICS_MODULE, VORLIX_INSTALLED_STATISTICS_MODULE,
                                     "vorlix_statistics_module")))
            loaded = entry();
    }
    return loaded;
}

}  // namespace qt
