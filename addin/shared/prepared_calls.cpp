/*
 * Lets an array of arguments be evaluated element by element with the unchanging work done once.
 * Each PreparedForm pairs an export's name and registration letters with a prepare step, run once
 * by Prepare to resolve the species or the mixture into the PreparedCall, and an element step that
 * CallPrepared runs with each element's arguments. A static_assert checks at compile time that
 * every form names a FunctionTable entry whose registered argument types match its letters
 * exactly.
 */
#include "prepared_calls.h"

#include "worksheet_results.h"

struct PreparedForm {
    const char* function;  // the export's name
    const char* letters;   // the registration letters of its arguments, which the element reads by position
    void (*prepare)(const FunctionRecord& function, const ArgumentValue* arguments, PreparedCall* call);
    LPXLOPER (*element)(PreparedCall& call, const ArgumentValue* arguments);
};

namespace {

// Keeps the name for the results and resolves the species once, so elements read only numbers.
void PrepareSpecies(const FunctionRecord&, const ArgumentValue* arguments, PreparedCall* call) {
    call->name = arguments[0].text;
    ResolveName(arguments[0].text, &call->species);
}

// The two list opers go in with lookUp set, so the members are resolved once for all elements.
void PrepareMixtureCall(const FunctionRecord& function, const ArgumentValue* arguments, PreparedCall* call) {
    PrepareMixture(function, arguments[0].oper, arguments[1].oper, true, call->mixture);
}

constexpr PreparedForm PreparedForms[] = {
    {"SpecificHeat", "CB", PrepareSpecies,
     [](PreparedCall& c, const ArgumentValue* a) {
         return SpeciesResult(ResolvedSpecificHeat(c.species, a[1].number), c.name);
     }},
    {"Enthalpy", "CB", PrepareSpecies,
     [](PreparedCall& c, const ArgumentValue* a) {
         return SpeciesResult(ResolvedEnthalpy(c.species, a[1].number), c.name);
     }},
    {"Entropy", "CBB", PrepareSpecies,
     [](PreparedCall& c, const ArgumentValue* a) {
         // The letters CBB place the temperature at a[1] and the pressure at a[2].
         return SpeciesResult(ResolvedEntropy(&c.species, a[1].number, a[2].number), c.name);
     }},
    {"MixSpecificHeat", "RRB", PrepareMixtureCall,
     [](PreparedCall& c, const ArgumentValue* a) { return MixtureSpecificHeatAt(c.mixture, a[2].number); }},
    {"MixEnthalpy", "RRB", PrepareMixtureCall,
     [](PreparedCall& c, const ArgumentValue* a) { return MixtureEnthalpyAt(c.mixture, a[2].number); }},
    {"MixEntropy", "RRBB", PrepareMixtureCall,
     [](PreparedCall& c, const ArgumentValue* a) { return MixtureEntropyAt(c.mixture, a[2].number, a[3].number); }},
};

// The place in FunctionTable of the function of exactly that name, or -1.
constexpr int FunctionNamed(const char* name) {
    for (int i = 0; i < FunctionCount; ++i) {
        if (SameBytes(FunctionTable[i].name, name)) return i;
    }
    return -1;
}

// Letters must match the registered types one for one and in number: CB against a function
// registering three arguments stops at k = 2 and fails.
constexpr bool Registers(int place, const char* letters) {
    if (place < 0) return false;
    const ArgumentList arguments = FunctionTable[place].arguments;
    int k = 0;
    for (; letters[k] != '\0'; ++k) {
        if (k >= arguments.count || arguments[k].type != letters[k]) return false;
    }
    return k == arguments.count;
}

constexpr bool EveryFormReadsItsFunctionsArguments() {
    for (const PreparedForm& form : PreparedForms) {
        if (!Registers(FunctionNamed(form.function), form.letters)) return false;
    }
    return true;
}
static_assert(EveryFormReadsItsFunctionsArguments(),
              "a prepared form names no function of FunctionTable, or reads other arguments than it registers");

}  // namespace

// Matches by exact name; with no form it returns false and leaves call untouched.
bool Prepare(const FunctionRecord& function, const ArgumentValue* arguments, PreparedCall* call) {
    for (const PreparedForm& form : PreparedForms) {
        if (!SameBytes(form.function, function.name)) continue;
        call->form = &form;
        form.prepare(function, arguments, call);
        return true;
    }
    return false;
}

// Needs a call that Prepare accepted, since it goes through the form Prepare stored.
LPXLOPER CallPrepared(PreparedCall& call, const ArgumentValue* arguments) {
    return call.form->element(call, arguments);
}
