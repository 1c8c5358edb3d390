#pragma once

#include <functional>
#include <string>

// Runs `body` in a child process of this one and answers what it answered
// ("" when nothing went wrong), or why the child could not run or did not
// end normally. `setUp` runs first in the child; when it answers something
// the body does not run and that is the answer. Nothing but the answer
// leaves the child: it never goes on to run the rest of the tests.
std::string RunInChild(const std::function<std::string()>& setUp, const std::function<std::string()>& body);
