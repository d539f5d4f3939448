// The members of a temperature search, each as the forward function weighs it: a single
// species, or the members of a mixture that carry weight, in list order.
#pragma once

#include <cstdint>

#include "species_lookup.h"

enum class InverseProperty { Enthalpy, Entropy };

struct WeightedMember {
    double weight;       // x·M as the mixture functions weigh it (1 for a single species), above 0
    double pressure;     // kPa at which its entropy is taken: the (partial) pressure
    double pressureLog;  // entropy: ln(pressure / ReferencePressure), taken once
    SpeciesMatches records;
};

// Where the members come from: a mixture's lists, read as the forward functions read them.
struct MemberSource {
    InverseProperty property;
    const char* const* names;  // ended by null; null for a single species
    const double* fractions;
    double fractionSum;  // entropy: the sum the partial pressures are taken over
    double pressure;     // kPa, entropy
};

// Members are kept up to a fixed number, so a search needs no memory of its own; those
// past it are read again from the lists at each use, slower but the same.
constexpr int32_t KeptMembers = 64;

struct MemberList {
    MemberSource source;
    int32_t count;     // members that carry weight
    int32_t resumeAt;  // list position after the last kept member
    WeightedMember kept[KeptMembers];
};

// Reads member i of the lists: its weight (x·MolecularWeight) and, unless entropy skips
// it for a partial pressure below the lowest, its pressure and records. *counts tells
// whether it takes part. Returns the status the forward function gives for its name:
// MolecularWeight's, or StatusNotFound when no species record carries it.
int32_t ReadMember(const MemberSource& source, int32_t i, WeightedMember* member, bool* counts);

// Appends a member that carries weight, read from list position i.
void KeepMember(MemberList* list, const WeightedMember& member, int32_t i);

// Reads the next member past the kept ones that carries weight, from list position *i
// on; false after the last.
bool ReadNextMember(const MemberSource& source, int32_t* i, WeightedMember* member);

// Calls visit(const WeightedMember&) for each member that carries weight, in list order.
template <class Visit>
void ForEachMember(const MemberList& list, Visit visit) {
    const int32_t kept = list.count < KeptMembers ? list.count : KeptMembers;
    for (int32_t k = 0; k < kept; ++k) visit(list.kept[k]);
    if (list.count <= KeptMembers) return;
    WeightedMember member;
    for (int32_t i = list.resumeAt; ReadNextMember(list.source, &i, &member);) visit(member);
}
