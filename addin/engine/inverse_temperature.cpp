#include "inverse_temperature.h"

#include <cmath>
#include <cstdint>

#include "elementary_functions.h"
#include "engine_status.h"
#include "member_list.h"
#include "temperature_root.h"
#include "thermo_constants.h"
#include "weighted_mean.h"

namespace {

// Where every member read so far has a record. No name's records leave a gap between
// their lowest and highest temperature (a test holds the table to it), so the ends tell.
struct TemperatureRange {
    double low = -INFINITY, high = INFINITY;

    void Narrow(const SpeciesMatches& matches) {
        double least = INFINITY, most = -INFINITY;
        for (int32_t k = 0; k < matches.count; ++k) {
            if (matches.records[k]->tmin < least) least = matches.records[k]->tmin;
            if (matches.records[k]->tmax > most) most = matches.records[k]->tmax;
        }
        if (least > low) low = least;
        if (most < high) high = most;
    }
    bool Empty() const { return !(low <= high); }
};

double Finish(const MemberList& list, const TemperatureRange& range, double value) {
    bool found;
    const double t = RootTemperature(list, value, range.low, range.high, &found);
    return found ? SetStatus(StatusOk, 0, t) : SetStatus(StatusValueOutOfRange, 0, NoValue);
}

double SpeciesTemperature(InverseProperty property, const char* name, double value, double pressure) {
    MemberList list;
    list.source = {property, nullptr, nullptr, 0, pressure};
    list.count = 1, list.resumeAt = 0;
    WeightedMember& member = list.kept[0];
    member.weight = 1, member.pressure = pressure;
    member.pressureLog = property == InverseProperty::Entropy ? NaturalLog(pressure / ReferencePressure) : 0;
    ResolveSpecies(name, &member.records);
    if (member.records.count == 0) return SetStatus(StatusNotFound, 0, NoValue);
    TemperatureRange range;
    range.Narrow(member.records);
    return Finish(list, range, value);
}

// The members in list order, as the forward function reads them after its checks of the
// fractions' signs: each name's weight and records, the range narrowed by each member
// that takes part. Returns StatusOk or the failing member's status, its position in
// *failed.
int32_t ReadMembers(MemberList* list, TemperatureRange* range, WeightedMean* weights, int32_t* failed) {
    const MemberSource& source = list->source;
    list->count = 0, list->resumeAt = 0;
    for (int32_t i = 0; source.names[i] != nullptr; ++i) {
        *failed = i;
        if (source.property == InverseProperty::Enthalpy && source.fractions[i] < 0) return StatusNegativeFraction;
        WeightedMember member;
        bool counts;
        const int32_t code = ReadMember(source, i, &member, &counts);
        if (code != StatusOk) return code;
        if (!counts) continue;
        range->Narrow(member.records);
        if (range->Empty()) return StatusTemperatureOutOfRange;
        weights->Add(member.weight, 0);
        if (member.weight > 0) KeepMember(list, member, i);
    }
    *failed = 0;
    return StatusOk;
}

double MixtureTemperature(MemberList* list, double value) {
    TemperatureRange range;
    WeightedMean weights;
    int32_t failed;
    const int32_t code = ReadMembers(list, &range, &weights, &failed);
    if (code != StatusOk) return SetStatus(code, failed, NoValue);
    if (!weights.HasWeight()) return SetStatus(StatusMolesNotPositive, 0, NoValue);
    // Weights whose sum overflows give no finite value at any temperature.
    if (std::isinf(weights.weightSum)) return SetStatus(StatusValueOutOfRange, 0, NoValue);
    return Finish(*list, range, value);
}

}  // namespace

double SpeciesTemperatureFromEnthalpy(const char* name, double enthalpy) {
    return SpeciesTemperature(InverseProperty::Enthalpy, name, enthalpy, ReferencePressure);
}

double SpeciesTemperatureFromEntropy(const char* name, double entropy, double pressure) {
    if (!PressureInRange(pressure)) return SetStatus(StatusPressureOutOfRange, 0, NoValue);
    return SpeciesTemperature(InverseProperty::Entropy, name, entropy, pressure);
}

double MixtureTemperatureFromEnthalpy(const char* const* names, const double* fractions, double enthalpy) {
    MemberList list;
    list.source = {InverseProperty::Enthalpy, names, fractions, 0, ReferencePressure};
    return MixtureTemperature(&list, enthalpy);
}

// The fractions' signs and their sum come first, as in MixtureEntropy.
double MixtureTemperatureFromEntropy(const char* const* names, const double* fractions, double entropy,
                                     double pressure) {
    double fractionSum;
    int32_t failed;
    const int32_t code = CheckEntropyFractions(names, fractions, pressure, &fractionSum, &failed);
    if (code != StatusOk) return SetStatus(code, failed, NoValue);
    // MixtureEntropy's value is then not finite at any temperature.
    if (std::isinf(fractionSum)) return SetStatus(StatusValueOutOfRange, 0, NoValue);
    MemberList list;
    list.source = {InverseProperty::Entropy, names, fractions, fractionSum, pressure};
    return MixtureTemperature(&list, entropy);
}
