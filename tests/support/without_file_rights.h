#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Makes the folders (and the files in them) usable by every user, so that
// a test can then set the modes it means to test and run its checks with
// RunWithoutFileRights.
void OpenToEveryone(const std::vector<std::filesystem::path>& folders);

// Runs `body` as a user who has no rights over files beyond their modes, so
// that a file's modes refuse a read or a write even when the tests run as
// the superuser (as CI does). Without the superuser's rights the body runs
// in this process; as the superuser it runs in a child process that gives
// them up and becomes the user nobody (who can use the folders opened with
// OpenToEveryone). The body answers what went wrong ("" when nothing did);
// so does the call.
std::string RunWithoutFileRights(const std::function<std::string()>& body);
