#pragma once

#include <string>

// The per-user form of a storage key: the key, "_" and the signed-in user's
// id, or "_UNLOGIN" when nobody is signed in or the record has no id yet. A
// preference written while signed out is therefore another key than the same
// user's.
std::string JoinUserIDAfterLastCharacter(const std::string& key);
