#include "resolved_mixture.h"

#include <limits>

#include "engine_status.h"
#include "mixture_evaluation.h"
#include "species_properties.h"
#include "weighted_mean.h"

namespace {

// The members as a source for the rules of mixture_evaluation.h.
struct ResolvedMembers {
    ResolvedMixture* mixture;

    bool Has(int32_t i) const { return i < mixture->count; }
    double Fraction(int32_t i) const { return mixture->members[i].fraction; }
    double Weight(int32_t i, int32_t* code) const {
        *code = mixture->members[i].code;
        return mixture->members[i].weight;
    }
    const SpeciesInterval* Interval(int32_t i, double temperature, int32_t* code) const {
        return ResolvedInterval(mixture->members[i].records, temperature, code);
    }
    // The fractions were checked when they were resolved; the pressure comes first.
    int32_t CheckFractions(double pressure, double* fractionSum, int32_t* failed) const {
        const bool inRange = PressureInRange(pressure);
        *fractionSum = inRange ? mixture->fractionSum : 0;
        *failed = inRange ? mixture->fractionMember : 0;
        return inRange ? mixture->fractionCode : StatusPressureOutOfRange;
    }
    double PartialPressure(int32_t i, double pressure, double fractionSum) const {
        MixtureMember& member = mixture->members[i];
        if (!(pressure == member.totalPressure)) {
            member.totalPressure = pressure;
            member.partialPressure = ::PartialPressure(pressure, member.fraction, fractionSum);
        }
        return member.partialPressure;
    }
    double PressureLog(int32_t i, double pressure) const { return mixture->members[i].pressureLog.Of(pressure); }
};

}  // namespace

void ResolveMixture(const char* const* names, const double* fractions, MixtureMember* members,
                    ResolvedMixture* mixture) {
    int32_t count = 0;
    for (int32_t i = 0; names[i] != nullptr; ++i, ++count) {
        MixtureMember& member = members[i];
        member.fraction = fractions[i];
        member.weight = MolecularWeight(names[i]);
        member.code = EngineStatus.code;
        member.records.count = 0;
        if (member.code == StatusOk) ResolveSpecies(names[i], &member.records);
        member.totalPressure = std::numeric_limits<double>::quiet_NaN();
        member.pressureLog = PressureLogCache();
    }
    mixture->count = count;
    mixture->members = members;
    mixture->fractionCode = CheckEntropyFractions(names, fractions, ReferencePressure, &mixture->fractionSum,
                                                  &mixture->fractionMember);
}

double ResolvedMixtureSpecificHeat(ResolvedMixture* mixture, double temperature) {
    ResolvedMembers members{mixture};
    return MixtureSpecificHeatOf(members, temperature);
}

double ResolvedMixtureEnthalpy(ResolvedMixture* mixture, double temperature) {
    ResolvedMembers members{mixture};
    return MixtureEnthalpyOf(members, temperature);
}

double ResolvedMixtureEntropy(ResolvedMixture* mixture, double temperature, double pressure) {
    ResolvedMembers members{mixture};
    return MixtureEntropyOf(members, temperature, pressure);
}
