// The text of a constant that is written as a macro, so that a message or a help text
// quotes the very number the code uses: KELVARAN_TEXT(KELVARAN_ELEMENT_COUNT) is "118".
#pragma once

#define KELVARAN_TEXT(constant) KELVARAN_TEXT_OF(constant)
#define KELVARAN_TEXT_OF(constant) #constant
