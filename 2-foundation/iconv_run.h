#pragma once

#include <iconv.h>

#include <string>
#include <string_view>

// Converts through `cd` as much of `in` as goes without an error, appends
// it to `out` and drops what it took from the front of `in`. Answers 0 when
// all of `in` was taken, else the errno that stopped it: EILSEQ at a
// sequence the converter cannot read or write, EINVAL at one cut short by
// the end of `in`. The callers decide what a stop means for them.
int IconvAppend(iconv_t cd, std::string_view& in, std::string& out);

// The bytes of one code unit of a charset (2 for UTF-16 and UCS-2, 4 for
// UTF-32 and UCS-4, else 1): what a sequence the converter cannot read
// costs, so that the text after it stays in step.
size_t CharsetUnitBytes(std::string_view charset);
