#include "4-translation/passes/german/german_passes.h"

// In the collation of the sorted-list search "ss" and "ß" are apart, so the
// two spellings sit each in their own place.
// The subjunctive forms (könnte, dürfte, müsste) are here too: a
// modal of the conditional is as common in messages as one of the present.
const char* const kGermanModalVerbs[] = {
    "darf",          "darfst",        "durfte",          "durften",        "durftest",       "durftet",
    "d\xFCrfen",     "d\xFCrft",      "d\xFCrfte",       "d\xFCrften",     "d\xFCrftest",    "d\xFCrftet",
    "kann",          "kannst",        "konnt",           "konnte",         "konnten",        "konntest",
    "k\xF6nnen",     "k\xF6nnt",      "k\xF6nnte",       "k\xF6nnten",     "k\xF6nntest",    "k\xF6nntet",
    "mag",           "magst",         "muss",            "musst",          "musste",         "mussten",
    "musstest",      "musstet",       "mu\xDF",          "mu\xDFt",        "mu\xDFte",       "mu\xDFten",
    "mu\xDFtest",    "mu\xDFtet",     "m\xF6\x63hte",    "m\xF6\x63hten",  "m\xF6\x63htest", "m\xF6\x63htet",
    "m\xF6gen",      "m\xF6gt",       "m\xFCssen",       "m\xFCsst",       "m\xFCsste",      "m\xFCssten",
    "m\xFCsstest",   "m\xFCsstet",    "m\xFC\xDFt",      "m\xFC\xDFte",    "m\xFC\xDFten",   "soll",
    "sollen",        "sollst",        "sollt",           "sollte",         "sollten",        "solltest",
    "solltet",       "will",          "willst",          "wollen",         "wollt",          "wollte",
    "wollten",       "wolltest",      "wolltet",         nullptr};
const char* const kGermanWerdenForms[] = {"werde", "werden", "werdet", "wird", "wirst", nullptr};
const char* const kGermanWuerdeForms[] = {"w\xFCrde", "w\xFCrden", "w\xFCrdest", "w\xFCrdet", nullptr};
