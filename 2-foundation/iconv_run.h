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
