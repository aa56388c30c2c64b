#pragma once
// The cloud copy of the player's record: the record's document saved to and loaded from the
// player's slot of the game services. Each call answers its callback once.

#include <functional>

#include "engine/core/GameObject.h"

namespace holdout {

// The codes the callbacks get.
struct SaveLoadResultCode {
    static constexpr int SUCCESS = 1;
    static constexpr int EMPTY = -1;
    static constexpr int EXCEPTION = -2;
    static constexpr int FAILED = -3;
};

class KvClient : public engine::Behaviour {
public:
    using ResultCallback = std::function<void(int)>;

    // Marks the record synchronised and uploads its document: SUCCESS or FAILED. Not signed
    // in answers FAILED at once and changes nothing.
    void SaveUserData(ResultCallback callback);
    // Reads the cloud document over the live record, whole or not at all: SUCCESS, or FAILED
    // when not signed in, the slot is empty or unreadable, or the document is refused (which
    // also clears isSynchonized).
    void LoadUserData(ResultCallback callback);
    // The upload after a local save: reads the cloud copy first and uploads only when it is
    // not ahead of the record (rank, then XP). A copy ahead is kept, the record stops counting
    // as synchronised and one warning is logged, so the player chooses at the next start.
    void SaveUserDataAfterSave();
};

}  // namespace holdout
