#pragma once
// The player's settings stored on their own, apart from the progress: the options screen's
// Accept keeps what it changed even if the game dies before the next save. Defined with the
// local save (KvSystemSave.cpp), whose key table it walks.

namespace holdout {

class KvSystem;

// Writes the settings rows whose value differs from the stored one and flushes them in one
// commit, whatever the state of the game. Refused after a failed load, as the local save is.
// False when refused or when the flush failed (the store logs why; the changes stay in memory
// for the next save).
bool SaveSettings(KvSystem& hub);

}  // namespace holdout
