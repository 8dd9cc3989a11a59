/*
 * Holds the process-wide profile cache and a counter for reads.
 */
#include "ini/profile_cache.h"

namespace qm {

uint64_t NewOrigin() {
    static uint64_t last = 0;
    return ++last;
}

ProfileCache& ProfileFileCache() {
    static ProfileCache cache;
    return cache;
}

}  // namespace qm
