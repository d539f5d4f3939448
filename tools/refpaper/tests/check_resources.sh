#!/usr/bin/env bash
# The banner and the icon as the installer's resource compiler takes them: compiled by
# windres into a resource-only DLL and read back by wrestool. The BITMAP resource must
# be the packed DIB (the file without its 14-byte header), the group icon 20 bytes, and
# the icon image the 744 bytes after the .ico's directory.
#   check_resources.sh <folder with kelvaran_banner.bmp and kelvaran.ico> <scratch folder>
set -euo pipefail
outputs=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
cp "$outputs/kelvaran_banner.bmp" "$outputs/kelvaran.ico" "$work/"
cd "$work"

# windres joins adjacent string literals, so a statement stands between the two quoted
# resource names; BITMAP and ICON unquoted would be read as keywords.
cat > resources.rc <<'RC'
LANGUAGE 9, 1
"BITMAP" BITMAP "kelvaran_banner.bmp"
LANGUAGE 9, 1
"ICON" ICON "kelvaran.ico"
RC
x86_64-w64-mingw32-windres resources.rc -O coff -o resources.o
x86_64-w64-mingw32-gcc -shared -nostdlib -Wl,-e,0 -o resources.dll resources.o

fail() { echo "FAIL: $*" >&2; exit 1; }

listing=$(wrestool -l resources.dll)
expected="--type=2 --name='BITMAP' --language=1033 [type=bitmap offset=0x4100 size=31784]
--type=3 --name=1 --language=1033 [type=icon offset=0xbd28 size=744]
--type=14 --name='ICON' --language=1033 [type=group_icon offset=0xc010 size=20]"
# Offsets depend on the linker; compare everything else.
strip_offsets() { sed 's/ offset=0x[0-9a-f]*//'; }
[ "$(strip_offsets <<<"$listing")" = "$(strip_offsets <<<"$expected")" ] ||
    fail "resources differ: got
$listing"

wrestool -x --raw --type=2 --name=BITMAP resources.dll > bitmap.res
tail -c +15 kelvaran_banner.bmp > banner.dib
cmp bitmap.res banner.dib || fail "BITMAP resource is not the banner's packed DIB"

wrestool -x --raw --type=3 --name=1 resources.dll > icon.res
tail -c +23 kelvaran.ico > icon.image
cmp icon.res icon.image || fail "icon image differs from the .ico's image"

# The group directory: reserved 0, type 1, count 1; 32 x 32, 16 colours, 1 plane,
# 4 bits, 744 bytes, image number 1.
group=$(wrestool -x --raw --type=14 --name=ICON resources.dll | od -An -tx1 | tr -s ' \n' ' ')
[ "$group" = " 00 00 01 00 01 00 20 20 10 00 01 00 04 00 e8 02 00 00 01 00 " ] ||
    fail "group icon bytes:$group"
echo "resources as the installer will hold them: BITMAP 31784 bytes, ICON group 20 bytes, icon 1 744 bytes"
