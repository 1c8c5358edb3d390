#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

// Runs `body` in a child process that sees a new, empty file system of at
// most `bytes` bytes (a tmpfs, whole pages) at `folder`, so that writing
// more there fails with "No space left on device" as on a full disk. The
// file system lives in a mount namespace of the child's own and goes with
// it; nothing outside the child sees it. As the superuser the namespace is
// made directly, else inside a user namespace. Answers what the body
// answered ("" when nothing went wrong), or why the file system could not
// be made.
std::string RunOnSmallFileSystem(const std::filesystem::path& folder, std::size_t bytes,
                                 const std::function<std::string()>& body);
