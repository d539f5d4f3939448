#include "calc_addin_base.h"

#include <mutex>
#include <string>

#include <cppuhelper/supportsservice.hxx>

#include "addin/shared/function_table.h"
#include "calc_conversions.h"
#include "calc_results.h"

using css::uno::Sequence;
using rtl::OUString;

const char CalcImplementationName[] = "org.kelvaran.properties.KelvaranFunctions";

// Calc stores each call as this name, a dot and the method, upper-cased in .ods and
// .xlsx files ("_XLL.WEIGHT"); an .xls file holds the Excel name of getCompatibilityNames.
// Calc 7.4 writes and reads the add-in calls of an .xlsx by this stored name alone, and
// "_xll." is the prefix with which Excel stores the calls of an XLL there, so .xlsx files
// keep the calls live both ways.
const char CalcStoredServiceName[] = "_xll";

Sequence<OUString> CalcServiceNames() {
    Sequence<OUString> names(2);
    names[0] = "com.sun.star.sheet.AddIn";
    names[1] = OUString::createFromAscii(CalcImplementationName);
    return names;
}

namespace {

// The worksheet functions keep their results and argument lists in shared static
// records; Calc calls add-ins from one thread, and this keeps it so if that changes.
std::mutex CallLock;

OUString Text(const char* windows1252) {
    return CalcText(windows1252, std::char_traits<char>::length(windows1252));
}

// The function's record, or null for a name that is no function.
const FunctionRecord* FunctionNamed(const OUString& programmaticName) {
    const std::string bytes = Utf16ToWindows1252(reinterpret_cast<const char16_t*>(programmaticName.getStr()),
                                                 size_t(programmaticName.getLength()));
    return FindFunctionRecord(bytes.c_str());
}

// The record of argument k (from 0), or null.
const ArgumentRecord* ArgumentNamed(const OUString& programmaticName, sal_Int32 k) {
    const FunctionRecord* function = FunctionNamed(programmaticName);
    if (function == nullptr || k < 0 || k >= function->arguments.count) return nullptr;
    return &function->arguments[k];
}

// What Calc shows as #VALUE!, the error Excel shows for an argument it cannot convert.
// Calc takes a result of a type it has no use for (here a type description) as "no
// value"; an IllegalArgumentException would show Err:502 instead.
css::uno::Any NoValue() {
    return css::uno::Any(cppu::UnoType<void>::get());
}

OUString Title() {
    return Text(AddinTitle);
}

}  // namespace

OUString CalcAddInBase::getProgrammaticFuntionName(const OUString& displayName) {
    const FunctionRecord* function = FunctionNamed(displayName);
    return function == nullptr ? OUString() : Text(function->name);
}

OUString CalcAddInBase::getDisplayFunctionName(const OUString& programmaticName) {
    const FunctionRecord* function = FunctionNamed(programmaticName);
    return function == nullptr ? OUString() : Text(function->name);
}

OUString CalcAddInBase::getFunctionDescription(const OUString& programmaticName) {
    const FunctionRecord* function = FunctionNamed(programmaticName);
    return function == nullptr ? OUString() : Text(function->help);
}

OUString CalcAddInBase::getDisplayArgumentName(const OUString& programmaticName, sal_Int32 argument) {
    const ArgumentRecord* record = ArgumentNamed(programmaticName, argument);
    return record == nullptr ? OUString() : Text(record->name);
}

OUString CalcAddInBase::getArgumentDescription(const OUString& programmaticName, sal_Int32 argument) {
    const ArgumentRecord* record = ArgumentNamed(programmaticName, argument);
    return record == nullptr ? OUString() : Text(record->help);
}

OUString CalcAddInBase::getProgrammaticCategoryName(const OUString&) {
    return Title();
}

OUString CalcAddInBase::getDisplayCategoryName(const OUString&) {
    return Title();
}

void CalcAddInBase::setLocale(const css::lang::Locale& locale) {
    locale_ = locale;
}

css::lang::Locale CalcAddInBase::getLocale() {
    return locale_;
}

Sequence<css::sheet::LocalizedName> CalcAddInBase::getCompatibilityNames(const OUString& programmaticName) {
    const FunctionRecord* function = FunctionNamed(programmaticName);
    if (function == nullptr) return Sequence<css::sheet::LocalizedName>();
    Sequence<css::sheet::LocalizedName> names(1);
    names[0] = css::sheet::LocalizedName(css::lang::Locale("en", "US", ""), Text(function->name));
    return names;
}

OUString CalcAddInBase::getServiceName() {
    return OUString::createFromAscii(CalcStoredServiceName);
}

OUString CalcAddInBase::getImplementationName() {
    return OUString::createFromAscii(CalcImplementationName);
}

sal_Bool CalcAddInBase::supportsService(const OUString& name) {
    return cppu::supportsService(this, name);
}

Sequence<OUString> CalcAddInBase::getSupportedServiceNames() {
    return CalcServiceNames();
}

css::uno::Any CalcAddInBase::Call(int index, const CalcArgument* arguments) {
    const FunctionBinding& binding = FunctionBindings[index];
    ExcelValues values;
    ArgumentValue converted[MaxArguments];
    for (int k = 0; k < binding.record->arguments.count; ++k) {
        if (!ToArgumentValue(binding.record->arguments[k].type, arguments[k], values, &converted[k])) return NoValue();
    }
    std::lock_guard<std::mutex> lock(CallLock);
    return ToCalcValue(*binding.invoke(converted));
}
