// SPDX-License-Identifier: GPL-3.0-or-later
// Consistency check of a whole world.
#include "world/Invariants.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "world/Geometry.h"

namespace world {

namespace {

// Collects every breach as a text instead of stopping at the first. It holds only a reference to
// the world, which must outlive it and is never changed.
class Checker {
public:
    explicit Checker(const GameState& s) : s_(s) {}

    // The list of problems is moved out at the end, so a Checker serves for one run.
    std::vector<std::string> Run() {
        CheckCells();
        CheckBuildings();
        CheckCellList();
        CheckAnimations();
        CheckKeys();
        return std::move(problems_);
    }

private:
    void Fail(std::string text) { problems_.push_back(std::move(text)); }

    // Infinity equals its own floor, so the comparison alone would let it pass.
    static bool IsWhole(float v) { return std::isfinite(v) && v == std::floor(v); }

    void CheckCells() {
        for (const auto& [key, cell] : s_.Tiles) {
            if (key != CellKey(cell.X, cell.Y)) {
                Fail("Tiles: cell of tile " + CellKey(cell.X, cell.Y) + " is registered under " +
                     key);
            }
            // Find gives a pointer to the stored shared_ptr: it is null when the key is unknown,
            // and what it points to is null when the entry holds no object. Both must be ruled out
            // before the position is read.
            const auto* b = s_.Buildings.Find(cell.Data);
            if (!b || !*b) {
                Fail("Tiles: cell " + key + " names " + cell.Data + ", which is not in Buildings");
            } else if ((*b)->X != cell.X || (*b)->Y != cell.Y) {
                Fail("Tiles: cell " + key + " names " + cell.Data + ", which stands on " +
                     CellKey((*b)->X, (*b)->Y));
            }
        }
    }

    // The reverse of CheckCells: there each cell must lead to its object, here each object to its
    // cell. Of two objects on one tile, at least one is reported, since the cell names a single
    // key.
    void CheckBuildings() {
        for (const auto& [key, b] : s_.Buildings) {
            if (!b) {
                Fail("Buildings: " + key + " holds no object");
                continue;
            }
            if (b->Key != key) {
                Fail("Buildings: object " + b->Key + " is held under the key " + key);
            }
            // IsWhole has to look at the raw floats, because ToTileCoord would round 64.4 to 64
            // and hide the error. Negative positions need their own test, as IsValidTileOrigin
            // accepts (32, -16).
            if (!IsWhole(b->X) || !IsWhole(b->Y) || b->X < 0 || b->Y < 0 ||
                !IsValidTileOrigin(ToTileCoord(b->X), ToTileCoord(b->Y))) {
                Fail("Buildings: " + key + " is not on a tile origin (" + std::to_string(b->X) +
                     ", " + std::to_string(b->Y) + ")");
            }
            const OccupiedTile* cell = s_.Tiles.Item(CellKey(b->X, b->Y));
            if (!cell) {
                Fail("Tiles: no cell for " + key + " on " + CellKey(b->X, b->Y));
            } else if (cell->Data != key) {
                Fail("Tiles: tile " + CellKey(b->X, b->Y) + " of " + key + " names " + cell->Data);
            }
        }
    }

    void CheckCellList() {
        std::unordered_map<std::string, int> expected;  // entry -> objects on that tile
        for (const auto& [key, b] : s_.Buildings) {
            if (b) {
                ++expected[CellListEntry(b->X, b->Y)];
            }
        }
        // An absent list is right only while there are no objects; an empty list is accepted then
        // too.
        if (!s_.CellList) {
            if (!expected.empty()) {
                Fail("CellList: absent while Buildings holds " +
                     std::to_string(s_.Buildings.Count()) + " objects");
            }
            return;
        }
        const auto& list = *s_.CellList;
        for (std::size_t i = 1; i < list.size(); ++i) {
            // Comparing neighbours is enough: in a sorted list equal entries stand side by side.
            // The zero-filled numbers make text order follow Y, then X, so "0064,0128" comes
            // before "0096,0000".
            if (list[i - 1] > list[i]) {
                Fail("CellList: " + list[i - 1] + " comes before " + list[i]);
            } else if (list[i - 1] == list[i]) {
                Fail("CellList: " + list[i] + " appears more than once");
            }
        }
        // As a set, a repeated entry is looked up once, so a stale one is not reported again for
        // each copy.
        std::unordered_set<std::string> present(list.begin(), list.end());
        for (const auto& entry : present) {
            if (!expected.contains(entry)) {
                Fail("CellList: " + entry + " has no object");
            }
        }
        for (const auto& [entry, count] : expected) {
            if (!present.contains(entry)) {
                Fail("CellList: no entry " + entry);
            }
            // Objects that share a tile also share one entry, so the list alone cannot show them;
            // the count per entry does.
            if (count > 1) {
                Fail("Buildings: " + std::to_string(count) + " objects on the tile " + entry);
            }
        }
    }

    void CheckAnimations() {
        for (const auto& [key, entry] : s_.Animations) {
            if (const auto* pb = std::get_if<std::shared_ptr<Building>>(&entry)) {
                const auto* held = s_.Buildings.Find(key);
                if (!*pb) {
                    Fail("Animations: " + key + " holds no object");
                } else if (!held || *held != *pb) {
                    Fail("Animations: " + key + " is not the object Buildings holds");
                } else if (!NeedsAnimation(**pb)) {
                    Fail("Animations: " + key + " is complete but still animated");
                } else if ((*pb)->Key != key) {
                    Fail("Animations: object " + (*pb)->Key + " is held under the key " + key);
                }
            } else {
                const auto& t = std::get<std::shared_ptr<MoneyLabel>>(entry);
                const auto* held = s_.Transactions.Find(key);
                if (!t) {
                    Fail("Animations: " + key + " holds no object");
                } else if (!held || *held != t) {
                    Fail("Animations: " + key + " is not the label Transactions holds");
                } else if (t->Key != key) {
                    Fail("Animations: label " + t->Key + " is held under the key " + key);
                }
            }
        }
        // The loop above sees only what is in Animations; this one finds unfinished buildings and
        // explosions that were left out.
        for (const auto& [key, b] : s_.Buildings) {
            if (b && NeedsAnimation(*b) && !s_.Animations.Contains(key)) {
                Fail("Animations: " + key + " is missing");
            }
        }
        for (const auto& [key, t] : s_.Transactions) {
            if (!t) {
                Fail("Transactions: " + key + " holds no object");
            } else if (t->Key != key) {
                Fail("Transactions: label " + t->Key + " is held under the key " + key);
            }
            // Labels have no finished state that would excuse them: each one in Transactions must
            // be animated. The test needs just the key, so it runs for a null label too.
            if (!s_.Animations.Contains(key)) {
                Fail("Animations: label " + key + " is missing");
            }
        }
    }

    // Explosions always animate; other catalogue buildings while under construction.
    static bool NeedsAnimation(const Building& b) {
        // Tested first, so that neither the phase nor the non-catalogue test below can rule an
        // explosion out.
        if (IsExplosion(b)) {
            return true;
        }
        // With 3 phases, a CurPhase of 2 still animates and 3 counts as complete.
        return !IsNonCatalogue(b) && b.CurPhase < static_cast<float>(b.MaxPhases);
    }

    // The key counter may equal the highest number in use but not fall below it: a key numbered 12
    // passes with the counter at 12 and fails at 11.
    void CheckKeys() {
        const auto check = [&](const std::string& key) {
            const auto n = KeyNumber(key);
            if (!n) {
                Fail("keys: " + key + " is not a letter followed by a number");
            } else if (*n > s_.PropCount.Value) {
                Fail("PropCount: " + std::to_string(s_.PropCount.Value) + " is below the key " +
                     key);
            }
        };
        for (const auto& e : s_.Buildings) {
            check(e.Key);
        }
        for (const auto& e : s_.Transactions) {
            check(e.Key);
        }
        for (const auto& e : s_.Animations) {
            // Keys found in either of the other lists were checked above; skipping them keeps one
            // bad key from being reported again here.
            if (!s_.Buildings.Contains(e.Key) && !s_.Transactions.Contains(e.Key)) {
                check(e.Key);
            }
        }
    }

    const GameState& s_;
    std::vector<std::string> problems_;
};

}  // namespace

// An empty result means that no check found a breach.
std::vector<std::string> CheckInvariants(const GameState& state) {
    return Checker(state).Run();
}

}  // namespace world
