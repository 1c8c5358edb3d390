#pragma once

#include <string>

// The Czech adjective of kind that says the first part of a German compound
// before its Czech head ("Standard", "výstup": "standardní"), agreeing with
// the noun that opens the head; empty when Czech says that part in the
// genitive after the head or the head's gender is unknown.
std::string GermanCompoundModifier(const std::string& firstPart, const std::string& head);
