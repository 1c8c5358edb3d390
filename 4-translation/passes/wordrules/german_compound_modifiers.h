#pragma once

#include <string>

// The Czech adjective of kind that says the first part of a German compound
// before its Czech head ("Standard", "výstup": "standardní"), agreeing with
// the noun that opens the head; empty when Czech says that part in the
// genitive after the head or the head's gender is unknown.
std::string GermanCompoundModifier(const std::string& firstPart, const std::string& head);

// A Czech adjective of one word in the gender of the noun that opens
// `head` ("velký", "písmeno": "velké"); a soft adjective as it is; empty
// when the head's gender is unknown.
std::string AdjectiveAgreeingWithHead(const std::string& adjective, const std::string& head);
