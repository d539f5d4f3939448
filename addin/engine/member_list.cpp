/*
 * Reads a mixture's members from a MemberSource. ReadMember turns one position into a weighted
 * member and says whether it counts, KeepMember stores members in a fixed array while counting all
 * of them, and ReadNextMember continues past that array.
 */
#include "member_list.h"

#include "elementary_functions.h"
#include "engine_status.h"
#include "species_properties.h"
#include "thermo_constants.h"
#include "weighted_mean.h"

int32_t ReadMember(const MemberSource& source, int32_t i, WeightedMember* member, bool* counts) {
    *counts = false;
    const double weight = MolecularWeight(source.names[i]);
    if (EngineStatus.code != StatusOk) return EngineStatus.code;
    member->weight = source.fractions[i] * weight;
    member->pressure = source.pressure;
    member->pressureLog = 0;
    if (source.property == InverseProperty::Entropy) {
        member->pressure = PartialPressure(source.pressure, source.fractions[i], source.fractionSum);
        // An entropy member below LowestPressure is skipped with StatusOk, and its records are not
        // resolved.
        if (member->pressure < LowestPressure) return StatusOk;
        member->pressureLog = NaturalLog(member->pressure / ReferencePressure);
    }
    ResolveSpecies(source.names[i], &member->records);
    if (member->records.count == 0) return StatusNotFound;
    *counts = true;
    return StatusOk;
}

void KeepMember(MemberList* list, const WeightedMember& member, int32_t i) {
    if (list->count < KeptMembers) {
        list->kept[list->count] = member;
        // Marks the position after the last stored member, where ReadNextMember can resume once
        // the array is full.
        list->resumeAt = i + 1;
    }
    ++list->count;
}

bool ReadNextMember(const MemberSource& source, int32_t* i, WeightedMember* member) {
    for (; source.names[*i] != nullptr; ++*i) {
        bool counts;
        ReadMember(source, *i, member, &counts);
        if (counts && member->weight > 0) {
            ++*i;
            return true;
        }
    }
    return false;
}
