#include "4-translation/passes/german/german_passes.h"

// In the collation of the sorted-list search "ss" and "ß" are apart, so the
// two spellings sit each in their own place.
const char* const kGermanModalVerbs[] = {
    "darf",         "darfst",        "durfte",         "durften",       "durftest",   "durftet",
    "d\xFCrfen",    "d\xFCrft",      "kann",           "kannst",        "konnt",      "konnte",
    "konnten",      "konntest",      "k\xF6nnen",      "k\xF6nnt",      "mag",        "magst",
    "muss",         "musst",         "musste",         "mussten",       "musstest",   "musstet",
    "mu\xDF",       "mu\xDFt",       "mu\xDFte",       "mu\xDFten",     "mu\xDFtest", "mu\xDFtet",
    "m\xF6\x63hte", "m\xF6\x63hten", "m\xF6\x63htest", "m\xF6\x63htet", "m\xF6gen",   "m\xF6gt",
    "m\xFCssen",    "m\xFCsst",      "m\xFC\xDFt",     "soll",          "sollen",     "sollst",
    "sollt",        "sollte",        "sollten",        "solltest",      "solltet",    "will",
    "willst",       "wollen",        "wollt",          "wollte",        "wollten",    "wolltest",
    "wolltet",      nullptr};
const char* const kGermanWerdenForms[] = {"werde", "werden", "werdet", "wird", "wirst", nullptr};
const char* const kGermanWuerdeForms[] = {"w\xFCrde", "w\xFCrden", "w\xFCrdest", "w\xFCrdet", nullptr};
