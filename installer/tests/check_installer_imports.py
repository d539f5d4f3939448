#!/usr/bin/python3
"""The installer's import list, read by objdump:

    check_installer_imports.py OBJDUMP PROGRAM

Windows loads a program's imports before the program's first line runs, so before it can
restrict the library search: every imported library must be one that Windows loads from its
own folder whatever the search order, a KnownDLL on Windows 7 and later (and so no DLL of
the compiler's runtimes either). version.dll, a KnownDLL on Windows XP but not since Vista,
must not be among them. The functions the installer looks up at run time, because some of
the Windows versions it runs on lack them, must not be imported: a program that imports a
function its Windows lacks does not start."""
import re
import subprocess
import sys

objdump, program = sys.argv[1:3]

KNOWN_DLLS = {"advapi32.dll", "comdlg32.dll", "gdi32.dll", "kernel32.dll", "msvcrt.dll", "ole32.dll",
              "oleaut32.dll", "shell32.dll", "shlwapi.dll", "user32.dll"}
LOOKED_UP = {"SetDefaultDllDirectories", "SetDllDirectoryA", "AddDllDirectory", "IsWow64Process"}

headers = subprocess.run([objdump, "-p", program], check=True, stdout=subprocess.PIPE).stdout.decode()
failures = []
dlls = []
dll = None
for line in headers.splitlines():
    named = re.match(r"\s*DLL Name: (\S+)", line)
    if named:
        dll = named.group(1)
        dlls.append(dll)
        if dll.lower() not in KNOWN_DLLS:
            failures.append(f"imports {dll}, which Windows may load from the program's folder")
        continue
    member = re.match(r"\t[0-9a-f]+\s+\d+\s+(\w+)$", line)
    if member and member.group(1) in LOOKED_UP:
        failures.append(f"imports {member.group(1)} from {dll}: it is to be looked up at run time")
if not dlls:
    failures.append("no imports found")
for failure in failures:
    print("FAIL " + failure)
if not failures:
    print(f"imports {', '.join(dlls)}: all of them KnownDLLs")
print(f"{0 if failures else 1} passed, {1 if failures else 0} failed")
sys.exit(1 if failures else 0)
