// The Calc add-in object apart from its methods, one per worksheet function (the build
// generates them from FunctionTable): what Calc asks of a function add-in, answered
// from that table, and the one call path from a method to its worksheet function.
#pragma once

#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/lang/XServiceName.hpp>
#include <com/sun/star/sheet/XAddIn.hpp>
#include <com/sun/star/sheet/XCompatibilityNames.hpp>
#include <cppuhelper/implbase5.hxx>
#include <org/kelvaran/properties/XKelvaranFunctions.hpp>

#include "calc_arguments.h"

// The implementation's name.
extern const char CalcImplementationName[];

css::uno::Sequence<rtl::OUString> CalcServiceNames();

class CalcAddInBase
    : public cppu::WeakImplHelper5<org::kelvaran::properties::XKelvaranFunctions, css::sheet::XAddIn,
                                   css::sheet::XCompatibilityNames, css::lang::XServiceName,
                                   css::lang::XServiceInfo> {
public:
    // XAddIn: display names are the Excel names; descriptions, argument names and helps
    // and the category come from FunctionTable.
    rtl::OUString SAL_CALL getProgrammaticFuntionName(const rtl::OUString& displayName) override;
    rtl::OUString SAL_CALL getDisplayFunctionName(const rtl::OUString& programmaticName) override;
    rtl::OUString SAL_CALL getFunctionDescription(const rtl::OUString& programmaticName) override;
    rtl::OUString SAL_CALL getDisplayArgumentName(const rtl::OUString& programmaticName, sal_Int32 argument) override;
    rtl::OUString SAL_CALL getArgumentDescription(const rtl::OUString& programmaticName, sal_Int32 argument) override;
    rtl::OUString SAL_CALL getProgrammaticCategoryName(const rtl::OUString& programmaticName) override;
    rtl::OUString SAL_CALL getDisplayCategoryName(const rtl::OUString& programmaticName) override;

    // XLocalizable: the texts exist in one language only.
    void SAL_CALL setLocale(const css::lang::Locale& locale) override;
    css::lang::Locale SAL_CALL getLocale() override;

    // XCompatibilityNames: the Excel name, by which Calc's Excel import finds the function.
    css::uno::Sequence<css::sheet::LocalizedName> SAL_CALL getCompatibilityNames(
        const rtl::OUString& programmaticName) override;

    // XServiceName: the name under which Calc stores the calls, "_xll" as Excel's .xlsx.
    rtl::OUString SAL_CALL getServiceName() override;
    rtl::OUString SAL_CALL getImplementationName() override;
    sal_Bool SAL_CALL supportsService(const rtl::OUString& name) override;
    css::uno::Sequence<rtl::OUString> SAL_CALL getSupportedServiceNames() override;

protected:
    // Calls the function at this index of FunctionBindings with its arguments in
    // registration order. Gives #VALUE! without calling, where Excel would refuse an
    // argument before calling.
    css::uno::Any Call(int index, const CalcArgument* arguments);

private:
    css::lang::Locale locale_;
};

// The add-in object, with its generated methods.
css::uno::Reference<css::uno::XInterface> CreateKelvaranFunctions();
