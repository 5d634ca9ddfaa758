// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the economy page. Every number on it comes from the analysis, so the page stays true
// to the catalogue it was made from.
#include "EconomyReport.h"

#include <sstream>

#include "world/Money.h"

namespace economy {

namespace {

// Budgets shown in the chart: each of the first ten of the grid (where single buildings decide),
// then every fifth (Rs. 25,000 apart on the usual grid), and the last.
constexpr int kChartEveryBudgetUpTo = 10;
constexpr int kChartBudgetEvery = 5;

char Mark(std::size_t index) {
    return static_cast<char>(index < 26 ? 'A' + index : 'a' + (index - 26) % 26);
}

std::string Rupees(std::int64_t amount) {
    return world::RupeeText(amount);
}

std::string Range(std::int64_t from, std::int64_t to) {
    return from == to ? world::GroupThousands(from)
                      : world::GroupThousands(from) + "–" + world::GroupThousands(to);
}

std::string Months(int n) {
    return std::to_string(n) + (n == 1 ? " month" : " months");
}

bool Earns(const Entry& e) {
    return e.Group == "House" || e.Group == "Office";
}

void Intro(std::ostringstream& out, const Analysis& a, const std::string& source) {
    const Grid& g = a.Grid;
    out << "# The catalogue's economy\n\n"
        << "Made by `tolvane-economy` from `" << source
        << "`; do not edit it by hand. After a change of the catalogue run\n"
        << "`cmake --build build --target tolvane-economy-doc`; the test `economy.page_is_current` "
           "fails while this page and the catalogue disagree.\n\n"
        << "## The model\n\n"
        << "A player with a budget spends it all on one entry of the catalogue, as many "
           "buildings as it buys on the same day, and keeps the rest in the bank. Then they "
           "wait: each building is complete after its days to complete and books its tax every "
           "30 days after that. The money at a horizon of H months (30 x H days) is what is "
           "left of the budget plus every tax booked by then.\n\n"
        << "An entry is the **best pick** for a budget and a horizon when it leaves more money "
           "at the horizon than any other entry would, and more than the budget itself (doing "
           "nothing). Budgets run from "
        << Rupees(g.FirstBudget) << " to " << Rupees(g.LastBudget) << " in steps of "
        << Rupees(g.BudgetStep) << ", horizons from " << Months(g.FirstMonth) << " to "
        << Months(g.LastMonth) << ": "
        << world::GroupThousands(std::int64_t{g.BudgetCount()} * g.MonthCount()) << " cells.\n\n"
        << "The payback is the month after placement by whose end one building's taxes have "
           "repaid its price.\n\n";
}

void Table(std::ostringstream& out, const Analysis& a) {
    out << "## The catalogue\n\n"
        << "| Mark | Entry | Group | Price | Tax a month | Tax per Rs. 100 | Days to complete "
           "| Payback | Clearing | Best pick in | Budgets (Rs.) | Horizons |\n"
        << "|---|---|---|---:|---:|---:|---:|---:|---:|---:|---|---|\n";
    for (std::size_t i = 0; i < a.Entries.size(); ++i) {
        const Entry& e = a.Entries[i];
        const auto payback = PaybackMonths(e);
        const auto& wins = a.Wins[i];
        out << "| " << Mark(i) << " | " << e.Name << " | " << e.Group << " | " << Rupees(e.Price)
            << " | " << Rupees(e.Tax) << " | ";
        if (e.Price > 0) {
            // Hundredths of a rupee, rounded half away from zero.
            const std::int64_t scaled = e.Tax * 10000;
            const std::int64_t half = e.Price / 2;
            const std::int64_t basis = (scaled + (scaled < 0 ? -half : half)) / e.Price;
            const std::int64_t size = basis < 0 ? -basis : basis;
            out << (basis < 0 ? "-" : "") << size / 100 << "." << (size % 100) / 10 << size % 10;
        } else {
            out << "–";
        }
        out << " | " << e.BuildDays << " | " << (payback ? Months(*payback) : "never") << " | "
            << Rupees(e.ClearCost) << " | ";
        if (wins.empty()) {
            out << "never | – | – |\n";
            continue;
        }
        std::int64_t lowBudget = wins.front().Budget, highBudget = lowBudget;
        int lowMonth = wins.front().Months, highMonth = lowMonth;
        for (const Cell& c : wins) {
            lowBudget = std::min(lowBudget, c.Budget);
            highBudget = std::max(highBudget, c.Budget);
            lowMonth = std::min(lowMonth, c.Months);
            highMonth = std::max(highMonth, c.Months);
        }
        out << world::GroupThousands(static_cast<std::int64_t>(wins.size())) << " cells | "
            << Range(lowBudget, highBudget) << " | " << Range(lowMonth, highMonth) << " months |\n";
    }
    out << "\nBudgets and horizons give the lowest and the highest at which the entry is the "
           "best pick; the chart shows where in between.\n\n";
}

void Chart(std::ostringstream& out, const Analysis& a) {
    const Grid& g = a.Grid;
    out << "## Where each entry is the best pick\n\n"
        << "One row per budget, one column per month of the horizon (the first on the left); "
           "each cell holds the mark of the best pick, `.` where no entry is one.\n\n```\n";
    std::string ruler(12, ' ');
    for (int m = g.FirstMonth; m <= g.LastMonth; ++m) {
        ruler += (m % 10 == 0) ? static_cast<char>('0' + (m / 10) % 10) : (m % 5 == 0 ? '+' : ' ');
    }
    out << ruler << "\n";
    for (int b = 0; b < g.BudgetCount(); ++b) {
        const bool last = b + 1 == g.BudgetCount();
        if (b >= kChartEveryBudgetUpTo && b % kChartBudgetEvery != kChartBudgetEvery - 1 && !last) {
            continue;
        }
        std::string label = world::GroupThousands(g.Budget(b));
        label.insert(0, label.size() < 11 ? 11 - label.size() : 0, ' ');
        out << label << " ";
        for (int pick : a.Best[static_cast<std::size_t>(b)]) {
            out << (pick < 0 ? '.' : Mark(static_cast<std::size_t>(pick)));
        }
        out << "\n";
    }
    out << "```\n\nMarks: ";
    for (std::size_t i = 0; i < a.Entries.size(); ++i) {
        out << (i ? ", " : "") << Mark(i) << " " << a.Entries[i].Name;
    }
    out << ".\n\n";
}

void Ladder(std::ostringstream& out, const Analysis& a) {
    const Grid& g = a.Grid;
    if (g.BudgetCount() == 0) {
        return;
    }
    const int last = g.BudgetCount() - 1;
    out << "## The ladder\n\n"
        << "With " << Rupees(g.Budget(last))
        << ", the largest budget, the best pick changes with the horizon as follows:\n\n";
    const auto& row = a.Best[static_cast<std::size_t>(last)];
    for (std::size_t m = 0; m < row.size();) {
        std::size_t end = m;
        while (end + 1 < row.size() && row[end + 1] == row[m]) {
            ++end;
        }
        const int from = g.FirstMonth + static_cast<int>(m),
                  to = g.FirstMonth + static_cast<int>(end);
        out << "- "
            << (from == to ? "month " + std::to_string(from)
                           : "months " + std::to_string(from) + "–" + std::to_string(to))
            << ": "
            << (row[m] < 0 ? std::string("nothing pays back yet")
                           : a.Entries[static_cast<std::size_t>(row[m])].Name)
            << "\n";
        m = end + 1;
    }
    out << "\n";
    std::string never;
    for (std::size_t i = 0; i < a.Entries.size(); ++i) {
        if (Earns(a.Entries[i]) && a.Wins[i].empty()) {
            never += (never.empty() ? "" : ", ") + a.Entries[i].Name;
        }
    }
    out << (never.empty() ? "Every house and every office is the best pick somewhere.\n\n"
                          : "Never the best pick: " + never + ".\n\n");
}

void Reasoning(std::ostringstream& out) {
    out << "## Why the catalogue is built this way\n\n"
        << "In this model a building of price P and tax T that needs D days to complete has booked "
           "H - ceil(D / 30) taxes by the end of month H, so a budget spent on it returns about "
           "T / P of itself for every month of the horizon but its first ceil(D / 30). A dearer "
           "entry can only win at long horizons if it returns more per rupee than the cheaper "
           "ones, and it leaves them the short horizons only if it takes longer to its first "
           "tax. Hence the ladder:\n\n"
        << "- Cheap entries are complete in days and pay back soonest; they win at short "
           "horizons and at small budgets, where a dear entry cannot be bought or leaves much of "
           "the budget idle.\n"
        << "- Dearer entries take longer to build, most rungs of the ladder a month more to "
           "their first tax, and return a little more per rupee and much more per month and "
           "per tile. The extra return outgrows the cheaper entry's head start only after some "
           "months, so each rung is the best pick from a later horizon on.\n"
        << "- Neighbours that book their first tax in the same month (the cheaper houses) "
           "differ in price instead: the cheaper one is the best pick where the budget does not "
           "reach the dearer one or does not divide into it.\n"
        << "- Parks are decoration: cheap, complete at once, and their tax is at most a small "
           "upkeep or a little income, so they are never the best pick.\n"
        << "- Clearing a building costs a tenth of its price.\n\n"
        << "The model leaves out what a town adds: roads, parks, the map's room, and spending "
           "the taxes again as they come in. Once the map is full, the tax per tile decides, "
           "and the towers pay the most per tile.\n";
}

}  // namespace

std::string EconomyMarkdown(const Analysis& analysis, const std::string& source) {
    std::ostringstream out;
    Intro(out, analysis, source);
    Table(out, analysis);
    Ladder(out, analysis);
    Chart(out, analysis);
    Reasoning(out);
    return out.str();
}

}  // namespace economy
