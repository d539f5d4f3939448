"""The kelvaran command as the tests of other callers use it: arguments written in its
list form, and its answer read back. The Calc add-in's tests, the command's own test and
the Python module's test compare against it."""
import re
import subprocess

NUMBER = re.compile(r"^-?[0-9]+(\.[0-9]+)?(e[-+][0-9]+)?$")


def number_text(value):
    return "%.17g" % value


def list_text(rows):
    """kelvaran's list form: rows by ";", cells by ",", texts quoted, empty cells empty."""
    def cell(v):
        if isinstance(v, float):
            return number_text(v)
        if v == "":
            return ""
        return '"' + v.replace('"', '""') + '"'
    return ";".join(",".join(cell(v) for v in row) for row in rows)


def command_argument(value):
    if isinstance(value, list):
        return list_text(value)
    if isinstance(value, float):
        return number_text(value)
    if isinstance(value, int):
        return str(value)
    return value


def command_arguments(arguments):
    return [command_argument(a) for a in arguments]


def kelvaran(program, function, arguments):
    """The function's result as kelvaran gives it: a float, a text, or the cells of a row
    or an array (a list, an array's row by row)."""
    done = subprocess.run([program, function] + command_arguments(arguments), capture_output=True)
    stdout = done.stdout.decode("utf-8")
    if done.returncode == 1:
        return stdout.rstrip("\n")
    if done.returncode != 0:
        raise RuntimeError("kelvaran %s: %s" % (function, done.stderr.decode("utf-8").strip()))
    # A cell is a number only as %.17g writes one: a label such as "InF" (indium
    # fluoride) is a text, though Python's float() would read it as infinity.
    cells = [c for line in stdout.rstrip("\n").split("\n") for c in line.split("\t")]
    values = [float(c) if NUMBER.match(c) else c for c in cells]
    return values if len(values) > 1 else values[0]
