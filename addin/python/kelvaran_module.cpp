// The worksheet functions for Python: the module _kelvaran, which kelvaran/__init__.py
// wraps. Every value comes from the export the cell calls, through FunctionBindings, so
// results and texts are the cell's to the last bit; sequences arrive as the arrays that
// Excel's xlCoerce makes of a range, answered by the array host.
//
// The worksheet functions keep their outcome in process-wide records (EngineStatus, the
// argument lists, the result records), so one call runs at a time: each takes a lock
// after letting go of Python's lock, and gives it back before taking Python's lock again.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cmath>
#include <limits>
#include <mutex>
#include <string>
#include <vector>

#include "addin/data/substance_runs.h"
#include "addin/shared/counted_string.h"
#include "addin/shared/excel_values.h"
#include "addin/shared/function_binding.h"
#include "addin/shared/windows_1252.h"

namespace py = pybind11;

namespace {

std::mutex WorksheetLock;

// The exception class, by name, of a text the cell gives.
const char* FailureClassOf(const FunctionRecord& function, const std::string& text) {
    const Message message = MessageOf(function, text);
    return message == MessageCount ? "KelvaranError" : FailureClasses[MessageTable[message].kind];
}

py::str Utf8Of(const std::string& windows1252) {
    return py::str(Windows1252ToUtf8(windows1252));
}

// A name as Excel hands it to a text argument: Windows-1252, "?" for what the code page
// lacks, at most 255 characters.
std::string CodePageName(const py::str& name) {
    std::string bytes;
    Utf8ToWindows1252(name.cast<std::string>(), &bytes);
    if (bytes.find('\0') != std::string::npos) throw py::value_error("a name cannot hold a NUL character");
    if (bytes.size() > MaxCountedLength) throw py::value_error("a name is at most 255 characters long");
    return bytes;
}

// A sequence as a column of cells, the form of a range of one column. An empty sequence
// is one empty cell, as a range cannot be empty.
XLOPER Column(const py::list& items, ExcelValues& values) {
    std::vector<XLOPER> cells;
    for (const py::handle item : items) {
        if (py::isinstance<py::str>(item)) {
            std::string bytes;
            Utf8ToWindows1252(item.cast<std::string>(), &bytes);
            cells.push_back(values.Text(bytes));
        } else {
            cells.push_back(ExcelValues::Number(item.cast<double>()));
        }
    }
    if (cells.empty()) cells.push_back(ExcelValues::Typed(xltypeNil));
    return values.Array(static_cast<int>(cells.size()), 1, cells);
}

// The arguments of one function, converted once; the numbers that vary from call to call
// are read from their arrays.
struct Arguments {
    const FunctionBinding* binding = nullptr;
    ExcelValues values;
    std::vector<ArgumentValue> fixed;
    std::vector<const double*> varying;  // per argument, null when it does not vary
    std::vector<py::array_t<double, py::array::c_style | py::array::forcecast>> arrays;  // kept while read

    Arguments(const std::string& function, const py::list& given) : fixed(given.size()), varying(given.size()) {
        binding = FindFunction(function.c_str());
        if (binding == nullptr) throw py::value_error("no worksheet function " + function);
        const ArgumentList registered = binding->record->arguments;
        if (static_cast<size_t>(registered.count) != given.size()) {
            throw py::value_error(function + " takes " + std::to_string(registered.count) + " arguments");
        }
        for (size_t k = 0; k < given.size(); ++k) {
            const py::handle argument = given[k];
            switch (registered[int(k)].type) {
                case 'I': fixed[k].integer = argument.cast<int16_t>(); break;
                case 'C': fixed[k].text = values.Name(CodePageName(argument.cast<py::str>())); break;
                case 'B':
                    if (py::isinstance<py::array>(argument)) {
                        arrays.push_back(argument.cast<py::array_t<double, py::array::c_style | py::array::forcecast>>());
                        varying[k] = arrays.back().data();
                    } else {
                        fixed[k].number = argument.cast<double>();
                    }
                    break;
                case 'R': fixed[k].oper = values.Keep(Column(argument.cast<py::list>(), values)); break;
            }
        }
    }

    LPXLOPER Call(py::ssize_t i) {
        for (size_t k = 0; k < fixed.size(); ++k) {
            if (varying[k] != nullptr) fixed[k].number = varying[k][i];
        }
        return binding->invoke(fixed.data());
    }
};

// The cell's text of a result that is no number, with the name of its exception class.
py::tuple Failure(const FunctionBinding* binding, py::ssize_t index, const std::string& text) {
    return py::make_tuple(index, Utf8Of(text), FailureClassOf(*binding->record, text));
}

// Calls the function once for every element of the arrays among its arguments (all of
// one shape, C-ordered float64), or once when there are none. Returns the values in an
// array of that shape and the first failure as (flat index, text, class name), or None.
// Where a call gives a text, the value is NaN; unless nanOnError, the calls stop there.
py::tuple Evaluate(const std::string& function, const py::list& given, const std::vector<py::ssize_t>& shape,
                   bool nanOnError) {
    Arguments arguments(function, given);
    py::array_t<double> out(shape);
    double* values = out.mutable_data();
    const py::ssize_t count = out.size();
    py::ssize_t failedAt = -1;
    std::string failure;
    {
        py::gil_scoped_release unlocked;
        const std::lock_guard<std::mutex> lock(WorksheetLock);
        for (py::ssize_t i = 0; i < count; ++i) {
            const LPXLOPER result = arguments.Call(i);
            if (result->xltype == xltypeNum) {
                values[i] = result->val.num;
                continue;
            }
            values[i] = std::numeric_limits<double>::quiet_NaN();
            if (failedAt < 0) {
                failedAt = i;
                failure = result->xltype == xltypeStr ? CountedText(result->val.str) : "";
            }
            if (!nanOnError) break;
        }
    }
    if (failedAt < 0) return py::make_tuple(out, py::none());
    return py::make_tuple(out, Failure(arguments.binding, failedAt, failure));
}

// A function whose result is a row (Element, Substance) or an array (Equilibrium):
// ("row", cells, row by row) or ("text", text, class name).
py::tuple EvaluateRow(const std::string& function, const py::list& given) {
    Arguments arguments(function, given);
    XLOPER copy;  // the result record and the cells of a row, copied before the next call
    std::vector<XLOPER> cells;
    std::vector<std::string> texts;
    {
        py::gil_scoped_release unlocked;
        const std::lock_guard<std::mutex> lock(WorksheetLock);
        copy = *arguments.Call(0);
        if (copy.xltype == xltypeStr) texts.push_back(CountedText(copy.val.str));
        if (copy.xltype == xltypeMulti) {
            cells.assign(copy.val.array.lparray, copy.val.array.lparray + copy.val.array.rows * copy.val.array.columns);
            for (const XLOPER& cell : cells) texts.push_back(cell.xltype == xltypeStr ? CountedText(cell.val.str) : "");
        }
    }
    if (copy.xltype != xltypeMulti) {
        return py::make_tuple("text", Utf8Of(texts.at(0)), FailureClassOf(*arguments.binding->record, texts.at(0)));
    }
    py::list row;
    for (size_t k = 0; k < cells.size(); ++k) {
        if (cells[k].xltype == xltypeNum) {
            row.append(cells[k].val.num);
        } else {
            row.append(Utf8Of(texts[k]));
        }
    }
    return py::make_tuple("row", row);
}

// Every substance in table order: (index, formula, common name, phase, weight, heat of
// formation per unit mass, ((tmin, tmax), ...)).
py::list Catalogue() {
    py::list substances;
    int32_t n = 0;
    for (const SpeciesInterval *first = SpeciesTable, *end; first->name != nullptr; first = end) {
        end = SubstanceEnd(first);
        py::list intervals;
        for (const SpeciesInterval* r = first; r != end; ++r) intervals.append(py::make_tuple(r->tmin, r->tmax));
        substances.append(py::make_tuple(++n, Utf8Of(first->formula), Utf8Of(first->name), first->phase,
                                         first->weight, first->formation / first->weight, py::tuple(intervals)));
    }
    return substances;
}

// The function table as Python builds its functions from it: per function (Excel name,
// Python name, help, arguments, the exception classes of its messages, row), per argument
// (letter, Excel name, help, Python name, default or None, letter of a list's cells).
py::list Functions() {
    py::list functions;
    const auto textOrNone = [](const char* text) -> py::object {
        return text == nullptr ? py::object(py::none()) : py::object(Utf8Of(text));
    };
    for (const FunctionRecord& function : FunctionTable) {
        py::list arguments, classes;
        for (const ArgumentRecord& a : function.arguments) {
            arguments.append(py::make_tuple(std::string(1, a.type), Utf8Of(a.name), Utf8Of(a.help), Utf8Of(a.python),
                                            textOrNone(a.pythonDefault),
                                            a.cells == 0 ? py::object(py::none()) : py::object(py::str(std::string(1, a.cells)))));
        }
        for (Message message : function.messages) {
            const char* failure = FailureClasses[MessageTable[message].kind];
            if (!classes.contains(failure)) classes.append(failure);
        }
        functions.append(py::make_tuple(Utf8Of(function.name), Utf8Of(function.python), Utf8Of(function.help),
                                        arguments, classes, textOrNone(function.row)));
    }
    return functions;
}

// The functions that give an array of the shape of a list: {Excel name: the list's place}.
py::dict ArrayResults() {
    py::dict arrays;
    for (const FunctionRecord& function : FunctionTable) {
        if (function.shapeOf >= 0) arrays[Utf8Of(function.name)] = function.shapeOf;
    }
    return arrays;
}

// Every message: (text, exception class).
py::list MessageClasses() {
    py::list messages;
    for (const MessageRecord& message : MessageTable) {
        messages.append(py::make_tuple(Utf8Of(message.text), FailureClasses[message.kind]));
    }
    return messages;
}

}  // namespace

PYBIND11_MODULE(_kelvaran, module) {
    module.doc() = "The worksheet functions of Kelvaran Properties; use the package kelvaran.";
    module.def("evaluate", &Evaluate, py::arg("function"), py::arg("arguments"), py::arg("shape"),
               py::arg("nan_on_error"));
    module.def("evaluate_row", &EvaluateRow, py::arg("function"), py::arg("arguments"));
    module.def("catalogue", &Catalogue);
    module.def("functions", &Functions);
    module.def("messages", &MessageClasses);
    module.def("array_results", &ArrayResults);
}
