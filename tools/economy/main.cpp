// SPDX-License-Identifier: GPL-3.0-or-later
// tolvane-economy: the economy page of a building catalogue, read with the game's own loader.
#include <fstream>
#include <iostream>
#include <string>

#include "EconomyModel.h"
#include "EconomyReport.h"
#include "data/Catalogue.h"

// Loads a catalogue, turns its items into entries and renders their analysis as one Markdown page,
// sent to standard output or to a file. The page is complete before the output is opened, so a
// missing or empty catalogue leaves an existing output file untouched. The exit status is 2 for a
// wrong argument count and 1 for a missing or empty catalogue or a failed file write.
int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        std::cerr << "usage: tolvane-economy CATALOGUE [OUTPUT [SOURCE-NAME]]\n"
                     "Writes the economy page of the catalogue (buildings.ini) to OUTPUT, or to "
                     "standard output; SOURCE-NAME is how the page names the file.\n";
        return 2;
    }
    const std::filesystem::path file = argv[1];
    if (!std::filesystem::is_regular_file(file)) {
        std::cerr << "tolvane-economy: no catalogue file " << file << "\n";
        return 1;
    }
    data::Catalogue catalogue(file);
    catalogue.LoadBuildingsData();
    std::vector<economy::Entry> entries;
    for (int i = 0; i < static_cast<int>(catalogue.Items().size()); ++i) {
        entries.push_back(economy::FromCatalogue(*catalogue.ReadEntry(i)));
    }
    if (entries.empty()) {
        std::cerr << "tolvane-economy: " << file << " lists no buildings\n";
        return 1;
    }
    // Without a third argument the folders are dropped, so data/buildings.ini is cited as
    // buildings.ini.
    const std::string source = argc == 4 ? argv[3] : file.filename().string();
    const std::string page = economy::EconomyMarkdown(economy::Analyse(entries), source);
    if (argc == 2) {
        std::cout << page;
        return 0;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << page;
    // Closing flushes buffered text, so a late write error still shows in the check below.
    out.close();
    if (!out) {
        std::cerr << "tolvane-economy: could not write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
