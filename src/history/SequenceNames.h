#pragma once
// The game sequences' names in one table: the word the database stores (and exports write), the
// game it belongs to as exports write it, and the label the statistics show.

#include <optional>
#include <string>

#include "games/SeriesRecord.h"
#include "win/Translatable.h"

namespace history {

struct SequenceNames {
    GameSequence sequence;
    const char* stored;
    const char* game;
    const char* label;
};

inline constexpr SequenceNames kSequenceNames[] = {
    {GameSequence::Accuracy, "accuracy", "accuracy-game", TRANSLATABLE("History", "Accuracy Game")},
    {GameSequence::LawOfThree, "law-of-three", "force-training",
     TRANSLATABLE("History", "Force Training: Law of Three")},
    {GameSequence::LawOfOctaves, "law-of-octaves", "force-training",
     TRANSLATABLE("History", "Force Training: Law of Octaves")},
};

inline const SequenceNames& NamesOf(GameSequence sequence) {
    for (const SequenceNames& row : kSequenceNames)
        if (row.sequence == sequence) return row;
    return kSequenceNames[0];  // not reached: every sequence has its row
}

inline const char* SequenceName(GameSequence sequence) { return NamesOf(sequence).stored; }
inline const char* GameName(GameSequence sequence) { return NamesOf(sequence).game; }
inline const char* SequenceLabel(GameSequence sequence) { return NamesOf(sequence).label; }

// The sequence the database stores as name; none for a name it never stores.
inline std::optional<GameSequence> SequenceFromName(const std::string& name) {
    for (const SequenceNames& row : kSequenceNames)
        if (name == row.stored) return row.sequence;
    return std::nullopt;
}

}  // namespace history
