/*
 * Defines the variant limit with its starting value of three.
 */
#include "passes/driver/variant_limit.h"

int g_nVariantLimit = 3;
