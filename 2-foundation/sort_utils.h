#pragma once

#include <cstddef>

// Sorting and searching of untyped arrays: the caller passes the element
// size and a comparison that answers negative, zero or positive as the C
// library's does. Counts are signed so that a negative count from a caller
// means "nothing to do" rather than a huge array. Nothing here allocates.
using CompareFunction = int (*)(const void*, const void*);

// Recursive quicksort with the middle element as pivot. It recurses into
// the smaller part and loops over the larger, so the stack stays shallow.
void QuickSort(void* base, std::ptrdiff_t count, std::size_t size, CompareFunction compare);

// Quicksort with an explicit stack of ranges; the pivot (the middle element)
// is first moved to the front of its range.
void QuickSortIterative(void* base, std::ptrdiff_t count, std::size_t size, CompareFunction compare);

// An element equal to the key (compared as compare(key, element)), or null.
// The array must be sorted by the same comparison; among equal elements any
// one may be found.
void* BinarySearch(const void* key, const void* base, std::ptrdiff_t count, std::size_t size,
                   CompareFunction compare);

// Sorts [first, last] (both included) by moving the greatest remaining
// element, the first of equals, to the end of the range each time.
void SelectionSortMax(void* first, void* last, std::size_t size, CompareFunction compare);

// Exchanges two blocks of count bytes; nothing when they are the same block.
void SwapBytes(void* a, void* b, std::size_t count);
