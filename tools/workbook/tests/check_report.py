"""What the workbook checks share: A1 column names and the report at the end."""
import sys


def column_name(index):
    """0 -> "A", 25 -> "Z", 26 -> "AA"."""
    name = ""
    index += 1
    while index:
        index, rest = divmod(index - 1, 26)
        name = chr(65 + rest) + name
    return name


def finish(failures, success):
    """Prints the first differences and ends with status 1, or prints success."""
    for f in failures[:20]:
        print(f)
    if failures:
        print("%d differences" % len(failures))
        sys.exit(1)
    print(success)
