#include "remembered_lookups.h"

#include <cstring>

#include "equilibrium_system.h"

namespace {

// Longer names, which no cell hands over, are looked up every time.
constexpr size_t LongestRemembered = 255;

struct RememberedName {
    bool known;
    char text[LongestRemembered + 1];
    SpeciesMatches matches;
};

RememberedName Remembered[MaxEquilibriumSpecies];

}  // namespace

void ResolveSpeciesAt(int32_t place, const char* name, SpeciesMatches* matches) {
    RememberedName* entry = place >= 0 && place < MaxEquilibriumSpecies ? &Remembered[place] : nullptr;
    if (entry != nullptr && entry->known && std::strcmp(entry->text, name) == 0) {
        *matches = entry->matches;
        return;
    }
    ResolveSpecies(name, matches);
    if (entry == nullptr) return;
    const size_t length = std::strlen(name);
    entry->known = length <= LongestRemembered;
    if (!entry->known) return;
    std::memcpy(entry->text, name, length + 1);
    entry->matches = *matches;
}
