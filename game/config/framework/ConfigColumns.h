#pragma once
// The columns of a table record, declared once per record type:
//
//   static constexpr auto Columns() {
//       using R = ConfigMissionRecord;
//       return std::tuple{
//           Column("ID", &R::ID),                  // an empty cell rejects the resource
//           Column("Mission", &R::Mission).EmptyAs(0),
//           NotRead("strKey", &R::strKey),        // filled after loading, found by name
//       };
//   }
//
// Cells fill the read columns in declaration order. A record type may also declare
//   static constexpr int headerLines = 2;            // lines skipped at the top (default 1)
//   static constexpr bool skipsCommentLines = true;  // lines starting with "//" are not records
//   static constexpr bool secretCells = true;        // errors never quote its cells

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>

namespace holdout {

// The names of an enumeration's values, for cells that name them. Specialise with
//   static constexpr EnumName<E> values[] = {{"FiveUp", E::FiveUp}, ...};
template <class E>
struct EnumName {
    std::string_view name;
    E value;
};

template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { std::size(EnumNames<E>::values); };

// The field types a cell converts to.
template <class F>
concept CellValue = std::same_as<F, std::string> || std::same_as<F, bool> || std::same_as<F, float> ||
                    std::same_as<F, uint8_t> || std::same_as<F, int16_t> || std::same_as<F, uint16_t> ||
                    std::same_as<F, int32_t> || std::same_as<F, uint32_t> || NamedEnum<F>;

// Text cells are taken as written, so text columns never have an empty-cell value.
template <class F>
using EmptyCellValue = std::conditional_t<std::is_same_v<F, std::string>, std::monostate, F>;

// A record field that takes one cell of each line.
template <class R, CellValue F>
struct Column {
    using Record = R;
    using Field = F;

    std::string_view name;
    F R::*member;
    bool hasEmptyValue = false;
    EmptyCellValue<F> emptyValue{};

    constexpr Column(std::string_view columnName, F R::*field) : name(columnName), member(field) {}

    // The value an empty or blank cell takes; without one such a cell rejects the resource.
    constexpr Column EmptyAs(EmptyCellValue<F> value) const
        requires(!std::is_same_v<F, std::string>)
    {
        Column column = *this;
        column.hasEmptyValue = true;
        column.emptyValue = value;
        return column;
    }
};

// A record field that takes no cell: the table fills it after loading. It is declared so
// that an index can be built over it by name.
template <class R, class F>
struct NotRead {
    using Record = R;
    using Field = F;

    std::string_view name;
    F R::*member;

    constexpr NotRead(std::string_view fieldName, F R::*field) : name(fieldName), member(field) {}
};

template <class T>
inline constexpr bool kIsReadColumn = false;
template <class R, class F>
inline constexpr bool kIsReadColumn<Column<R, F>> = true;

// The reading options of a record type, with their defaults.
template <class R>
struct RecordFormat {
    static constexpr int headerLines = [] {
        if constexpr (requires { R::headerLines; }) {
            return R::headerLines;
        } else {
            return 1;
        }
    }();
    static constexpr bool skipsCommentLines = [] {
        if constexpr (requires { R::skipsCommentLines; }) {
            return R::skipsCommentLines;
        } else {
            return false;
        }
    }();
    static constexpr bool secretCells = [] {
        if constexpr (requires { R::secretCells; }) {
            return R::secretCells;
        } else {
            return false;
        }
    }();
    using Columns = decltype(R::Columns());
    static constexpr std::size_t readColumnCount = []<std::size_t... I>(std::index_sequence<I...>) {
        return (std::size_t{0} + ... + (kIsReadColumn<std::tuple_element_t<I, Columns>> ? 1 : 0));
    }(std::make_index_sequence<std::tuple_size_v<Columns>>());
};

}  // namespace holdout
