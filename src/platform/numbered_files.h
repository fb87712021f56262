// Files that each running program holds under a name of its own in a directory that programs
// share: the name itself, or with a number before its extension ("TEMP!1.S94", "CAAUDIT1.RPT")
// when another program holds it.
#pragma once

#include <cstdio>
#include <string>

namespace platform {

class DosFs;

// The n-th name the file may take: the path itself, then with n before the extension.
std::string numbered_name(const std::string& dos_path, int n);

// Claims (DosFs::claim) the first of the names that no running program holds; its name in
// claimed_name. Null when none of them can be created.
FILE* claim_numbered(DosFs& fs, const std::string& dos_path, std::string& claimed_name);

}  // namespace platform
