#pragma once
// A table of records of one type, filled from table texts, with named indices over record
// fields. Each concrete table passes its fixed name and overrides OnDataLoaded to build its
// indices and derived values.
//
// An index keeps the key type it was built with (8-bit and 16-bit unsigned, 32-bit signed
// integers, or text) and may only be searched with a key of exactly that type. Lookups hand
// out the stored records themselves; callers treat them as read-only unless a rule of the
// game writes a field.

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/resources/Resources.h"
#include "game/config/framework/ConfigTextReader.h"
#include "game/config/framework/IConfigDataTable.h"

namespace holdout {

// Texts as keys are std::string; any text-like search key is looked up as one.
template <class K>
using IndexKey = std::conditional_t<std::is_convertible_v<const K&, std::string_view>, std::string, K>;

namespace configindex {
// Text keys compare exactly (ordinal, case-sensitive) and are found without a copy.
struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    template <class K>
        requires std::is_integral_v<K>
    size_t operator()(K key) const {
        return std::hash<K>{}(key);
    }
};

[[noreturn]] void ThrowIndexNotFound(std::string_view prefix, std::string_view indexName);
}  // namespace configindex

// What every table does whatever its record type: its name, its resource, whether it is
// loaded, and loading several texts as one. Only reading the records of a text depends on
// the record type.
class ConfigDataTableBase : public IConfigDataTable {
public:
    const std::string& name() const { return tableName; }
    bool isLoaded() const override { return loaded; }
    const std::string& GetName() const override { return tableName; }

    void LoadFromAssetPath(std::string_view path) override;
    void LoadFromAsset(const engine::TextAsset* asset) override;
    void LoadFromString(std::string_view content) override;
    void BeginLoadAppend() override { appendLoading = true; }
    void EndLoadAppend() override;

protected:
    explicit ConfigDataTableBase(std::string tableName) : tableName(std::move(tableName)) {}

    // Called once after each complete load.
    virtual void OnDataLoaded() {}
    // Reads every record of a text and adds them after the table's records; a text that
    // does not read adds none.
    virtual void AppendRecords(std::string_view content) = 0;
    void MarkNotLoaded() { loaded = false; }

private:
    std::string tableName;
    bool loaded = false;
    bool appendLoading = false;
};

template <class R>
class GConfigDataTable : public ConfigDataTableBase {
public:
    using Record = R;
    using RecordList = std::vector<std::unique_ptr<R>>;

    // Records in file order, files in the order they were loaded.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = R;
        using difference_type = std::ptrdiff_t;
        using pointer = R*;
        using reference = R&;

        Iterator() = default;
        explicit Iterator(typename RecordList::const_iterator at) : at(at) {}
        R& operator*() const { return **at; }
        R* operator->() const { return at->get(); }
        Iterator& operator++() {
            ++at;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++at;
            return before;
        }
        bool operator==(const Iterator& other) const = default;

    private:
        typename RecordList::const_iterator at;
    };

    // The entries of one named index: every key maps to its records in file order.
    template <class K>
    class IndexField;

    explicit GConfigDataTable(std::string tableName) : ConfigDataTableBase(std::move(tableName)) {}

    const RecordList& records() const { return recordList; }
    int count() const override { return static_cast<int>(recordList.size()); }
    bool isEmpty() const { return recordList.empty(); }
    Iterator begin() const { return Iterator(recordList.begin()); }
    Iterator end() const { return Iterator(recordList.end()); }

    // Indices stay as they are. The records they still point to are kept alive until the
    // table goes, so a stale index never reaches freed memory.
    void Clear() override;

    // Builds the index `fieldName` over the field of that name, replacing any earlier one.
    // A table without records gets no index (an earlier one keeps its content).
    template <class K>
    void RebuildIndexField(std::string_view fieldName) {
        using Key = IndexKey<K>;
        if (recordList.empty()) {
            return;
        }
        bool found = false;
        std::apply([&](const auto&... field) { (BuildIndexIfNamed<Key>(field, fieldName, found), ...); },
                   R::Columns());
        if (!found) {
            throw engine::InvalidOperationError("Field [" + std::string(fieldName) + "] not found");
        }
    }

    // The first record of the key in file order, or null.
    template <class K>
    R* FindRecordByIndex(std::string_view indexName, const K& value) const {
        const auto* index = dynamic_cast<const IndexField<IndexKey<K>>*>(
            FindIndex(indexName, "Index not found 1: ", "Index not found 1."));
        if (!index) {
            throw engine::InvalidOperationError("Index type and search key mismatch");
        }
        const std::vector<R*>* entry = index->Find(SearchKey(value));
        return entry ? entry->front() : nullptr;
    }

    // Every record of the key in file order (the index's own list), or null.
    template <class K>
    const std::vector<R*>* FindRecordsByIndex(std::string_view indexName, const K& value) const {
        const auto* index = dynamic_cast<const IndexField<IndexKey<K>>*>(
            FindIndex(indexName, "Index not found 2", "Index not found 2."));
        if (!index) {
            throw engine::InvalidOperationError("Index type mismatch");
        }
        return index->Find(SearchKey(value));
    }

    bool IsFieldIndexed(std::string_view fieldName) const { return indices.find(fieldName) != indices.end(); }

protected:
    void AppendRecords(std::string_view content) override;

    RecordList& editableRecords() { return recordList; }

private:
    class IndexBase {
    public:
        virtual ~IndexBase() = default;
    };

    template <class Key, class Declared>
    void BuildIndexIfNamed(const Declared& field, std::string_view fieldName, bool& found) {
        if (found || field.name != fieldName) {
            return;
        }
        found = true;
        using FieldType = typename Declared::Field;
        if constexpr (std::is_same_v<FieldType, Key>) {
            auto index = std::make_unique<IndexField<Key>>();
            for (const std::unique_ptr<R>& record : recordList) {
                index->Add((*record).*field.member, record.get());
            }
            indices.insert_or_assign(std::string(fieldName), std::move(index));
        } else {
            throw engine::InvalidOperationError("Field [" + std::string(fieldName) + "] is not of the index key type");
        }
    }

    template <class K>
    static auto SearchKey(const K& value) {
        if constexpr (std::is_same_v<IndexKey<K>, std::string>) {
            return std::string_view(value);
        } else {
            return value;
        }
    }

    const IndexBase* FindIndex(std::string_view indexName, std::string_view prefix, std::string_view emptyText) const {
        if (indexName.empty()) {
            configindex::ThrowIndexNotFound(emptyText, "");
        }
        const auto it = indices.find(indexName);
        if (it == indices.end()) {
            configindex::ThrowIndexNotFound(prefix, indexName);
        }
        return it->second.get();
    }

    RecordList recordList;
    RecordList retired;
    std::map<std::string, std::unique_ptr<IndexBase>, std::less<>> indices;

public:
    template <class K>
    class IndexField : public IndexBase {
    public:
        void Add(const K& key, R* record) { entries[key].push_back(record); }

        template <class Search>
        const std::vector<R*>* Find(const Search& key) const {
            const auto it = entries.find(key);
            return it == entries.end() ? nullptr : &it->second;
        }

    private:
        std::unordered_map<K, std::vector<R*>, configindex::KeyHash, std::equal_to<>> entries;
    };
};

// Defined outside the class, so that a table's `extern template` keeps every user of the
// table from compiling its reader: only the table's own source instantiates it.
template <class R>
void GConfigDataTable<R>::Clear() {
    for (std::unique_ptr<R>& record : recordList) {
        retired.push_back(std::move(record));
    }
    recordList.clear();
    MarkNotLoaded();
}

template <class R>
void GConfigDataTable<R>::AppendRecords(std::string_view content) {
    RecordList read = configtext::ReadRecords<R>(content);
    recordList.reserve(recordList.size() + read.size());
    for (std::unique_ptr<R>& record : read) {
        recordList.push_back(std::move(record));
    }
}

}  // namespace holdout
