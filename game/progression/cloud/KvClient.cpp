// The cloud copy client. The live record is the hub's, looked up when an answer comes, so an
// answer that outlives the hub changes nothing.

#include "game/progression/cloud/KvClient.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/net/Json.h"
#include "game/core/data/UserData.h"
#include "game/core/hub/KvSystem.h"
#include "game/services/GPGSManager.h"

namespace holdout {

namespace {

// Gate of the three public calls. Null means no hub, no services object on it, or no signed-in
// player. The pointer is fetched anew for each call and not stored, because the hub can be gone by
// the next one.
GPGSManager* SignedInServices() {
    if (!KvSystem::IsInstanceValid()) {
        return nullptr;
    }
    GPGSManager* services = KvSystem::instance()->gPGSManager.get();
    return services && services->isSignedIn() ? services : nullptr;
}

// Ending of the upload after a local save, where no caller waits for the result. Codes other than
// these two pass without a line.
void LogUpload(int result) {
    if (result == SaveLoadResultCode::SUCCESS) {
        engine::Log::Info("[SUCCESS] Save UserData By Google.");
    } else if (result == SaveLoadResultCode::FAILED) {
        engine::Log::Info("[FAILED] Save UserData By Google.");
    }
}

// The cloud copy is ahead when its rank, or its XP, is above the record's.
bool CloudAhead(const UserData& cloud, const UserData& local) {
    // Either value is enough: a cloud copy at rank 4 with 900 XP is ahead of a record at rank 5
    // with 800 XP. Equal values are not ahead.
    return cloud.levelQuestMission > local.levelQuestMission || cloud.XP > local.XP;
}

}  // namespace

// The callback must hold a function, since it is called unchecked. Without sign-in it runs before
// this method returns.
void KvClient::SaveUserData(ResultCallback callback) {
    GPGSManager* services = SignedInServices();
    if (!services) {
        callback(SaveLoadResultCode::FAILED);
        return;
    }
    UserData& record = KvSystem::instance()->userData;
    record.isSynchonized = true;
    // The document is written out before the request starts, so changes made to the record while
    // the upload runs are not part of it.
    services->SaveToCloud(engine::json::Write(record.ToJsonClass()),
                          [callback = std::move(callback)](GPGSResult result) {
                              // Each result other than SUCCESS becomes FAILED; EMPTY and EXCEPTION
                              // are not given here.
                              callback(result == GPGSResult::SUCCESS ? SaveLoadResultCode::SUCCESS
                                                                     : SaveLoadResultCode::FAILED);
                          });
}

void KvClient::LoadUserData(ResultCallback callback) {
    GPGSManager* services = SignedInServices();
    if (!services) {
        callback(SaveLoadResultCode::FAILED);
        return;
    }
    services->LoadFromCloud([callback = std::move(callback)](GPGSResult result, const std::string& text) {
        // The hub is tested again because it may have gone while the request ran. These three
        // cases leave the record and its isSynchonized flag untouched.
        if (result != GPGSResult::SUCCESS || text.empty() || !KvSystem::IsInstanceValid()) {
            callback(SaveLoadResultCode::FAILED);
            return;
        }
        UserData& record = KvSystem::instance()->userData;
        // A parse failure is thrown too, so unreadable text and a document refused by ToThis end
        // in the same handler.
        try {
            std::string error;
            const std::optional<engine::json::Json> document = engine::json::Parse(text, error);
            if (!document) {
                throw std::runtime_error("the cloud text is not a document: " + error);
            }
            // Read into a copy and swapped in whole: a refused document leaves the record as it was.
            record.ToThis(*document);
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("The cloud copy could not be read: ") + e.what());
            record.isSynchonized = false;
            callback(SaveLoadResultCode::FAILED);
            return;
        }
        // The flag has no member in the document, so ToThis leaves it alone and it is set here,
        // once the read has succeeded.
        record.isSynchonized = true;
        // The answer is given once: a failure of the caller's own handling is not a failed load.
        try {
            callback(SaveLoadResultCode::SUCCESS);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("Handling a loaded cloud copy failed: ") + e.what());
        }
    });
}

void KvClient::SaveUserDataAfterSave() {
    GPGSManager* services = SignedInServices();
    if (!services) {
        LogUpload(SaveLoadResultCode::FAILED);
        return;
    }
    // The answer may come after this component is gone, so the callback holds a Ref and tests it
    // before use.
    engine::Ref<KvClient> self(this);
    services->LoadFromCloud([self](GPGSResult result, const std::string& text) {
        if (!self || !KvSystem::IsInstanceValid()) {
            return;
        }
        UserData& record = KvSystem::instance()->userData;
        // A failed read, an empty slot and an unreadable document all go on to the upload; only a
        // readable copy that is ahead stops it.
        if (result == GPGSResult::SUCCESS && !text.empty()) {
            std::string error;
            const std::optional<engine::json::Json> document = engine::json::Parse(text, error);
            UserData cloud;
            bool readable = document.has_value();
            if (readable) {
                try {
                    // Reads into a scratch record, so the comparison does not touch the live one.
                    // A member the document lacks is compared at its UserData default.
                    UserData::ToUserData(*document, cloud);
                } catch (const std::exception&) {
                    readable = false;
                }
            }
            if (readable && CloudAhead(cloud, record)) {
                record.isSynchonized = false;
                engine::Log::Warning("The cloud copy is ahead of this record (rank " +
                                     std::to_string(cloud.levelQuestMission) + ", XP " + std::to_string(cloud.XP) +
                                     "): it is kept and this record is no longer uploaded");
                return;
            }
        }
        // SaveUserData checks the sign-in again, so a player who signed out in the meantime ends
        // as a FAILED line in the log.
        self->SaveUserData(LogUpload);
    });
}

}  // namespace holdout
