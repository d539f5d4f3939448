#!/usr/bin/python3
"""Checks the make-up of the shipped 32-bit KelvaranSetup.exe, which cannot run here, with
readers no one on this project wrote (objdump, wrestool):

    check_shipped_installer.py SETUP.EXE DIST-FOLDER OBJDUMP

machine i386, Windows GUI subsystem, ANSI window, registry and drawing calls, exactly the
eight resources in US English, each carried file byte for byte what the build's files hold
(names the first byte that differs), and the application manifest: run as the user who
starts it, and no compatibility section. (The imported libraries have a test of their own,
installer_imports.)"""
import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

setup, dist, objdump = sys.argv[1:4]
failures = []


def fail(message):
    failures.append(message)
    print("FAIL " + message)


def run(*command):
    return subprocess.run(command, check=True, stdout=subprocess.PIPE).stdout


def same_bytes(what, actual, expected):
    if actual == expected:
        return
    common = min(len(actual), len(expected))
    first = next((i for i in range(common) if actual[i] != expected[i]), None)
    if first is None:
        fail(f"{what}: {len(actual)} bytes, expected {len(expected)}")
    else:
        fail(f"{what}: first differs at byte {first}")


def read(name):
    with open(f"{dist}/{name}", "rb") as f:
        return f.read()


headers = run(objdump, "-p", setup).decode()
if "file format pei-i386" not in headers:
    fail("not a 32-bit x86 PE file")
if not re.search(r"^Magic\s+010b", headers, re.M):
    fail("optional header is not PE32")
if not re.search(r"^Subsystem\s+00000002\s+\(Windows GUI\)", headers, re.M):
    fail("subsystem is not Windows GUI")
# The window, registry and drawing calls are the ANSI ones (kernel32 is left out: the
# compiler's runtime takes a few wide calls from it).
dll = None
for line in headers.splitlines():
    named = re.match(r"\s*DLL Name: (\S+)", line)
    if named:
        dll = named.group(1).upper()
        continue
    member = re.match(r"\t[0-9a-f]+\s+\d+\s+(\w+)$", line)
    if member and dll in ("USER32.DLL", "ADVAPI32.DLL", "GDI32.DLL") and member.group(1).endswith("W"):
        fail(f"imports the wide-character {member.group(1)} from {dll}")

# --type=10 --name='ADDIN32' --language=1033 [...]
listing = run("wrestool", "-l", setup).decode()
found = {}
for line in listing.splitlines():
    match = re.match(r"--type=(\d+) --name=(?:'([^']*)'|(\d+)) --language=(\d+)", line)
    if match:
        kind, name, number, language = match.groups()
        found[(int(kind), name or number)] = int(language)
expected = {(2, "BITMAP"), (3, "1"), (10, "ADDIN32"), (10, "ADDIN64"), (10, "REFPAP"), (10, "SHEET1"), (14, "ICON"),
            (24, "1")}
for key in sorted(set(found) - expected):
    fail(f"unexpected resource type {key[0]} name {key[1]}")
for key in sorted(expected - set(found)):
    fail(f"missing resource type {key[0]} name {key[1]}")
for key, language in sorted(found.items()):
    if language != 1033:
        fail(f"resource type {key[0]} name {key[1]} has language {language}, expected 1033")


def resource(kind, name):
    return run("wrestool", "-x", "--raw", f"--type={kind}", f"--name={name}", setup)


for name, source in [("ADDIN32", "Kelvaran32.xll"), ("ADDIN64", "Kelvaran64.xll"),
                     ("REFPAP", "Kelvaran_Refpaper.pdf"), ("SHEET1", "example_spreadsheet.xls")]:
    same_bytes(f"{name} against {source}", resource(10, name), read(source))

# A bitmap resource is the .bmp file without its 14-byte file header.
same_bytes("BITMAP against kelvaran_banner.bmp", resource(2, "BITMAP"), read("kelvaran_banner.bmp")[14:])

# An icon file holds a directory of 16-byte entries, each ending in the image's offset; the
# group resource keeps the first 12 bytes of each entry and puts the image number in place
# of the offset.
icon_file = read("kelvaran.ico")
_, _, count = struct.unpack_from("<HHH", icon_file, 0)
group = icon_file[:6]
for index in range(count):
    entry = icon_file[6 + 16 * index: 6 + 16 * (index + 1)]
    size, offset = struct.unpack_from("<II", entry, 8)
    group += entry[:12] + struct.pack("<H", index + 1)
    same_bytes(f"icon {index + 1} against kelvaran.ico", resource(3, index + 1), icon_file[offset:offset + size])
same_bytes("ICON against the directory of kelvaran.ico", resource(14, "ICON"), group)

# The manifest (type 24, resource 1, the one Windows reads when it starts a program): the
# run level "asInvoker" without UI access, so that Windows' installer detection leaves the
# program alone, and no compatibility section, so that Windows reports the version it
# reports to a program without a manifest.
ASM_V1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"
if (24, "1") in found:
    manifest = ElementTree.fromstring(resource(24, 1))
    if manifest.tag != ASM_V1 + "assembly" or manifest.get("manifestVersion") != "1.0":
        fail(f"manifest root is {manifest.tag}, expected an asm.v1 assembly of version 1.0")
    levels = manifest.findall(f"{ASM_V3}trustInfo/{ASM_V3}security/{ASM_V3}requestedPrivileges/{ASM_V3}requestedExecutionLevel")
    if [(level.get("level"), level.get("uiAccess")) for level in levels] != [("asInvoker", "false")]:
        fail(f"manifest run levels {[level.attrib for level in levels]}, expected asInvoker without UI access alone")
    others = sorted({element.tag for element in manifest.iter()} - {
        ASM_V1 + "assembly", ASM_V3 + "trustInfo", ASM_V3 + "security", ASM_V3 + "requestedPrivileges",
        ASM_V3 + "requestedExecutionLevel"})
    if any(tag.endswith("compatibility") for tag in others):
        fail("manifest has a compatibility section: Windows would report another version")
    elif others:
        fail(f"manifest has other elements: {others}")

print(f"{1 if not failures else 0} passed, {0 if not failures else 1} failed")
sys.exit(1 if failures else 0)
