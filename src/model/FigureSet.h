#pragma once
// The figure set, in drawing order, with 1-based positions as the panel's Number counts them. Its
// count is its size. Figures are held one allocation each, so a figure a handler has found stays
// where it is while nested handlers add figures behind it.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <type_traits>
#include <vector>

#include "model/Figure.h"

class FigureSet {
    using Storage = std::vector<std::unique_ptr<Figure>>;

    // Walks the set as figures, not as the pointers that hold them.
    template <typename Value, typename Base>
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::remove_const_t<Value>;
        using difference_type = std::ptrdiff_t;
        using pointer = Value*;
        using reference = Value&;

        explicit Iterator(Base at) : m_at(at) {}
        Value& operator*() const { return **m_at; }
        Value* operator->() const { return m_at->get(); }
        Iterator& operator++() {
            ++m_at;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return m_at != other.m_at; }
        bool operator==(const Iterator& other) const { return m_at == other.m_at; }

    private:
        Base m_at;
    };

public:
    using iterator = Iterator<Figure, Storage::iterator>;
    using const_iterator = Iterator<const Figure, Storage::const_iterator>;

    FigureSet() = default;
    // A copy holds figures of its own.
    FigureSet(const FigureSet& other) { *this = other; }
    FigureSet& operator=(const FigureSet& other) {
        if (this != &other) Assign(std::vector<Figure>(other.begin(), other.end()));
        return *this;
    }
    FigureSet(FigureSet&&) = default;
    FigureSet& operator=(FigureSet&&) = default;

    std::uint32_t Count() const { return static_cast<std::uint32_t>(m_figures.size()); }
    bool Empty() const { return m_figures.empty(); }

    // The figure at this position, or nullptr outside 1 ... Count().
    Figure* At(std::int32_t position) {
        return const_cast<Figure*>(static_cast<const FigureSet&>(*this).At(position));
    }
    const Figure* At(std::int32_t position) const {
        if (position <= 0 || static_cast<std::uint32_t>(position) > Count()) return nullptr;
        return m_figures[static_cast<std::size_t>(position) - 1].get();
    }

    // A new figure of all-zero words at the end.
    Figure& Append() {
        m_figures.push_back(std::make_unique<Figure>());
        return *m_figures.back();
    }
    // Drops the last figure, but never the only one.
    void RemoveLast() {
        if (m_figures.size() > 1) m_figures.pop_back();
    }
    void Clear() { m_figures.clear(); }
    // Makes the set these records, word for word; the figures at positions that remain stay where
    // they are.
    void Assign(const std::vector<Figure>& records) {
        m_figures.resize(records.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (m_figures[i])
                *m_figures[i] = records[i];
            else
                m_figures[i] = std::make_unique<Figure>(records[i]);
        }
    }

    iterator begin() { return iterator(m_figures.begin()); }
    iterator end() { return iterator(m_figures.end()); }
    const_iterator begin() const { return const_iterator(m_figures.begin()); }
    const_iterator end() const { return const_iterator(m_figures.end()); }

private:
    Storage m_figures;
};
