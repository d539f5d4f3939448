"""The kelvaran command as the tests of other callers use it: arguments written in its
list form, and its answer read back. The Calc add-in's tests, the command's own test and
the Python module's test compare against it."""
import subprocess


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
    return value


def command_arguments(arguments):
    return [command_argument(a) for a in arguments]


def kelvaran(program, function, arguments):
    """The function's result as kelvaran gives it: a float, a text, or a row (a list)."""
    done = subprocess.run([program, function] + command_arguments(arguments), capture_output=True)
    stdout = done.stdout.decode("utf-8")
    if done.returncode == 1:
        return stdout.rstrip("\n")
    if done.returncode != 0:
        raise RuntimeError("kelvaran %s: %s" % (function, done.stderr.decode("utf-8").strip()))
    values = []
    for c in stdout.rstrip("\n").split("\t"):
        try:
            values.append(float(c))
        except ValueError:
            values.append(c)
    return values if len(values) > 1 else values[0]
