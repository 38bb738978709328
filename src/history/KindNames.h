#pragma once
// The figure kinds' two names in one table: the word the database stores (and exports write) and
// the label the statistics show.

#include <optional>
#include <string>

#include "games/SeriesRecord.h"
#include "win/Translatable.h"

namespace history {

struct KindNames {
    FigureKindName kind;
    const char* stored;
    const char* label;
};

inline constexpr KindNames kKindNames[] = {
    {FigureKindName::Novastar, "novastar", TRANSLATABLE("History", "Novastar")},
    {FigureKindName::BeHereNow, "be-here-now", TRANSLATABLE("History", "Be Here Now")},
    {FigureKindName::Evoligram, "evoligram", TRANSLATABLE("History", "Evoligram")},
    {FigureKindName::Pentacle, "pentacle", TRANSLATABLE("History", "Pentacle")},
};

inline const KindNames& NamesOf(FigureKindName kind) {
    for (const KindNames& row : kKindNames)
        if (row.kind == kind) return row;
    return kKindNames[0];  // not reached: every kind has its row
}

inline const char* KindName(FigureKindName kind) { return NamesOf(kind).stored; }
inline const char* KindLabel(FigureKindName kind) { return NamesOf(kind).label; }

// The kind the database stores as name; none for a name it never stores.
inline std::optional<FigureKindName> KindFromName(const std::string& name) {
    for (const KindNames& row : kKindNames)
        if (name == row.stored) return row.kind;
    return std::nullopt;
}

}  // namespace history
