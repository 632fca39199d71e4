#pragma once

#include <QHash>
#include <QSize>

#include <utility>

namespace quiravel::toolkit {

// What every look a style keeps depends on, whatever else its own does: the size drawn, the
// device pixel ratio, the states, the direction and the palette.
struct LookKey {
    QSize size;
    qreal ratio;
    int states;
    int direction;
    qint64 palette;
    friend bool operator==(const LookKey&, const LookKey&) = default;
    friend size_t qHash(const LookKey& key, size_t seed = 0) {
        return qHashMulti(seed, key.size.width(), key.size.height(), key.ratio, key.states,
                          key.direction, key.palette);
    }
};

// Looks that a style draws once and copies after, each kept by what its pixels depend on: Key, with
// operator== and qHash. What the looks kept take is held to a budget, in a unit the cache is given
// with it: each look costs Cost(look), its bytes, say, or 1 to count looks. When a new look would
// take the cache over its budget, every look kept is dropped first and the cache starts again from
// the new one: a program draws a few looks again and again, so a cache that goes over has been
// through many, and the newest are the likeliest to come back.
template <typename Key, typename Look> class LookCache {
public:
    using Cost = qsizetype (*)(const Look&);

    LookCache(qsizetype budget, Cost cost)
        : budget(budget)
        , cost(cost) {}

    // The look kept for `key`, or null; valid until the next Keep.
    const Look* Find(const Key& key) const {
        const auto found = looks.constFind(key);
        return found == looks.constEnd() ? nullptr : &*found;
    }

    // Keeps `look` for `key`, in place of the one kept for it before, and returns it; valid until
    // the next Keep. A look that costs more than the whole budget is kept alone.
    const Look& Keep(const Key& key, Look look) {
        const auto before = looks.constFind(key);
        if (before != looks.constEnd()) {
            spent -= cost(*before);
        }
        const qsizetype added = cost(look);
        if (spent + added > budget) {
            looks.clear();
            spent = 0;
        }
        spent += added;
        return *looks.insert(key, std::move(look));
    }

    qsizetype Size() const { return looks.size(); }
    // What the looks kept cost together.
    qsizetype Spent() const { return spent; }

private:
    const qsizetype budget;
    const Cost cost;
    QHash<Key, Look> looks;
    qsizetype spent = 0;
};

} // namespace quiravel::toolkit
