/*
 * Turns a failed index check into an exception; count 5 reads "0..4".
 */
#include "4-translation/phrase/index_error.h"

void ThrowIndexError(long long index, long long count, const char* what) {
  throw PhraseIndexError(std::string(what) + ": index " + std::to_string(index) + " outside 0.." +
                         std::to_string(count - 1));
}
