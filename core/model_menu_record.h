#pragma once

#include <type_traits>
#include <variant>

#include "core/menu_record.h"

// One model's own menu record, kept aside while other models of its family are edited.
using ModelMenuRecord = std::variant<MenuRecordF0, MenuRecordF1, S_SET_MENU_DATA1>;

inline ModelMenuRecord CopyMenuRecord(const MenuStore& store, int family)
{
    switch (family) {
    case 1: return store.F1;
    case 2: return store.F2;
    default: return store.F0;
    }
}

// Puts a kept record back in its family's place.
inline void RestoreMenuRecord(MenuStore& store, const ModelMenuRecord& record)
{
    std::visit(
        [&store](const auto& kept) {
            using Record = std::decay_t<decltype(kept)>;
            if constexpr (std::is_same_v<Record, MenuRecordF0>) {
                store.F0 = kept;
            } else if constexpr (std::is_same_v<Record, MenuRecordF1>) {
                store.F1 = kept;
            } else {
                store.F2 = kept;
            }
        },
        record);
}
