// The worksheet functions for Python: the module _kelvaran, which kelvaran/__init__.py
// wraps. Every value comes from the worksheet layer, through FunctionBindings: an array is
// evaluated by the function's prepared form (addin/shared/prepared_calls.h: the name or
// the lists read and looked up once, then each element as the export evaluates it), or,
// for a function without one, by its export at every element. So results and texts are
// the cell's to the last bit. Sequences arrive as the arrays that Excel's xlCoerce makes
// of a range, answered by the array host. A call whose values need no conversion by
// kelvaran's checks (evaluate_plain) skips them, and Python's work with them.
//
// The worksheet functions keep their outcome in process-wide records (EngineStatus, the
// result records), so one call runs at a time: each takes a lock after letting go of
// Python's lock, and gives it back before taking Python's lock again. While it works, the
// main thread takes Python's lock back now and then to let a Ctrl-C through.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "addin/data/substance_runs.h"
#include "addin/engine/equilibrium_system.h"
#include "addin/shared/counted_string.h"
#include "addin/shared/excel_values.h"
#include "addin/shared/function_binding.h"
#include "addin/shared/prepared_calls.h"
#include "addin/shared/windows_1252.h"

namespace py = pybind11;

namespace {

std::timed_mutex WorksheetLock;

// The exception class, by name, of a text the cell gives.
const char* FailureClassOf(const FunctionRecord& function, const std::string& text) {
    const Message message = MessageOf(function, text);
    return message == MessageCount ? "KelvaranError" : FailureClasses[MessageTable[message].kind];
}

py::str Utf8Of(const std::string& windows1252) {
    return py::str(Windows1252ToUtf8(windows1252));
}

// A name as Excel hands it to a text argument: Windows-1252, "?" for what the code page
// lacks, at most 255 characters, appended to bytes as its length, its bytes and a NUL.
// What no cell can hold is a ValueError.
void AppendCodePageName(py::handle name, std::string& bytes) {
    Py_ssize_t size = 0;
    const char* utf8 = PyUnicode_AsUTF8AndSize(name.ptr(), &size);
    if (utf8 == nullptr) {
        PyErr_Clear();
        throw py::value_error("a name cannot be encoded: it holds a lone surrogate");
    }
    const size_t start = bytes.size();
    bytes.push_back('\0');
    // ASCII is its own Windows-1252, byte for byte.
    if (PyUnicode_IS_ASCII(name.ptr())) {
        bytes.append(utf8, size_t(size));
    } else {
        std::string converted;
        Utf8ToWindows1252(std::string(utf8, size_t(size)), &converted);
        bytes += converted;
    }
    const size_t length = bytes.size() - start - 1;
    if (std::memchr(bytes.data() + start + 1, '\0', length) != nullptr) {
        throw py::value_error("a name cannot hold a NUL character");
    }
    if (length > MaxCountedLength) throw py::value_error("a name is at most 255 characters long");
    bytes[start] = static_cast<char>(length);
    bytes.push_back('\0');
}

// The names and the lists of one call's arguments as Excel hands them: a name as a
// zero-terminated text; a sequence as a column of cells, the form of a range of one
// column. An empty sequence is one empty cell, as a range cannot be empty; one longer than
// a column of an array holds becomes what Excel hands for such a range, which the lists
// refuse for its length. Each thread keeps its cells from call to call (CallCellsLease),
// so that a call allocates nothing once they have grown to its size; the pointers into
// them are set by Finish, once every argument is in.
class CallCells {
public:
    void Clear() {
        entries_.clear();
        cells_.clear();
        bytes_.clear();
        lists_.clear();
    }

    void AddName(size_t argument, py::handle name) {
        AppendCodePageName(name, bytes_);
        entries_.push_back({argument, NameEntry});
    }

    void AddList(size_t argument, const py::list& items) {
        const size_t first = cells_.size();
        for (const py::handle item : items) {
            if (py::isinstance<py::str>(item)) {
                AppendCodePageName(item, bytes_);
                cells_.push_back(ExcelValues::Typed(xltypeStr));
            } else if (PyFloat_CheckExact(item.ptr())) {
                cells_.push_back(ExcelValues::Number(PyFloat_AS_DOUBLE(item.ptr())));
            } else {
                cells_.push_back(ExcelValues::Number(item.cast<double>()));
            }
        }
        if (cells_.size() == first) cells_.push_back(ExcelValues::Typed(xltypeNil));
        entries_.push_back({argument, cells_.size() - first});
    }

    // Points the arguments' texts and lists into the cells, in the order they came.
    void Finish(ArgumentValue* arguments) {
        const char* text = bytes_.data();  // each text: its length, its bytes, a NUL
        const auto nextText = [&text]() {
            const char* counted = text;
            text += static_cast<unsigned char>(counted[0]) + 2;
            return counted;
        };
        XLOPER* cell = cells_.data();
        lists_.reserve(entries_.size());
        for (const Entry& entry : entries_) {
            if (entry.cells == NameEntry) {
                arguments[entry.argument].text = nextText() + 1;
                continue;
            }
            const int64_t rows = int64_t(entry.cells);
            XLOPER list = ExcelValues::RangeBeyondArrays(rows, 1);
            if (rows <= UINT16_MAX) {
                list = ExcelValues::Typed(xltypeMulti);
                list.val.array.lparray = cell;
                list.val.array.rows = static_cast<uint16_t>(rows);
                list.val.array.columns = 1;
            }
            for (size_t k = 0; k < entry.cells; ++k, ++cell) {
                if (cell->xltype == xltypeStr) cell->val.str = const_cast<char*>(nextText());
            }
            lists_.push_back(list);
            arguments[entry.argument].oper = &lists_.back();
        }
    }

    // Lets go of the storage of a long list once its call is done.
    void Trim() {
        if (cells_.capacity() > KeptCells || bytes_.capacity() > KeptBytes) {
            Clear();
            cells_.shrink_to_fit();
            bytes_.shrink_to_fit();
        }
    }

private:
    static constexpr size_t NameEntry = SIZE_MAX;
    static constexpr size_t KeptCells = 4096;
    static constexpr size_t KeptBytes = 65536;
    struct Entry {
        size_t argument;
        size_t cells;  // a list's, or NameEntry
    };

    std::vector<Entry> entries_;
    std::vector<XLOPER> cells_;
    std::string bytes_;
    std::vector<XLOPER> lists_;
};

// The thread's CallCells for one call, or cells of its own while the thread's are in use:
// a signal handler that Python runs while a call waits for the worksheet lock may call a
// function itself.
class CallCellsLease {
public:
    CallCellsLease() : cells_(threadsInUse_ ? &own_ : &threads_) {
        if (cells_ == &threads_) threadsInUse_ = true;
        cells_->Clear();
    }
    ~CallCellsLease() {
        if (cells_ != &threads_) return;
        threads_.Trim();
        threadsInUse_ = false;
    }
    CallCellsLease(const CallCellsLease&) = delete;
    CallCellsLease& operator=(const CallCellsLease&) = delete;

    CallCells& operator*() { return *cells_; }
    CallCells* operator->() { return cells_; }

private:
    static thread_local CallCells threads_;
    static thread_local bool threadsInUse_;
    CallCells own_;
    CallCells* cells_;
};

thread_local CallCells CallCellsLease::threads_;
thread_local bool CallCellsLease::threadsInUse_ = false;

// Walks the elements of a shape in C order with a pointer into each of its arrays, each
// of that shape or broadcast to it by its strides (a stride of 0 repeats an element), so
// that a number given once is never spread into an array of its own.
class BroadcastWalk {
public:
    explicit BroadcastWalk(const std::vector<py::ssize_t>& shape) : shape_(shape), index_(shape.size(), 0) {}

    // Adds an array of the walk's shape; returns its place.
    size_t Add(const py::array& array) {
        if (size_t(array.ndim()) != shape_.size()) throw py::value_error("an array of another shape than the result");
        pointers_.push_back(static_cast<const char*>(array.data()));
        strides_.emplace_back(array.strides(), array.strides() + array.ndim());
        return pointers_.size() - 1;
    }
    const char* At(size_t k) const { return pointers_[k]; }

    void Next() {
        for (size_t axis = shape_.size(); axis-- > 0;) {
            for (size_t k = 0; k < pointers_.size(); ++k) pointers_[k] += strides_[k][axis];
            if (++index_[axis] < shape_[axis]) return;
            for (size_t k = 0; k < pointers_.size(); ++k) pointers_[k] -= strides_[k][axis] * shape_[axis];
            index_[axis] = 0;
        }
    }

private:
    std::vector<py::ssize_t> shape_, index_;
    std::vector<const char*> pointers_;
    std::vector<std::vector<py::ssize_t>> strides_;
};

// A Ctrl-C while Python's lock is let go: Python's handler only notes the signal, and
// raises KeyboardInterrupt when the main thread next holds the lock. So the main thread
// takes the lock back for a moment, at most every 20 ms of work, and lets Python run its
// handlers; other threads get no signals and are left alone.
class Interrupts {
public:
    // Without Python's lock, at every element; true when a handler raised (its exception
    // is then set, to be thrown once Python's lock is held again).
    bool Raised() {
        if (!mainThread_ || --countdown_ > 0) return false;
        countdown_ = ElementsBetweenClockReadings;
        const auto now = std::chrono::steady_clock::now();
        if (!clockRead_) {  // the interval counts from here: a call of a few elements reads no clock
            clockRead_ = true;
            last_ = now;
        }
        if (now - last_ < Interval) return false;
        last_ = now;
        return CheckNow();
    }

    bool CheckNow() {
        if (knowsThread_ && !mainThread_) return false;
        py::gil_scoped_acquire python;
        if (!knowsThread_) {
            knowsThread_ = true;
            mainThread_ = PyThread_get_thread_ident() ==
                          py::module_::import("threading").attr("main_thread")().attr("ident").cast<unsigned long>();
        }
        return mainThread_ && PyErr_CheckSignals() != 0;
    }

    static constexpr std::chrono::milliseconds Interval{20};

private:
    static constexpr int ElementsBetweenClockReadings = 64;
    bool knowsThread_ = false;
    bool mainThread_ = true;  // until known otherwise
    int countdown_ = ElementsBetweenClockReadings;
    bool clockRead_ = false;
    std::chrono::steady_clock::time_point last_;
};

// Takes the worksheet lock, letting a Ctrl-C through while another thread holds it.
// False when a handler raised.
bool LockWorksheets(std::unique_lock<std::timed_mutex>& lock, Interrupts& interrupts) {
    if (lock.try_lock()) return true;  // the usual case, without reading the clock for a deadline
    while (!lock.try_lock_for(Interrupts::Interval)) {
        if (interrupts.CheckNow()) return false;
    }
    return true;
}

// The function of that name. Python's lock is held, and the table is constant: each name
// spelt as in the table is looked up once, as a call passes the same few names again and
// again (a name in another letter case is looked up each time, so the memo stays small).
const FunctionBinding* BindingNamed(const std::string& function) {
    static std::unordered_map<std::string, const FunctionBinding*> known;
    const auto found = known.find(function);
    if (found != known.end()) return found->second;
    const FunctionBinding* binding = FindFunction(function.c_str());
    if (binding != nullptr && function == binding->record->name) known.emplace(function, binding);
    return binding;
}

// The function of that name, or a ValueError.
const FunctionBinding& BindingOrRefusal(const std::string& function) {
    const FunctionBinding* binding = BindingNamed(function);
    if (binding == nullptr) throw py::value_error("no worksheet function " + function);
    return *binding;
}

// The arguments of one function, converted once; the numbers that vary from element to
// element are read from their arrays.
struct Arguments {
    const FunctionBinding* binding = nullptr;
    CallCellsLease cells;
    std::array<ArgumentValue, MaxArguments> fixed;
    std::vector<py::array> arrays;  // the numbers that vary, kept while read
    std::vector<size_t> varying;    // the argument of each of them

    // given: a list or a tuple.
    Arguments(const FunctionBinding& function, py::handle sequence) : binding(&function) {
        PyObject* const* given = PySequence_Fast_ITEMS(sequence.ptr());
        const size_t count = size_t(PySequence_Fast_GET_SIZE(sequence.ptr()));
        const FunctionRecord& record = *function.record;
        const ArgumentList registered = record.arguments;
        if (static_cast<size_t>(registered.count) != count) {
            throw py::value_error(std::string(record.name) + " takes " + std::to_string(registered.count) +
                                  " arguments");
        }
        for (size_t k = 0; k < count; ++k) {
            const py::handle argument = given[k];
            switch (registered[int(k)].type) {
                case 'I': fixed[k].integer = argument.cast<int16_t>(); break;
                case 'C': cells->AddName(k, argument.cast<py::str>()); break;
                case 'B':
                    if (py::isinstance<py::array>(argument)) {
                        arrays.push_back(py::reinterpret_borrow<py::array>(argument));
                        if (!arrays.back().dtype().is(py::dtype::of<double>())) {
                            throw py::type_error("an array of numbers must be of float64");
                        }
                        varying.push_back(k);
                    } else {
                        fixed[k].number = argument.cast<double>();
                    }
                    break;
                case 'R': cells->AddList(k, argument.cast<py::list>()); break;
            }
        }
        cells->Finish(fixed.data());
    }
};

// The element's numbers into the arguments; the arrays are the walk's first places.
void TakeNumbers(Arguments& arguments, const BroadcastWalk& walk) {
    for (size_t j = 0; j < arguments.varying.size(); ++j) {
        arguments.fixed[arguments.varying[j]].number = *reinterpret_cast<const double*>(walk.At(j));
    }
}

// The first failure of a call over arrays, or the one that ends it.
struct Failure {
    py::ssize_t index = -1;
    std::string text;
};

// Evaluates every element, the worksheet lock held and Python's lock let go: the prepared
// form when the function has one, else its export. Where an element gives a text, its
// value is NaN and the first such text is kept; a name not found is no element's failure,
// it ends the run whatever nanOnError says, as does any text unless nanOnError. False
// when a Ctrl-C ended the run.
bool EvaluateElements(Arguments& arguments, BroadcastWalk& walk, bool masked, double* values,
                      py::ssize_t count, bool nanOnError, Interrupts& interrupts, Failure& failure) {
    const FunctionRecord& function = *arguments.binding->record;
    // A single element is its export's call: the prepared form would give the same.
    std::optional<PreparedCall> prepared;
    if (count > 1 && !Prepare(function, arguments.fixed.data(), &prepared.emplace())) prepared.reset();
    for (py::ssize_t i = 0; i < count; ++i, walk.Next()) {
        if (interrupts.Raised()) return false;
        if (masked && *walk.At(arguments.arrays.size()) != 0) {
            values[i] = std::numeric_limits<double>::quiet_NaN();
            continue;
        }
        TakeNumbers(arguments, walk);
        const LPXLOPER result =
            prepared ? CallPrepared(*prepared, arguments.fixed.data()) : arguments.binding->invoke(arguments.fixed.data());
        if (result->xltype == xltypeNum) {
            values[i] = result->val.num;
            continue;
        }
        values[i] = std::numeric_limits<double>::quiet_NaN();
        const std::string text = result->xltype == xltypeStr ? CountedText(result->val.str) : "";
        const bool notFound = MessageOf(function, text) == NotFound;
        if (failure.index < 0 || notFound) failure = {i, text};
        if (!nanOnError || notFound) break;
    }
    return true;
}

// The values of a call over a shape: a C-ordered array of it, or a float for the shape ().
struct Evaluated {
    py::object values;
    Failure failure;
};

// Calls the function once for every element of the shape, or once for the shape (): the
// numbers that vary are float64 arrays of that shape, broadcast by their strides; masked,
// when not None, is an array of bools of that shape, true where an element is not to be
// evaluated (its value is NaN).
Evaluated EvaluateOver(Arguments& arguments, const std::vector<py::ssize_t>& shape, const py::object& masked,
                       bool nanOnError) {
    BroadcastWalk walk(shape);
    for (const py::array& array : arguments.arrays) walk.Add(array);
    py::array mask;  // the walk's last place
    if (!masked.is_none()) {
        mask = masked.cast<py::array>();
        if (!mask.dtype().is(py::dtype::of<bool>())) throw py::type_error("the mask must be an array of bools");
        walk.Add(mask);
    }
    // A single number comes back as a float: no array of shape () on the way.
    const bool single = shape.empty();
    double value = 0;
    py::object out;  // the array, made only for a shape with elements
    double* values = &value;
    py::ssize_t count = 1;
    if (!single) {
        py::array_t<double> array(shape);
        values = array.mutable_data();
        count = array.size();
        out = std::move(array);
    }
    Failure failure;
    bool interrupted = false;
    {
        py::gil_scoped_release unlocked;
        Interrupts interrupts;
        std::unique_lock<std::timed_mutex> lock(WorksheetLock, std::defer_lock);
        interrupted = !LockWorksheets(lock, interrupts) ||
                      !EvaluateElements(arguments, walk, !masked.is_none(), values, count, nanOnError, interrupts, failure);
    }
    if (interrupted) throw py::error_already_set();
    return {single ? py::object(py::float_(value)) : out, failure};
}

// EvaluateOver the function of that name: the values, and the failure as (flat index,
// text, class name), or None.
py::tuple Evaluate(const std::string& function, const py::list& given, const std::vector<py::ssize_t>& shape,
                   const py::object& masked, bool nanOnError) {
    Arguments arguments(BindingOrRefusal(function), given);
    const Evaluated evaluated = EvaluateOver(arguments, shape, masked, nanOnError);
    const Failure& failure = evaluated.failure;
    if (failure.index < 0) return py::make_tuple(evaluated.values, py::none());
    return py::make_tuple(evaluated.values, py::make_tuple(failure.index, Utf8Of(failure.text),
                                                        FailureClassOf(*arguments.binding->record, failure.text)));
}

// A function whose result is a row (Element, Substance) or an array (Equilibrium):
// ("row", cells, row by row) or ("text", text, class name). The cells are a list, or a
// float64 ndarray for a function whose array takes a list's shape (every cell a number).
py::tuple EvaluateRowOf(Arguments& arguments) {
    XLOPER copy{};  // the result record and the cells of a row, copied before the next call
    std::vector<XLOPER> cells;
    std::vector<std::string> texts;
    bool interrupted = false;
    {
        py::gil_scoped_release unlocked;
        Interrupts interrupts;
        std::unique_lock<std::timed_mutex> lock(WorksheetLock, std::defer_lock);
        interrupted = !LockWorksheets(lock, interrupts);
        if (!interrupted) {
            copy = *arguments.binding->invoke(arguments.fixed.data());
            if (copy.xltype == xltypeStr) texts.push_back(CountedText(copy.val.str));
            if (copy.xltype == xltypeMulti) {
                cells.assign(copy.val.array.lparray,
                             copy.val.array.lparray + copy.val.array.rows * copy.val.array.columns);
                for (const XLOPER& cell : cells) {  // the texts among them, in their order
                    if (cell.xltype == xltypeStr) texts.push_back(CountedText(cell.val.str));
                }
            }
        }
    }
    if (interrupted) throw py::error_already_set();
    if (copy.xltype != xltypeMulti) {
        return py::make_tuple("text", Utf8Of(texts.at(0)), FailureClassOf(*arguments.binding->record, texts.at(0)));
    }
    const FunctionRecord& record = *arguments.binding->record;
    if (record.shapeOf >= 0 &&
        std::all_of(cells.begin(), cells.end(), [](const XLOPER& cell) { return cell.xltype == xltypeNum; })) {
        // An array of numbers, as Python gives it, without a list of floats on the way.
        py::array_t<double> numbers(py::ssize_t(cells.size()));
        double* out = numbers.mutable_data();
        for (size_t k = 0; k < cells.size(); ++k) out[k] = cells[k].val.num;
        return py::make_tuple("row", numbers);
    }
    py::list row;
    size_t text = 0;
    for (const XLOPER& cell : cells) {
        if (cell.xltype == xltypeNum) {
            row.append(cell.val.num);
        } else {
            row.append(Utf8Of(cell.xltype == xltypeStr ? texts[text++] : ""));
        }
    }
    return py::make_tuple("row", row);
}

py::tuple EvaluateRow(const std::string& function, const py::list& given) {
    Arguments arguments(BindingOrRefusal(function), given);
    return EvaluateRowOf(arguments);
}

// Whether a list holds only what kelvaran's checks pass as it is, so that they can be
// left out: every item a str itself (names), or a float or an int itself that a double
// holds (numbers; bool is a type of its own). Anything else goes through the checks,
// which give the messages.
bool PlainNames(py::handle list) {
    if (!PyList_CheckExact(list.ptr())) return false;
    const Py_ssize_t count = PyList_GET_SIZE(list.ptr());
    for (Py_ssize_t i = 0; i < count; ++i) {
        if (!PyUnicode_CheckExact(PyList_GET_ITEM(list.ptr(), i))) return false;
    }
    return true;
}

bool PlainNumbers(py::handle list) {
    if (!PyList_CheckExact(list.ptr())) return false;
    const Py_ssize_t count = PyList_GET_SIZE(list.ptr());
    for (Py_ssize_t i = 0; i < count; ++i) {
        PyObject* item = PyList_GET_ITEM(list.ptr(), i);
        if (PyFloat_CheckExact(item)) continue;
        if (!PyLong_CheckExact(item)) return false;
        PyLong_AsDouble(item);  // beyond a double, float() raises; the checks say so
        if (PyErr_Occurred()) {
            PyErr_Clear();
            return false;
        }
    }
    return true;
}

// Whether a value is one that kelvaran's checks give on as it is, for an argument of the
// registration letter (and a list of cells of the letter): a str itself; an int itself
// within 16 bits; a float itself, or an int itself that a double holds; a list of such
// names or numbers.
bool PlainValue(const ArgumentRecord& argument, PyObject* value) {
    switch (argument.type) {
        case 'C': return PyUnicode_CheckExact(value);
        case 'I': {
            if (!PyLong_CheckExact(value)) return false;
            int overflow = 0;
            const long integer = PyLong_AsLongAndOverflow(value, &overflow);
            return overflow == 0 && integer >= INT16_MIN && integer <= INT16_MAX;
        }
        case 'B':
            if (PyFloat_CheckExact(value)) return true;
            if (!PyLong_CheckExact(value)) return false;
            PyLong_AsDouble(value);  // beyond a double, float() raises; the checks say so
            if (!PyErr_Occurred()) return true;
            PyErr_Clear();
            return false;
        case 'R': return argument.cells == 'C' ? PlainNames(value) : PlainNumbers(value);
    }
    return false;
}

// A call of the Python function of the function at that place of the table, with the
// values of its parameters and its errors ("raise" or "nan"), when every value is one
// that kelvaran's checks give on as they are (PlainValue): what kelvaran makes of
// Evaluate's or EvaluateRow's answer, without the checks. A function that gives one
// number gives a float (NaN for a text under "nan", unless the name is not found), or the
// failure to raise as (text, class name); one that gives a row or an array gives what
// EvaluateRow gives. None, and nothing evaluated, for any other value or errors.
py::object EvaluatePlain(size_t place, const py::tuple& values, py::handle errors) {
    if (place >= FunctionBindings.size()) throw py::value_error("no worksheet function at " + std::to_string(place));
    const FunctionBinding& binding = FunctionBindings[place];
    const FunctionRecord& record = *binding.record;
    if (!PyUnicode_CheckExact(errors.ptr())) return py::none();
    const bool nanOnError = PyUnicode_CompareWithASCIIString(errors.ptr(), "nan") == 0;
    if (!nanOnError && PyUnicode_CompareWithASCIIString(errors.ptr(), "raise") != 0) return py::none();
    if (values.size() != size_t(record.arguments.count)) return py::none();
    for (size_t k = 0; k < values.size(); ++k) {
        if (!PlainValue(record.arguments[int(k)], PyTuple_GET_ITEM(values.ptr(), Py_ssize_t(k)))) return py::none();
    }
    Arguments arguments(binding, values);
    if (record.row != nullptr || record.shapeOf >= 0) return EvaluateRowOf(arguments);
    static const std::vector<py::ssize_t> single;
    const Evaluated evaluated = EvaluateOver(arguments, single, py::none(), nanOnError);
    const Failure& failure = evaluated.failure;
    if (failure.index < 0) return evaluated.values;
    const char* failureClass = FailureClassOf(record, failure.text);
    if (nanOnError && std::string(failureClass) != "NotFound") return evaluated.values;
    return py::make_tuple(Utf8Of(failure.text), failureClass);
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

// The messages of each function in the order of its checks, by Excel name: [(text,
// exception class), ...], for its docstring.
py::dict FunctionMessages() {
    py::dict messages;
    for (const FunctionRecord& function : FunctionTable) {
        py::list texts;
        for (Message message : function.messages) {
            texts.append(py::make_tuple(Utf8Of(MessageText(message)), FailureClasses[MessageTable[message].kind]));
        }
        messages[Utf8Of(function.name)] = texts;
    }
    return messages;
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
    module.def("evaluate", &Evaluate, py::arg("function"), py::arg("arguments"), py::arg("shape"), py::arg("masked"),
               py::arg("nan_on_error"));
    module.def("evaluate_row", &EvaluateRow, py::arg("function"), py::arg("arguments"));
    module.def("evaluate_plain", &EvaluatePlain, py::arg("place"), py::arg("values"), py::arg("errors"));
    module.def("plain_names", &PlainNames, py::arg("names"));
    module.def("plain_numbers", &PlainNumbers, py::arg("numbers"));
    module.def("catalogue", &Catalogue);
    module.def("functions", &Functions);
    module.def("function_messages", &FunctionMessages);
    module.def("messages", &MessageClasses);
    module.def("array_results", &ArrayResults);
    module.attr("most_list_cells") = MostListCells;
    module.attr("equilibrium_limits") = py::make_tuple(MaxEquilibriumSpecies, MaxEquilibriumElements);
}
